#include "harness/TrialRun.h"

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace harness {

services::Table TrialOnePath(float seconds) {
    std::vector<std::string> x, z;
    const int samples = static_cast<int>(std::max(seconds, 0.0f)) + 2;
    for (int i = 0; i < samples; ++i) {
        x.push_back("0");
        z.push_back(fmt::format("{:.2f}", 100 * std::min(1.0f, static_cast<float>(i) / std::max(seconds, 1.0f))));
    }
    return {{"PPosX", fmt::format("{}", fmt::join(x, ","))}, {"PPosZ", fmt::format("{}", fmt::join(z, ","))}};
}

}  // namespace harness

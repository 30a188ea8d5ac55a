#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "services/AsyncQueue.h"

namespace services {

/// The JSON-lines file behind `Analytics`. When it would outgrow `maxBytes`, its older half is dropped.
class UsageLog final : public AsyncQueue {
public:
    static constexpr std::uintmax_t defaultMaxBytes = 1024 * 1024;

    /// Without a file, lines go nowhere.
    explicit UsageLog(std::filesystem::path file = {}, std::uintmax_t maxBytes = defaultMaxBytes)
        : file_(std::move(file)), maxBytes_(maxBytes) {}

    void Append(std::string line);

private:
    std::filesystem::path file_;
    std::uintmax_t maxBytes_;
};

}  // namespace services

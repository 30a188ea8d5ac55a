#pragma once

#include <cstdio>
#include <cstdlib>

namespace fuzz {

/// Makes a broken promise a finding, just like a crash.
inline void Require(bool holds, const char* promise) {
    if (holds) return;
    std::fprintf(stderr, "broken: %s\n", promise);
    std::abort();
}

}  // namespace fuzz

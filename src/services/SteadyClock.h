#pragma once

#include <chrono>

namespace services {

/// Real seconds since an arbitrary moment, for time-outs and for whatever talks to another process.
inline double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace services

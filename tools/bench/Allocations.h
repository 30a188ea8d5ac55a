#pragma once

#include <cstdint>

namespace bench {

/// How often this thread has called `operator new`, which this program replaces in order to count.
std::int64_t Allocations();

}  // namespace bench

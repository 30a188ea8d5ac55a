#pragma once

#include <cstdint>

namespace drive {

class Driver;

/// Taps, drags and types at random for that many game seconds. It never quits the app.
void Monkey(Driver& driver, std::uint64_t seed, float seconds);

}  // namespace drive

#pragma once

#include <cstdlib>

namespace soak {

/// Picks a size: the short one in ./check, the long one under scripts/soak.
template <class T>
T ShortOrLong(T inCheck, T inSoak) {
    return std::getenv("ORVELA_SOAK") ? inSoak : inCheck;
}

}  // namespace soak

#pragma once

#include <cstddef>

#include "services/RateLimit.h"

/// What one client and one room may ask of the host. A racing client stays under a tenth of the rates.
namespace services::limits {

constexpr RateLimit messageRate{200, 1000};
constexpr RateLimit byteRate{48 * 1024, 256 * 1024};
constexpr double secondsToSayHello = 10;
/// Of a host that asks its database about each join.
constexpr RateLimit admittedJoinRate{1, 10};

/// Of a nickname, room, lobby, template or remote call, and of each connection setting.
constexpr std::size_t nameBytes = 256;

constexpr int playersPerRoom = 64;
constexpr std::size_t objectsPerPlayer = 16;
constexpr std::size_t objectsPerRoom = 256;

/// A property counts against the player who wrote it last.
constexpr std::size_t propertiesPerPlayer = 128;
constexpr std::size_t propertyBytesPerPlayer = 8 * 1024;
constexpr std::size_t propertiesPerRoom = 512;
constexpr std::size_t propertyBytesPerRoom = 32 * 1024;

}  // namespace services::limits

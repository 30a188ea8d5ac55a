#pragma once

#include <string>
#include <string_view>

#include "game/Prelude.h"

namespace services {
class Table;
}

namespace Kestrane::sail {

class TableReader;

enum class WindType {
    BaseWind = 0,    ///< One invisible patch that never moves.
    GustWind = 1,    ///< A centre and two edges that drift downwind.
    GustCombo = 2,   ///< A gust whose centre outranks its edges.
    Windshadow = 3,  ///< Builds nothing and never expires.
};

std::string_view WindTypeName(WindType type);

/// Everything that describes one wind object. It travels in the room's properties and in the call that brings a gust.
struct WindTable {
    WindType windTypeRaw = WindType::BaseWind;
    float windDirectionBase = 0;  ///< The heading of a gust while it is placed.
    float windDirectionRaw = 0;   ///< Compass degrees the wind comes from.
    float windSpeedRaw = 0;       ///< Knots.
    float moveSpeed = 0;          ///< Drift downwind, units a second.
    Vec3 windSize{1, 1, 1};       ///< Scale of each patch.
    Vec3 spawnPosition{0, 0, 0};
    float windSpawnHeight = 0;
    Vec2 spawnPositionOff{0, 0};  ///< Sideways and upwind of the spawn position.
    float windLifetime = 0;       ///< Seconds of game time.
    float rotateDeg = 0.2f;       ///< Added to the direction at each re-aim.
    float edgeLiftDeg = 30;       ///< How far the winds of the edges are turned outwards.
    int raceBaseNumber = 0;
    int myEnviroNumber = 0;
    std::string myEnviroStr = "newMas";  ///< The environment it belongs to; it goes when another takes over.
    int windPri = 0;

    /// A base wind that covers the whole sailing area.
    static WindTable Base(float direction, float speed, std::string environment);

    static WindTable Read(TableReader& reader);
    void WriteTo(services::Table& table) const;
};

}  // namespace Kestrane::sail

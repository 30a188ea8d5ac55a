/*
 * Converts a wind description to and from a keyed table, and makes the one for a base wind. Read
 * and WriteTo share a single list of keys for the values stored unchanged, and each handles the
 * spawn offset and the wind type itself.
 */
#include "sailing/wind/WindTable.h"

#include "sailing/environment/TableReader.h"

namespace Kestrane::sail {

namespace {

// In the order of WindType, whose values index this array. Its length is also the limit that Read
// sets on types, so a new type needs its name here.
constexpr std::string_view windTypeNames[] = {"BaseWind", "GustWind", "GustCombo", "Windshadow"};

// Visits the keys whose values are stored just as the table holds them.
template <class Table, class Visit>
void ForEachPlainKey(Table& wind, Visit&& visit) {
    // Table is deduced as const for WriteTo and as mutable for Read, so a key added here is both
    // written and read.
    visit("windDirBase", wind.windDirectionBase);
    visit("windDir", wind.windDirectionRaw);
    visit("windSpeed", wind.windSpeedRaw);
    visit("moveSpeed", wind.moveSpeed);
    visit("windSize", wind.windSize);
    visit("windSpawn", wind.spawnPosition);
    visit("windSpawnHeight", wind.windSpawnHeight);
    visit("windLifetime", wind.windLifetime);
    visit("windPri", wind.windPri);
    visit("edgeLiftDeg", wind.edgeLiftDeg);
    visit("rotateDeg", wind.rotateDeg);
    visit("raceBaseNumber", wind.raceBaseNumber);
    visit("myEnviroNumber", wind.myEnviroNumber);
    visit("myEnviroStr", wind.myEnviroStr);
}

}  // namespace

std::string_view WindTypeName(WindType type) {
    return windTypeNames[static_cast<std::size_t>(type)];
}

WindTable WindTable::Base(float direction, float speed, std::string environment) {
    // Priority 1 lets even a base wind below 1 knot replace the default of WindSample, which a
    // patch of priority 0 would have to beat on speed.
    return {
        .windTypeRaw = WindType::BaseWind,
        .windDirectionBase = direction,
        .windDirectionRaw = direction,
        .windSpeedRaw = speed,
        .windSize = {1500, 1, 1500},
        .windSpawnHeight = 0.55f,
        .windLifetime = 1000,
        .rotateDeg = 0,
        .edgeLiftDeg = 0,
        .myEnviroStr = std::move(environment),
        .windPri = 1,
    };
}

WindTable WindTable::Read(TableReader& reader) {
    WindTable wind;
    ForEachPlainKey(wind, [&reader](const char* key, auto& value) { reader.Read(key, value); });
    // The offset travels as a Vec3 whose z is written as 0 and dropped here.
    wind.spawnPositionOff = Vec2(reader.Get<Vec3>("windSpawnOff"));

    const int type = reader.Get<int>("windType");
    // Checked before the cast, since WindTypeName indexes its array unchecked. Values 0 to 3 pass;
    // for -1 or 4 the key is refused and the type stays BaseWind.
    if (type >= 0 && type < std::ssize(windTypeNames)) {
        wind.windTypeRaw = static_cast<WindType>(type);
    } else {
        reader.Refuse("windType");
    }
    return wind;
}

void WindTable::WriteTo(services::Table& table) const {
    ForEachPlainKey(*this, [&table](const char* key, const auto& value) { table[key] = value; });
    table["windSpawnOff"] = Vec3(spawnPositionOff, 0);
    table["windType"] = windTypeRaw;
}

}  // namespace Kestrane::sail

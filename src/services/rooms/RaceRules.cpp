#include "services/rooms/RaceRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "services/Value.h"

namespace services::race {
namespace {

constexpr FloatRange Slider(RaceRange range) {
    return LimitsOf(range);
}

// Those of the base wind, of the race, of its gusts. Older games publish no long island, "islandTRLong", and readers
// go without it.
// clang-format off
constexpr RaceKey raceKeys[] = {
    {"windType", Kind::Whole, {0, 0}},  // a base wind
    {"windDir", Kind::Number, Slider(RaceRange::WindDir)},
    {"windDirBase", Kind::Number},
    {"windSpeed", Kind::Number, Slider(RaceRange::WindStrength)},
    {"moveSpeed", Kind::Number},
    {"windSize", Kind::Vector},
    {"windSpawn", Kind::Vector},
    {"windSpawnOff", Kind::Vector},
    {"windSpawnHeight", Kind::Number},
    {"windLifetime", Kind::Number},
    {"windPri", Kind::Whole},
    {"edgeLiftDeg", Kind::Number},
    {"rotateDeg", Kind::Number},
    {"raceBaseNumber", Kind::Whole},
    {"myEnviroNumber", Kind::Whole},
    {"myEnviroStr", Kind::Text},

    {"raceStartTime", Kind::Time},
    {"raceTimeBeforeStart", Kind::Number},
    {"courseSize", Kind::Number, courseSizeLimits},
    {"courseAngle", Kind::Number, Slider(RaceRange::CourseAng)},
    {"startAngle", Kind::Number, Slider(RaceRange::StartAng)},
    {"tide", Kind::Number, Slider(RaceRange::Tide)},
    {"bonus", Kind::Whole},
    {"flickSecsMin", Kind::Number, flickSecondsLimits},
    {"flickSecsMax", Kind::Number, flickSecondsLimits},
    {"flickSpeedMax", Kind::Number, flickSpeedLimits},
    {"flickDirMax", Kind::Number, flickDirLimits},
    {"islandMR", Kind::Flag},
    {"islandMRSand", Kind::Flag},
    {"islandTR", Kind::Flag},
    {"islandTRSand", Kind::Flag},
    {"islandTL", Kind::Flag},
    {"islandTLSand", Kind::Flag},
    {"togLearnGraphics", Kind::Flag},

    {"gustLifetimeMin", Kind::Number, Slider(RaceRange::GustLifetime)},
    {"gustLifetimeMax", Kind::Number, Slider(RaceRange::GustLifetime)},
    {"gustDirMin", Kind::Number, Slider(RaceRange::GustDirection)},
    {"gustDirMax", Kind::Number, Slider(RaceRange::GustDirection)},
    {"gustSpeedMin", Kind::Number, gustSpeedLimits},
    {"gustSpeedMax", Kind::Number, gustSpeedLimits},
    {"gustSizeWidthMin", Kind::Number, Slider(RaceRange::GustWidth)},
    {"gustSizeWidthMax", Kind::Number, Slider(RaceRange::GustWidth)},
    {"gustSizeDepthDivMin", Kind::Number, Slider(RaceRange::GustDepthDiv)},
    {"gustSizeDepthDivMax", Kind::Number, Slider(RaceRange::GustDepthDiv)},
    {"gustTimeToNextMin", Kind::Number, Slider(RaceRange::GustFreq)},
    {"gustTimeToNextMax", Kind::Number, Slider(RaceRange::GustFreq)},
    {"gustOffSideMin", Kind::Number, Slider(RaceRange::GustOffSide)},
    {"gustOffSideMax", Kind::Number, Slider(RaceRange::GustOffSide)},
    {"gustOffUpMin", Kind::Number, Slider(RaceRange::GustOffUp)},
    {"gustOffUpMax", Kind::Number, Slider(RaceRange::GustOffUp)},
    {"gustEdgeDegMin", Kind::Number, Slider(RaceRange::GustEdgeDeg)},
    {"gustEdgeDegMax", Kind::Number, Slider(RaceRange::GustEdgeDeg)},
};
// clang-format on
constexpr RaceKey longIsland{"islandTRLong", Kind::Flag};

// Above any real distance, speed or count, and low enough that sums and products stay finite.
constexpr float largestNumber = 1e7f;
// Network time counts from the room's creation, and a busy room may stay open for years. Times are only subtracted.
constexpr float latestTime = 1e10f;

// A publisher's clock is the host's, but for the way that its last ping took; its request may wait a while on the way.
constexpr double publisherAhead = 2;
constexpr double publishingLate = 10;

bool IsSound(const Value& value, const RaceKey& key) {
    float number = 0;
    switch (key.kind) {
        case Kind::Number:
        case Kind::Time:
            if (value.IfText()) {
                number = value.ParseFloat().value_or(0);
            } else if (!value.Read(number)) {
                return false;
            }
            return std::abs(number) <= (key.kind == Kind::Time ? latestTime : largestNumber) &&
                   key.within.Holds(number);
        case Kind::Whole: {
            int whole = 0;
            return value.Read(whole) && std::abs(static_cast<float>(whole)) <= largestNumber &&
                   key.within.Holds(static_cast<float>(whole));
        }
        case Kind::Flag: return value.As<bool>().has_value();
        case Kind::Vector: {
            const auto vector = value.As<engine::Vec3>();
            return vector && std::hypot(vector->x, vector->y, vector->z) <= largestNumber;
        }
        case Kind::Text: return value.IfText() != nullptr;
    }
    return false;
}

float RoundingUp(float gun) {
    return std::nextafter(gun, std::numeric_limits<float>::infinity()) - gun;
}

}  // namespace

std::span<const RaceKey> RaceKeys() {
    return raceKeys;
}

FloatRange LimitsOfKey(std::string_view name) {
    const auto* found = std::ranges::find(raceKeys, name, &RaceKey::name);
    return found == std::end(raceKeys) ? FloatRange{} : found->within;
}

std::string_view UnusableKey(const Table& race) {
    for (const RaceKey& key : raceKeys) {
        if (!IsSound(race.At(key.name), key)) return key.name;
    }
    if (race.Has(longIsland.name) && !IsSound(race.At(longIsland.name), longIsland)) return longIsland.name;
    return {};
}

// In a room that has been open for months a float holds the time only to the second, or coarser, and the publisher
// rounds the gun up to the first moment that it can hold. A gun further ahead would hold every clock before the start;
// one at 0 would stop the master client's clock, which times the race out.
bool GunInReach(float gun, double now) {
    return gun >= secondsBeforeStart && gun <= now + secondsBeforeStart + clockSlack + RoundingUp(gun);
}

bool GunJustPublished(float gun, double now) {
    const double countDown = static_cast<double>(gun) - now;
    return countDown >= secondsBeforeStart - publishingLate &&
           countDown <= secondsBeforeStart + publisherAhead + RoundingUp(gun) && GunInReach(gun, now);
}

double ReplaceableFrom(double gun, double timeoutClock, bool byMasterClient) {
    return byMasterClient ? gun + timeoutClock - clockSlack : gun + maxRaceTime + clockSlack;
}

}  // namespace services::race

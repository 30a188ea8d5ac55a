#include "sailing/environment/RaceSettings.h"

#include <cmath>
#include <limits>

#include "sailing/environment/RaceOptions.h"
#include "sailing/environment/TableReader.h"

namespace Kestrane::sail {

namespace {

/// A room property: published from one field, and read into another.
template <class T>
struct RoomKey {
    const char* name;
    T NextRace::*published;
    T RaceInForce::*read;
};

/// The numbers of the race, which `services::race` bounds.
constexpr RoomKey<float> numberKeys[] = {
    {"courseSize", &NextRace::_courseSize, &RaceInForce::courseSize},
    {"courseAngle", &NextRace::_baseCourseAngle, &RaceInForce::baseCourseAngle},
    {"startAngle", &NextRace::_baseStartAngle, &RaceInForce::baseStartAngle},
    {"tide", &NextRace::_baseTide, &RaceInForce::baseTide},
    {"flickSecsMin", &NextRace::_flickSecsMin, &RaceInForce::flickSecsMin},
    {"flickSecsMax", &NextRace::_flickSecsMax, &RaceInForce::flickSecsMax},
    {"flickSpeedMax", &NextRace::_flickSpeedMax, &RaceInForce::flickSpeedMax},
    {"flickDirMax", &NextRace::_flickDirMax, &RaceInForce::flickDirMax},
    {"gustLifetimeMin", &NextRace::_gustLifetimeMin, &RaceInForce::gustLifetimeMin},
    {"gustLifetimeMax", &NextRace::_gustLifetimeMax, &RaceInForce::gustLifetimeMax},
    {"gustDirMin", &NextRace::_gustDirMin, &RaceInForce::gustDirMin},
    {"gustDirMax", &NextRace::_gustDirMax, &RaceInForce::gustDirMax},
    {"gustSpeedMin", &NextRace::_gustSpeedMin, &RaceInForce::gustSpeedMin},
    {"gustSpeedMax", &NextRace::_gustSpeedMax, &RaceInForce::gustSpeedMax},
    {"gustSizeWidthMin", &NextRace::_gustSizeWidthMin, &RaceInForce::gustSizeWidthMin},
    {"gustSizeWidthMax", &NextRace::_gustSizeWidthMax, &RaceInForce::gustSizeWidthMax},
    {"gustSizeDepthDivMin", &NextRace::_gustSizeDepthDivMin, &RaceInForce::gustSizeDepthDivMin},
    {"gustSizeDepthDivMax", &NextRace::_gustSizeDepthDivMax, &RaceInForce::gustSizeDepthDivMax},
    {"gustTimeToNextMin", &NextRace::_gustTimeToNextMin, &RaceInForce::gustTimeToNextMin},
    {"gustTimeToNextMax", &NextRace::_gustTimeToNextMax, &RaceInForce::gustTimeToNextMax},
    {"gustOffSideMin", &NextRace::_gustOffSideMin, &RaceInForce::gustOffSideMin},
    {"gustOffSideMax", &NextRace::_gustOffSideMax, &RaceInForce::gustOffSideMax},
    {"gustOffUpMin", &NextRace::_gustOffUpMin, &RaceInForce::gustOffUpMin},
    {"gustOffUpMax", &NextRace::_gustOffUpMax, &RaceInForce::gustOffUpMax},
    {"gustEdgeDegMin", &NextRace::_gustEdgeDegMin, &RaceInForce::gustEdgeDegMin},
    {"gustEdgeDegMax", &NextRace::_gustEdgeDegMax, &RaceInForce::gustEdgeDegMax},
};

// Older versions publish no long island.
constexpr const char* longIslandKey = "islandTRLong";

constexpr RoomKey<bool> islandKeys[] = {
    {"islandMR", &NextRace::_islandMR, &RaceInForce::islandMR},
    {"islandMRSand", &NextRace::_islandMRSand, &RaceInForce::islandMRSand},
    {"islandTR", &NextRace::_islandTR, &RaceInForce::islandTR},
    {"islandTRSand", &NextRace::_islandTRSand, &RaceInForce::islandTRSand},
    {longIslandKey, &NextRace::_islandTRLong, &RaceInForce::islandTRLong},
    {"islandTL", &NextRace::_islandTL, &RaceInForce::islandTL},
    {"islandTLSand", &NextRace::_islandTLSand, &RaceInForce::islandTLSand},
};

// In a room that has been open for months a float holds the time only to the second, or coarser. The gun goes at the
// first moment that it can hold after the count-down, never before.
float GunAfterCountDown(double now) {
    const double gun = now + secondsBeforeStart;
    const auto held = static_cast<float>(gun);
    return held < gun ? std::nextafter(held, std::numeric_limits<float>::infinity()) : held;
}

}  // namespace

services::Table MakeRoomTable(const NextRace& next, double now, bool learnGraphics) {
    services::Table table{
        {"raceStartTime", GunAfterCountDown(now)},
        {"raceTimeBeforeStart", secondsBeforeStart},
        {"bonus", next._bonus},
        {"togLearnGraphics", learnGraphics},
    };
    for (const auto& key : numberKeys) table[key.name] = next.*key.published;
    for (const auto& key : islandKeys) table[key.name] = next.*key.published;

    WindTable wind = WindTable::Base(next._baseWindDir, next._baseWindSpeed, NumberText(next._raceBaseNumber));
    wind.raceBaseNumber = wind.myEnviroNumber = next._raceBaseNumber;
    wind.WriteTo(table);
    return table;
}

std::optional<PublishedRace> ReadRoomTable(const services::Table& table, double now) {
    TableReader reader(table, "the room's race");
    // The host holds every race to this too, so only a race of an older host or a gun that this clock puts too far
    // ahead is refused here.
    if (const std::string_view unusable = services::race::UnusableKey(table); !unusable.empty()) {
        reader.Refuse(unusable);
    }
    const WindTable read = WindTable::Read(reader);
    // Every race's base wind is the same but for these, so nothing else that the table says about it is taken.
    WindTable wind = WindTable::Base(read.windDirectionRaw, read.windSpeedRaw, NumberText(read.raceBaseNumber));
    wind.raceBaseNumber = wind.myEnviroNumber = read.raceBaseNumber;

    RaceInForce race{
        .raceBaseNumber = wind.raceBaseNumber,
        .bonus = reader.Get<int>("bonus"),
        .raceTimeBeforeStart = reader.Get<float>("raceTimeBeforeStart"),
        .baseWindDir = wind.windDirectionRaw,
        .baseWindSpeed = wind.windSpeedRaw,
    };
    reader.ReadTime("raceStartTime", race.raceStartTime);
    if (!services::race::GunInReach(race.raceStartTime, now)) reader.Refuse("raceStartTime");
    for (const auto& key : numberKeys) reader.Read(key.name, race.*key.read);
    for (const auto& key : islandKeys) {
        if (key.name == longIslandKey && !table.Has(key.name)) {
            Log::Debug("wrong version +++++++++++++++");
        } else {
            reader.Read(key.name, race.*key.read);
        }
    }
    const bool learnGraphics = reader.Get<bool>("togLearnGraphics");

    if (!reader.Accepted()) return std::nullopt;
    return PublishedRace{.race = race, .baseWind = wind, .learnGraphics = learnGraphics};
}

bool HoldsRace(const services::Table& table) {
    return table.Has("windDir");
}

void CopyIslands(const RaceInForce& from, NextRace& to) {
    for (const auto& key : islandKeys) to.*key.published = from.*key.read;
}

void ClearIslands(NextRace& race) {
    CopyIslands(RaceInForce{}, race);
}

}  // namespace Kestrane::sail

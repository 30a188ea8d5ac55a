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

/// A number of the race, and the limits within which our games publish it.
struct NumberKey : RoomKey<float> {
    FloatRange limits;
};

constexpr NumberKey numberKeys[] = {
    {{"courseSize", &NextRace::_courseSize, &RaceInForce::courseSize}, courseSizeLimits},
    {{"courseAngle", &NextRace::_baseCourseAngle, &RaceInForce::baseCourseAngle}, LimitsOf(RaceRange::CourseAng)},
    {{"startAngle", &NextRace::_baseStartAngle, &RaceInForce::baseStartAngle}, LimitsOf(RaceRange::StartAng)},
    {{"tide", &NextRace::_baseTide, &RaceInForce::baseTide}, LimitsOf(RaceRange::Tide)},
    {{"flickSecsMin", &NextRace::_flickSecsMin, &RaceInForce::flickSecsMin}, flickSecondsLimits},
    {{"flickSecsMax", &NextRace::_flickSecsMax, &RaceInForce::flickSecsMax}, flickSecondsLimits},
    {{"flickSpeedMax", &NextRace::_flickSpeedMax, &RaceInForce::flickSpeedMax}, flickSpeedLimits},
    {{"flickDirMax", &NextRace::_flickDirMax, &RaceInForce::flickDirMax}, flickDirLimits},
    {{"gustLifetimeMin", &NextRace::_gustLifetimeMin, &RaceInForce::gustLifetimeMin},
     LimitsOf(RaceRange::GustLifetime)},
    {{"gustLifetimeMax", &NextRace::_gustLifetimeMax, &RaceInForce::gustLifetimeMax},
     LimitsOf(RaceRange::GustLifetime)},
    {{"gustDirMin", &NextRace::_gustDirMin, &RaceInForce::gustDirMin}, LimitsOf(RaceRange::GustDirection)},
    {{"gustDirMax", &NextRace::_gustDirMax, &RaceInForce::gustDirMax}, LimitsOf(RaceRange::GustDirection)},
    {{"gustSpeedMin", &NextRace::_gustSpeedMin, &RaceInForce::gustSpeedMin}, gustSpeedLimits},
    {{"gustSpeedMax", &NextRace::_gustSpeedMax, &RaceInForce::gustSpeedMax}, gustSpeedLimits},
    {{"gustSizeWidthMin", &NextRace::_gustSizeWidthMin, &RaceInForce::gustSizeWidthMin},
     LimitsOf(RaceRange::GustWidth)},
    {{"gustSizeWidthMax", &NextRace::_gustSizeWidthMax, &RaceInForce::gustSizeWidthMax},
     LimitsOf(RaceRange::GustWidth)},
    {{"gustSizeDepthDivMin", &NextRace::_gustSizeDepthDivMin, &RaceInForce::gustSizeDepthDivMin},
     LimitsOf(RaceRange::GustDepthDiv)},
    {{"gustSizeDepthDivMax", &NextRace::_gustSizeDepthDivMax, &RaceInForce::gustSizeDepthDivMax},
     LimitsOf(RaceRange::GustDepthDiv)},
    {{"gustTimeToNextMin", &NextRace::_gustTimeToNextMin, &RaceInForce::gustTimeToNextMin},
     LimitsOf(RaceRange::GustFreq)},
    {{"gustTimeToNextMax", &NextRace::_gustTimeToNextMax, &RaceInForce::gustTimeToNextMax},
     LimitsOf(RaceRange::GustFreq)},
    {{"gustOffSideMin", &NextRace::_gustOffSideMin, &RaceInForce::gustOffSideMin}, LimitsOf(RaceRange::GustOffSide)},
    {{"gustOffSideMax", &NextRace::_gustOffSideMax, &RaceInForce::gustOffSideMax}, LimitsOf(RaceRange::GustOffSide)},
    {{"gustOffUpMin", &NextRace::_gustOffUpMin, &RaceInForce::gustOffUpMin}, LimitsOf(RaceRange::GustOffUp)},
    {{"gustOffUpMax", &NextRace::_gustOffUpMax, &RaceInForce::gustOffUpMax}, LimitsOf(RaceRange::GustOffUp)},
    {{"gustEdgeDegMin", &NextRace::_gustEdgeDegMin, &RaceInForce::gustEdgeDegMin}, LimitsOf(RaceRange::GustEdgeDeg)},
    {{"gustEdgeDegMax", &NextRace::_gustEdgeDegMax, &RaceInForce::gustEdgeDegMax}, LimitsOf(RaceRange::GustEdgeDeg)},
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

// A gun that a game of ours published: a count-down after some moment of the room, and no further ahead of `now` than
// a count-down from now, rounded up as the publisher rounds it. A gun further ahead would hold every clock before the
// start; one at 0 would stop the master client's clock, which times the race out.
bool GunInReach(float gun, double now) {
    const double roundedUp = std::nextafter(gun, std::numeric_limits<float>::infinity()) - static_cast<double>(gun);
    return gun >= secondsBeforeStart && gun <= now + secondsBeforeStart + clockSlack + roundedUp;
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
    const WindTable read = WindTable::Read(reader);
    if (read.windTypeRaw != WindType::BaseWind) reader.Refuse("windType");
    if (!LimitsOf(RaceRange::WindDir).Holds(read.windDirectionRaw)) reader.Refuse("windDir");
    if (!LimitsOf(RaceRange::WindStrength).Holds(read.windSpeedRaw)) reader.Refuse("windSpeed");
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
    if (!GunInReach(race.raceStartTime, now)) reader.Refuse("raceStartTime");
    for (const auto& key : numberKeys) reader.Read(key.name, race.*key.read, key.limits);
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

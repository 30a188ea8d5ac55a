#pragma once

#include <optional>

#include "sailing/wind/WindTable.h"
#include "services/rooms/RaceRules.h"

namespace Kestrane::sail {

/// The race being sailed, as last read from the room's properties. Angles are degrees, speeds knots, times seconds.
struct RaceInForce {
    int raceBaseNumber = 0;
    int bonus = 0;            ///< 1 to 9: what is special about this race.
    float raceStartTime = 0;  ///< Shared network time of the gun.
    float raceTimeBeforeStart = 60;

    float baseWindDir = 0;  ///< Where the base wind comes from.
    float baseWindSpeed = 10;
    float baseCourseAngle = 0;  ///< The course's turn from the wind.
    float baseStartAngle = 0;   ///< The start line's turn from the course.
    float baseTide = 0;         ///< Negative runs the other way.
    float courseSize = 1;

    // The ranges that gusts are drawn from
    float gustLifetimeMin = 20, gustLifetimeMax = 100;
    float gustDirMin = 0, gustDirMax = 20;  ///< Relative to the base wind.
    float gustSpeedMin = 6, gustSpeedMax = 20;
    float gustSizeWidthMin = 30, gustSizeWidthMax = 50;
    float gustSizeDepthDivMin = 1, gustSizeDepthDivMax = 10;  ///< Width over depth.
    float gustTimeToNextMin = 5, gustTimeToNextMax = 20;
    float gustOffSideMin = -100, gustOffSideMax = 100;
    float gustOffUpMin = 10, gustOffUpMax = 200;
    float gustEdgeDegMin = 0, gustEdgeDegMax = 45;

    // Limits of the small random shifts that each boat feels by itself
    float flickSecsMin = 0, flickSecsMax = 0;
    float flickSpeedMax = 0;
    float flickDirMax = 0;

    // Islands at the middle right, top right and top left: tall, or a sandbank
    bool islandMR = false, islandMRSand = false;
    bool islandTR = false, islandTRSand = false, islandTRLong = false;
    bool islandTL = false, islandTLSand = false;
};

/// The race to be published next, drawn at random or from the race options. Its fields mirror `RaceInForce`.
struct NextRace {
    int _raceBaseNumber = 0;
    int _bonus = 0;

    float _baseWindDir = 0;
    float _baseWindSpeed = 10;
    float _baseCourseAngle = 0;
    float _baseStartAngle = 0;
    float _baseTide = 0;
    float _courseSize = 0.5f;

    // The ranges that the last random draw used
    float _baseWindSpeedMin = 10, _baseWindSpeedMax = 10;
    float _baseStartAngleMin = 0, _baseStartAngleMax = 0;
    float _baseTideMin = 0, _baseTideMax = 0;

    float _gustLifetimeMin = 20, _gustLifetimeMax = 100;
    float _gustDirMin = 0, _gustDirMax = 20;
    float _gustSpeedMin = 6, _gustSpeedMax = 20;
    float _gustSizeWidthMin = 30, _gustSizeWidthMax = 50;
    float _gustSizeDepthDivMin = 1, _gustSizeDepthDivMax = 10;
    float _gustTimeToNextMin = 1, _gustTimeToNextMax = 3;
    float _gustOffSideMin = -100, _gustOffSideMax = 100;
    float _gustOffUpMin = 10, _gustOffUpMax = 200;
    float _gustEdgeDegMin = 0, _gustEdgeDegMax = 0;

    float _flickSecsMin = 0, _flickSecsMax = 0;
    float _flickSpeedMax = 0;
    float _flickDirMax = 0;

    bool _islandMR = false, _islandMRSand = false;
    bool _islandTR = false, _islandTRSand = false, _islandTRLong = false;
    bool _islandTL = false, _islandTLSand = false;
};

/// Seconds from publishing a race to its gun.
using services::race::secondsBeforeStart;
/// How far players\' network clocks, and so their race clocks, may differ, in seconds.
using services::race::clockSlack;

/// A race as the room's properties describe it.
struct PublishedRace {
    RaceInForce race;
    WindTable baseWind;
    bool learnGraphics = false;
};

/// The room's properties for a race that is published at network time `now`.
services::Table MakeRoomTable(const NextRace& next, double now, bool learnGraphics);
/// The race of the room's properties, read at network time `now`. Nothing, and a log line, when a key is missing, holds
/// the wrong kind of value or one that no game of ours publishes, or when the gun lies further ahead than a count-down.
std::optional<PublishedRace> ReadRoomTable(const services::Table& table, double now);
/// Whether any race has been published in this table.
bool HoldsRace(const services::Table& table);
/// Gives the next race the islands of the race in force.
void CopyIslands(const RaceInForce& from, NextRace& to);
void ClearIslands(NextRace& race);

}  // namespace Kestrane::sail

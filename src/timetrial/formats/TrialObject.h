#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "services/Value.h"

namespace Kestrane::sail {

/// The templates that a course is made of. No other name is ever loaded from a trial document.
inline constexpr std::array<std::string_view, 13> trialTemplateNames{
    "TTIslandLongSand",
    "TTIslandLong",
    "TTMarkYellow",
    "TTFlashingGate",
    "TTBoatDinghyHullMastLow",
    "TTBoatSuperYachtHullMast",
    "TTPontoonBox",
    "TTPontoonRamp",
    "TTLollypop",
    "TTTide",
    "TTWind",
    "TTFinishCube",
    "TideWiggle",
};

/// The four options of an object. Only wind and tide patches act on them.
struct TrialObjectOptions {
    float direction = 0;  ///< Degrees that the wind or tide comes from.
    float strength = 0;   ///< Knots.
    float spare = 0;      ///< Stored, and used by nothing.
    int priority = 0;

    bool operator==(const TrialObjectOptions&) const = default;
};

/// One object of a course, placed relative to the trial's spawn point.
struct TrialObject {
    static constexpr const char* deletedName = "del";

    std::string name;  ///< Of its template.
    engine::Vec3 position{0};
    float yaw = 0;
    engine::Vec3 scale{1};
    TrialObjectOptions options{};
    int type = 0;

    /// A deleted object keeps its entry, so that the others keep their numbers.
    bool IsDeleted() const { return name == deletedName || name == "Del"; }
    bool operator==(const TrialObject&) const = default;
};

/// What a new object of that template starts with.
TrialObjectOptions DefaultOptions(std::string_view templateName);

/// The course in a trial document: one object for each name, all at height 0. A list that is absent or too short
/// reads as zeros; without a name list there is one object "0" for each x.
std::vector<TrialObject> ReadObjectStrings(const services::Table& trialDocument);

/// The thirteen object list strings under their keys, without the deleted objects. Heights are not stored.
services::Table WriteObjectStrings(const std::vector<TrialObject>& objects);

}  // namespace Kestrane::sail

#pragma once

/// The tags of the things that a hull can touch.
namespace Kestrane::sail::tag {

// Solid
constexpr const char* land = "land";
constexpr const char* hardObject = "hardObject";
constexpr const char* startBoat = "startBoat";
constexpr const char* mark = "mark";

// Solid at times
constexpr const char* boat = "boat";            ///< In a friends room.
constexpr const char* ghost = "ghost";          ///< A recorded boat, in a trial that says so.
constexpr const char* addedMark = "addedMark";  ///< Unless it pops.

// Areas
constexpr const char* nearMooringRope = "nearMooringRope";
constexpr const char* nearPontoon = "nearPontoon";
constexpr const char* nearBeach = "nearBeach";
constexpr const char* yellowTailArea = "YellowTailArea";

// Lines to cross
constexpr const char* trainingFinish = "trainingFinish";
constexpr const char* upwindFinish = "upwindFinish";
constexpr const char* courseItem = "courseItem";
constexpr const char* gate = "gate";
constexpr const char* trialFinish = "Finish";

}  // namespace Kestrane::sail::tag

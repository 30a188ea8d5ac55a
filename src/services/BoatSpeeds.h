#pragma once

#include <string_view>

/// How fast each boat can go, measured on the boat model, for the bounds that the server and the game put on times
/// that players report: a trial's result, a race's marks and finish.
namespace services::boats {

/// The boat type numbers of the boat streams; any other number stands for whichever boat the player may have chosen.
constexpr int anyBoat = -1;

/// The fastest that a boat of the type was measured to go over the water, in knots (metres a second), on any point of
/// sail or at full throttle, in a true wind of the given speed; for `anyBoat` or an unknown number, the fastest of all
/// boats. Read straight between the winds measured.
float TopSpeedKn(int boatType, float trueWindKn);

/// The most that a boat of the type was measured to make good straight into a true wind of that speed, over a few
/// seconds on any course (for a boat that goes as fast any way, its top speed).
float UpwindKn(int boatType, float trueWindKn);

/// The most that the boat can make good along a course that lies that many degrees off the direction that the true
/// wind comes from: its top speed, less near the wind, where it makes good no more than `UpwindKn` into it.
float SpeedMadeGoodKn(int boatType, float trueWindKn, float offWindDeg);

/// How far the boat's hull reaches from its origin, in metres; for `anyBoat`, the longest of all.
float ReachM(int boatType);

/// The fastest over the ground: the boat's top speed helped by a tide of the given strength at its back.
inline float TopSpeedOverGroundKn(int boatType, float trueWindKn, float tideKn) {
    return TopSpeedKn(boatType, trueWindKn) + (tideKn < 0 ? -tideKn : tideKn);
}

/// The boat that a trial's "TTBoatType" gives the player; `anyBoat` for a type that leaves the player's own boat.
int TrialBoatType(std::string_view trialType);

}  // namespace services::boats

#pragma once

#include <array>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "services/documents/DocumentStore.h"

/// What the server knows of how fast a trial can be sailed, so that it can refuse a time, or a recorded path, that no
/// boat could sail.
namespace server::course {

/// Over the fastest measured, for what a measurement in steady wind misses: a push from another boat, a helm that
/// finds a little more than the measuring course did.
constexpr float speedMargin = 1.12f;

/// What the wind that a boat feels may lie above the strongest of the trial's wind: a pump of the sails. (A trial
/// blows without the flicks that the race options give a race.)
constexpr float windPumpKn = 2;
/// How far the wind's direction may lie off the trial's, in degrees.
constexpr float windFlickDeg = 3;

/// A recorded path's samples lie a clock second apart, each taken at the first physics step of its second, and the
/// clock moves in tenths: so a step may span a little more than a second.
constexpr float stepSeconds = 1.2f;

/// How far from the trial's start a path may begin, besides the hull's reach: the rivals' reference paths start up
/// to 17.5 m ahead of it in a dinghy, and further in a larger boat.
constexpr float startRadius = 20;

struct Point {
    float x, z;
};

/// A trial's course as far as the bounds need it, in the coordinates of its objects and its paths.
struct Course {
    /// The boat number of services::boats, or its `anyBoat`.
    int boat;
    /// The fastest over the ground in metres a second, with the margin: the boat's top speed in the strongest wind
    /// that it can feel on the course, helped by the strongest tide.
    float speed = 0;
    /// Likewise the most made good along each compass bearing, one every `bearingStep` degrees from 0.
    static constexpr int bearingStep = 5;
    std::array<float, 360 / bearingStep> madeGood{};
    /// How near to a finish's centre a boat's origin touches it.
    struct Finish {
        Point centre;
        float radius;
    };
    std::vector<Finish> finishes;
    /// 0 for a course without a finish.
    float leastSeconds = 0;
};

/// The course of a trial document: its least time is the quickest way from the start through each gate in the
/// order of the object list to the nearest finish line, the hull's reach at each taken off, at `madeGood`.
Course CourseOf(const services::Table& trial);

inline float LeastSeconds(const services::Table& trial) {
    return CourseOf(trial).leastSeconds;
}

/// Why the path that a result records could not have been sailed in `seconds` on the course, or "" when it could:
/// it starts at the start, goes no faster than `speed` from sample to sample and ends within reach of a finish.
std::string PathFault(const Course& course, const services::Table& result, float seconds);

/// The courses of the trials that results came for lately, so that most results cost no read of their trial. Each
/// is read again after a while, so that a course that the administrator changes counts soon, on every server. For any
/// number of threads.
class LeastTimes {
public:
    static constexpr double keepSeconds = 10;

    /// The trial's course; `Invalid` when the store lacks the trial, or the failure of the read.
    services::Status Of(services::DocumentStore& store, const std::string& trialId, Course& course);

private:
    struct Known {
        Course course;
        double readAt;
    };

    std::mutex mutex_;
    // Only trials that exist, which the administrator makes.
    std::unordered_map<std::string, Known> known_;
};

}  // namespace server::course

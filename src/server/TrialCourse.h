#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include "services/documents/DocumentStore.h"

/// What the server knows of how fast a trial can be sailed, so that it can refuse a time that no boat could sail.
namespace server::course {

/// Over the fastest measured, for what a measurement in steady wind misses: pumping, a push from another boat.
constexpr float speedMargin = 1.5f;

/// The least time in seconds in which a boat could sail from the trial's start to its nearest finish line, at the
/// fastest of its type helped by the strongest tide of the course; 0 for a course without a finish.
float LeastSeconds(const services::Table& trial);

/// The least times of the trials that results came for lately, so that most results cost no read of their trial. Each
/// is read again after a while, so that a course that the administrator changes counts soon, on every server. For any
/// number of threads.
class LeastTimes {
public:
    static constexpr double keepSeconds = 10;

    /// The trial's least time; `Invalid` when the store lacks the trial, or the failure of the read.
    services::Status Of(services::DocumentStore& store, const std::string& trialId, float& seconds);

private:
    struct Known {
        float seconds;
        double readAt;
    };

    std::mutex mutex_;
    // Only trials that exist, which the administrator makes.
    std::unordered_map<std::string, Known> known_;
};

}  // namespace server::course

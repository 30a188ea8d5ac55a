#pragma once

#include <deque>

namespace services {

/// A client's estimate of the time in its room, from the round trips of its pings. All in seconds.
class SharedClock {
public:
    /// A ping sent at `sentAt` was answered at `hostTime` and came back at `now`.
    void AddRoundTrip(double sentAt, double hostTime, double now);
    /// News of joining, sent at `hostTime`, came at `now`. It stands in until there is a round trip.
    void EnterRoom(double createdHostTime, double hostTime, double now);

    /// Since the room was created. It stands still rather than run backwards when the estimate is corrected.
    double RoomTime(double now) const;
    /// The mean of the latest round trips.
    double RoundTrip() const;

private:
    struct Sample {
        double roundTrip;
        double offset;
    };

    std::deque<Sample> samples_;
    /// Host time minus client time.
    double offset_ = 0;
    double createdHostTime_ = 0;
    mutable double latest_ = 0;
};

}  // namespace services

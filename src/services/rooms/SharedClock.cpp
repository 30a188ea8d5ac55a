/*
 * Estimates the host's clock from timed round trips and derives a room time that never runs
 * backwards within one room.
 */
#include "services/rooms/SharedClock.h"

#include <algorithm>

namespace services {
namespace {

constexpr std::size_t samplesKept = 8;

}  // namespace

void SharedClock::AddRoundTrip(double sentAt, double hostTime, double now) {
    if (now < sentAt) return;
    // Takes the host's reading as made halfway: sent at 10, back at 10.2, host time 50 gives an
    // offset of 50 - 10.1 = 39.9.
    samples_.push_back({now - sentAt, hostTime - (sentAt + now) / 2});
    if (samples_.size() > samplesKept) samples_.pop_front();

    // The quickest trip waited least in queues, so its two halves are the most alike.
    const auto quicker = [](const Sample& a, const Sample& b) { return a.roundTrip < b.roundTrip; };
    offset_ = std::min_element(samples_.begin(), samples_.end(), quicker)->offset;
}

void SharedClock::EnterRoom(double createdHostTime, double hostTime, double now) {
    // Without a sample yet, this one-way reading serves, behind by the message's travel time.
    if (samples_.empty()) offset_ = hostTime - now;
    createdHostTime_ = createdHostTime;
    latest_ = 0;
}

double SharedClock::RoomTime(double now) const {
    // A new sample may lower the offset; the time then stands still until it catches up.
    latest_ = std::max(latest_, now + offset_ - createdHostTime_);
    return latest_;
}

double SharedClock::RoundTrip() const {
    double sum = 0;
    for (const Sample& sample : samples_) sum += sample.roundTrip;
    return samples_.empty() ? 0 : sum / static_cast<double>(samples_.size());
}

}  // namespace services

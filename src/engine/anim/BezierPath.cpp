/*
 * Turns a list of points into a smooth path and answers questions about it by distance travelled.
 * SetPoints fills a table of samples, each holding a place, a direction and its distance from the
 * start, then calls the subscribers. SampleAt searches that table, and PointAt and RotationAt
 * carry its answer from the object's space into the world. ClosestDistance goes the other way,
 * from a place to a distance.
 */
#include "engine/anim/BezierPath.h"

#include <algorithm>
#include <limits>

#include "engine/scene/GameObject.h"

namespace engine {
namespace {

constexpr int samplesPerSegment = 32;

struct Segment {
    Vec3 start, startHandle, endHandle, end;

    Vec3 PointAt(float t) const {
        const float u = 1 - t;
        return start * (u * u * u) + startHandle * (3 * u * u * t) + endHandle * (3 * u * t * t) + end * (t * t * t);
    }
    Vec3 DirectionAt(float t) const {
        const float u = 1 - t;
        // The derivative of the cubic without its constant factor 3, which normalizing would
        // cancel.
        return NormalizedOrZero((startHandle - start) * (u * u) + (endHandle - startHandle) * (2 * u * t) +
                                (end - endHandle) * (t * t));
    }
};

// Loop rounds down, so negatives wrap too: with length 10, -1 becomes 9. Reverse folds a period of
// twice the length: 12 lies 2 from the middle of 0..20 and gives 8. Stop changes nothing. The
// length is a divisor and must not be 0.
float WithinLength(float distance, float length, EndOfPath end) {
    const auto repeat = [distance](float period) { return distance - std::floor(distance / period) * period; };
    switch (end) {
        case EndOfPath::Loop: return repeat(length);
        case EndOfPath::Reverse: return length - std::abs(repeat(2 * length) - length);
        case EndOfPath::Stop: break;
    }
    return distance;
}

}  // namespace

void BezierPath::SetPoints(std::span<const Vec3> points, bool closed) {
    const int count = static_cast<int>(points.size());
    // An open path repeats its end points, so the missing side of a heading is a zero vector and
    // the end points straight along its only chord.
    const auto point = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    const auto heading = [&](int i) {
        return NormalizedOrZero(NormalizedOrZero(point(i + 1) - point(i)) + NormalizedOrZero(point(i) - point(i - 1)));
    };

    samples_.clear();
    if (count > 0) samples_.push_back({point(0), heading(0), 0});
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        const float reach = glm::distance(point(i), point(i + 1)) / 3;
        const Segment segment{point(i), point(i) + heading(i) * reach, point(i + 1) - heading(i + 1) * reach,
                              point(i + 1)};
        // Step 0 is left out, as the segment before has already stored that point. Three points
        // give 65 samples when open and 97 when closed.
        for (int step = 1; step <= samplesPerSegment; ++step) {
            const float t = static_cast<float>(step) / samplesPerSegment;
            const Vec3 at = segment.PointAt(t);
            samples_.push_back({at, segment.DirectionAt(t), Length() + glm::distance(samples_.back().point, at)});
        }
    }

    std::erase_if(subscriptions_, [](const Subscription& entry) { return !entry.subscriber.IsAlive(); });
    // Looping over a copy lets a callback call Subscribe, which may reallocate the vector.
    for (const Subscription& entry : std::vector(subscriptions_)) entry.changed();
}

void BezierPath::Subscribe(Component& subscriber, std::function<void()> changed) {
    subscriptions_.push_back({subscriber.Life(), std::move(changed)});
}

BezierPath::Sample BezierPath::SampleAt(float distance, EndOfPath end) const {
    // Without length there is nothing to divide by, and perhaps one sample, too few for the search
    // below.
    if (Length() == 0) return samples_.empty() ? Sample{} : samples_.front();
    distance = WithinLength(distance, Length(), end);
    // Leaving out both end samples keeps next and its predecessor inside the table for a distance
    // beyond either end.
    const auto next = std::partition_point(samples_.begin() + 1, samples_.end() - 1,
                                           [&](const Sample& sample) { return sample.distance < distance; });
    const Sample& from = *(next - 1);
    const float t = InverseLerp(from.distance, next->distance, distance);
    return {Lerp(from.point, next->point, t), Lerp(from.direction, next->direction, t), distance};
}

Vec3 BezierPath::PointAt(float distance, EndOfPath end) const {
    return Object().TransformPoint(SampleAt(distance, end).point);
}

Quat BezierPath::RotationAt(float distance, EndOfPath end) const {
    return Object().Rotation() * LookRotation(SampleAt(distance, end).direction);
}

float BezierPath::ClosestDistance(Vec3 position) const {
    const Vec3 local = Object().InverseTransformPoint(position);
    float smallestGap = std::numeric_limits<float>::max();
    float closest = 0;
    for (std::size_t i = 1; i < samples_.size(); ++i) {
        const Sample& from = samples_[i - 1];
        const Sample& to = samples_[i];
        const Vec3 along = to.point - from.point;
        const float t = InverseLerp(0, glm::dot(along, along), glm::dot(local - from.point, along));
        const float gap = glm::distance(local, from.point + along * t);
        // An equal gap keeps the earlier place, such as the start of a closed path rather than its
        // end.
        if (gap >= smallestGap) continue;
        smallestGap = gap;
        closest = Lerp(from.distance, to.distance, t);
    }
    return closest;
}

}  // namespace engine

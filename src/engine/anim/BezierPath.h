#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// What a distance beyond the end of a path means.
enum class EndOfPath { Loop, Reverse, Stop };

/// A smooth bézier path through points in its object's space, measured along its length. Results are in the world; the
/// object may be moved and turned, but not scaled.
class BezierPath final : public Component {
public:
    /// Lays the path anew and tells the subscribers.
    void SetPoints(std::span<const Vec3> points, bool closed = false);
    /// Calls `changed` after each SetPoints, for as long as `subscriber` lives.
    void Subscribe(Component& subscriber, std::function<void()> changed);

    float Length() const { return samples_.empty() ? 0 : samples_.back().distance; }
    Vec3 PointAt(float distance, EndOfPath end = EndOfPath::Loop) const;
    /// Facing along the path, upright.
    Quat RotationAt(float distance, EndOfPath end = EndOfPath::Loop) const;
    /// How far along the path its point nearest to `position` lies.
    float ClosestDistance(Vec3 position) const;

private:
    struct Sample {
        Vec3 point{0};
        Vec3 direction = axisForward;
        float distance = 0;
    };
    struct Subscription {
        LifeToken subscriber;
        std::function<void()> changed;
    };

    Sample SampleAt(float distance, EndOfPath end) const;

    std::vector<Sample> samples_;
    std::vector<Subscription> subscriptions_;
};

}  // namespace engine

/*
 * Samples the object's path over the sea in LateUpdate and builds the ribbon from those samples in
 * Collect. Both get the newest position through PointHere, which reads `lastSeenAt_`, so Collect
 * shows the object where the last LateUpdate saw it. Whether a point connects to the one before is
 * settled when it is made, and a gap in the ribbon is simply a point that is not joined.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// Units a second. Nothing sails or flies this fast, so the object was put there.
constexpr float jumpSpeed = 120.0f;
constexpr float shortestStep = 0.05f;
// Between frames too, a move of this many units is a jump.
constexpr float jumpDistance = 6.0f;

Vec3 OnSea(Vec2 point) {
    return {point.x, 0.0f, point.y};
}

}  // namespace

void TrailRenderer::Clear() {
    points_.clear();
    unbroken_ = false;
}

void TrailRenderer::OnEnable() {
    Clear();
}

TrailRenderer::Point TrailRenderer::PointHere() const {
    Point point{
        .position = lastSeenAt_, .time = Time::Now(), .strength = 1.0f, .joined = unbroken_ && !points_.empty()};
    if (fullSpeed <= 0.0f) return point;
    // An unjoined point has no earlier one to measure from and gets strength 0, so the ribbon
    // fades in. With `fullSpeed` 8, moving 2 units in 0.5 s gives 2 / 0.5 / 8 = 0.5.
    const auto elapsed = point.joined ? static_cast<float>(point.time - points_.back().time) : 0.0f;
    const float moved = point.joined ? glm::distance(point.position, points_.back().position) : 0.0f;
    point.strength = elapsed > 0.0f ? Clamp01(moved / elapsed / fullSpeed) : 0.0f;
    return point;
}

void TrailRenderer::LateUpdate() {
    const Vec3 position = Object().Position();
    const Vec2 here{position.x, position.z};
    // At 60 frames a second the limit is 120 / 60 + 1 = 3 units; long frames are held to 6.
    const bool jumped = glm::distance(here, lastSeenAt_) > std::min(jumpSpeed * Time::Delta() + 1.0f, jumpDistance);
    lastSeenAt_ = here;
    if (jumped || !emitting) unbroken_ = false;

    const double now = Time::Now();
    // A broken trail does not wait for the next sample time, so it starts again at once.
    if (!emitting || (unbroken_ && now < nextSampleAt_)) return;
    nextSampleAt_ = now + lifetime / static_cast<float>(std::max(maxPoints, 1));
    // The last point to have faded away is kept, since the ribbon tapers off towards it.
    while (points_.size() > 1 && now - points_[1].time >= lifetime) points_.erase(points_.begin());
    const Point point = PointHere();
    if (!point.joined || glm::distance(point.position, points_.back().position) >= shortestStep) {
        points_.push_back(point);
    }
    unbroken_ = true;
}

void TrailRenderer::Collect(DrawList& list) const {
    if (points_.empty()) return;
    const Point head = PointHere();
    // The ribbon reaches the object between samples through this extra point, which is not stored.
    const bool hasHead = head.joined && glm::distance(head.position, points_.back().position) >= shortestStep;
    const std::size_t count = points_.size() + (hasHead ? 1 : 0);
    const auto at = [&](std::size_t i) -> const Point& { return i < points_.size() ? points_[i] : head; };

    // The two ends of the ribbon's width at a point. Their uv is the side, -1 or 1, and the age, 0..1.
    const auto edge = [&](std::size_t i) {
        const Point& point = at(i);
        // The ribbon turns with the line between both neighbours; at an end or a break the point
        // itself stands in. With no direction at all the side is zero, and the width closes up.
        const Vec2 from = point.joined && i > 0 ? at(i - 1).position : point.position;
        const Vec2 to = i + 1 < count && at(i + 1).joined ? at(i + 1).position : point.position;
        const float age = Clamp01(static_cast<float>(Time::Now() - point.time) / lifetime);
        // Widens quickly at first: at age 0.5 the blend is 0.75, so widths 1 and 3 give 2.5.
        const float width = Lerp(startWidth, endWidth, age * (2.0f - age));
        const Vec3 side = NormalizedOrZero(glm::cross(axisUp, OnSea(to - from))) * (0.5f * width);
        const Color tint = color.WithAlpha(color.a * point.strength * (style == Style::Line ? 1.0f - age * age : 1.0f));
        return std::array{GpuVertex::Of(OnSea(point.position) - side, axisUp, {-1.0f, age}, tint),
                          GpuVertex::Of(OnSea(point.position) + side, axisUp, {1.0f, age}, tint)};
    };

    Geometry& geometry = list.GeometryFor({.shading = style == Style::Foam ? Shading::Wake : Shading::Decal});
    for (std::size_t i = 1; i < count; ++i) {
        const Vec3 from = OnSea(at(i - 1).position), to = OnSea(at(i).position);
        const Vec3 reach = glm::abs(to - from) * 0.5f + OnSea(Vec2(0.5f * std::max(startWidth, endWidth)));
        if (!at(i).joined || !list.Sees((from + to) * 0.5f, reach)) continue;
        const auto behind = edge(i - 1), ahead = edge(i);
        geometry.AddQuad({behind[0], ahead[0], ahead[1], behind[1]});
    }
}

}  // namespace engine

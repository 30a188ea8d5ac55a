/*
 * Inverts, bounds and chains plane transforms, each held as two axis vectors and an origin.
 */
#include "engine/ui/Geometry.h"

namespace engine::ui {

Vec2 Affine::Unapply(Vec2 point) const {
    constexpr float farAway = 1e9f;
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0) return Vec2(farAway);
    const Vec2 relative = point - origin;
    return Vec2(relative.x * yAxis.y - relative.y * yAxis.x, relative.y * xAxis.x - relative.x * xAxis.y) / determinant;
}

Box Affine::Bounds(const Box& box) const {
    const Vec2 centre = Apply(box.Centre());
    // Absolute axes add up the extents without cancelling: a 4 by 2 box turned a quarter circle
    // gets bounds of 2 by 4.
    const Vec2 half = (glm::abs(xAxis) * box.Size().x + glm::abs(yAxis) * box.Size().y) * 0.5f;
    return {centre - half, centre + half};
}

Affine Affine::operator*(const Affine& inner) const {
    return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
            Apply(inner.origin)};
}

}  // namespace engine::ui

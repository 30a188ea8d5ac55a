#pragma once

#include <algorithm>

#include "engine/math/Math.h"

namespace engine::ui {

/// An upright rectangle, y up.
struct Box {
    Vec2 min{};
    Vec2 max{};

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) * 0.5f; }
    bool Empty() const { return !(max.x > min.x && max.y > min.y); }
    /// The left and bottom edges are inside, the right and top edges outside.
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    Box Intersection(const Box& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
};

/// Scale, rotation and shift in the plane.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{};

    Vec2 Apply(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
    /// The point that `Apply` maps to `point`; far away when the scale is zero.
    Vec2 Unapply(Vec2 point) const;
    /// The upright box around the transformed `box`.
    Box Bounds(const Box& box) const;
    /// `inner` first, then this.
    Affine operator*(const Affine& inner) const;
    bool Upright() const { return xAxis.y == 0 && yAxis.x == 0 && xAxis.x > 0 && yAxis.y > 0; }
};

struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Insets All(float amount) { return {amount, amount, amount, amount}; }
    /// Both sides together along axis 0 (x) or 1 (y).
    float Along(int axis) const { return axis == 0 ? left + right : top + bottom; }
};

/// The nine named points of a rectangle.
enum class Anchor { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

/// (0, 0) is the bottom left corner and (1, 1) the top right.
inline Vec2 AnchorPoint(Anchor anchor) {
    const int index = static_cast<int>(anchor);
    const int column = index % 3;
    const int row = index / 3;
    return {0.5f * static_cast<float>(column), 1 - 0.5f * static_cast<float>(row)};
}

}  // namespace engine::ui

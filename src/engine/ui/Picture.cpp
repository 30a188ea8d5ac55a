/*
 * Builds a drawing as a list of shapes in its own units, without making pixels. The drawing
 * methods work out points and end in `Polygon`, `Polyline` or `Text`, which append to `shapes_`,
 * while `Add` copies the shapes of another picture. Round forms become short straight pieces in
 * `ArcPoints`.
 */
#include "engine/ui/Picture.h"

#include <algorithm>

namespace engine::ui {

Picture& Picture::Polygon(Points corners, Color color) {
    shapes_.push_back({.kind = Shape::Kind::Fill, .points = std::move(corners), .color = color});
    return *this;
}

Picture& Picture::Circle(Vec2 centre, float radius, Color color) {
    return Polygon(ArcPoints(centre, radius, 0, 360), color);
}

Picture& Picture::RoundedBox(Vec2 centre, Vec2 size, float radius, Color color) {
    // A larger radius would turn the inner box inside out. For 100 by 40 with radius 30 it becomes
    // 20, and the quarter arcs sit around centres 30 units left and right of the middle. They run
    // clockwise from the top, and the joins between them are the straight sides.
    radius = std::min({radius, size.x / 2, size.y / 2});
    const Vec2 inner = size / 2.0f - radius;
    Points outline;
    float from = 0;
    for (const Vec2 corner : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1), Vec2(-1, 1)}) {
        outline = Join(std::move(outline), ArcPoints(centre + inner * corner, radius, from, from + 90));
        from += 90;
    }
    return Polygon(std::move(outline), color);
}

Picture& Picture::Wedge(Vec2 centre, float radius, float fromDegrees, float toDegrees, Color color) {
    return Polygon(Join({centre}, ArcPoints(centre, radius, fromDegrees, toDegrees)), color);
}

Picture& Picture::Line(Vec2 from, Vec2 to, float width, Color color) {
    return Polyline({from, to}, width, color);
}

Picture& Picture::Polyline(Points points, float width, Color color) {
    shapes_.push_back({.kind = Shape::Kind::Stroke, .points = std::move(points), .color = color, .size = width});
    return *this;
}

Picture& Picture::Outline(Points corners, float width, Color color) {
    // A stroke does not close itself, so the first corner is repeated; an empty list has none to
    // repeat.
    if (!corners.empty()) corners.push_back(corners.front());
    return Polyline(std::move(corners), width, color);
}

Picture& Picture::Dashed(const Points& points, float width, float dashLength, Color color) {
    // Without a positive length the pen would not move and the loop below would not end.
    if (points.empty() || dashLength <= 0) return *this;
    Points dash{points.front()};
    bool drawing = true;
    float left = dashLength;
    Vec2 pen = points.front();
    for (const Vec2 point : points) {
        // `left` and `drawing` carry on past each point, so dashes bend round corners. A line of
        // 25 units with a dash length of 10 is drawn over 0-10 and 20-25; the round ends make the
        // gaps look shorter by the width.
        while (glm::distance(pen, point) > left) {
            pen += glm::normalize(point - pen) * left;
            if (drawing) Polyline(Join(dash, {pen}), width, color);
            dash = {pen};
            drawing = !drawing;
            left = dashLength;
        }
        left -= glm::distance(pen, point);
        pen = point;
        dash.push_back(pen);
    }
    return drawing ? Polyline(std::move(dash), width, color) : *this;
}

Picture& Picture::Ring(Vec2 centre, float radius, float width, Color color) {
    return Arc(centre, radius, 0, 360, width, color);
}

Picture& Picture::Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, float width, Color color) {
    return Polyline(ArcPoints(centre, radius, fromDegrees, toDegrees), width, color);
}

Picture& Picture::Arrow(Vec2 from, Vec2 to, float width, Color color) {
    return Arrow(Points{from, to}, width, color);
}

Picture& Picture::Arrow(Points points, float width, Color color) {
    if (points.size() < 2) return *this;
    const Vec2 tip = points.back();
    const float headLength = width * 3.2f;
    while (points.size() > 1 && glm::distance(points.back(), tip) < headLength) points.pop_back();
    // Points within the head's length of the tip are gone by now, except that the first is kept.
    // If it equals the tip, there is no direction to normalise.
    if (points.back() == tip) return *this;

    const Vec2 along = glm::normalize(tip - points.back());
    const Vec2 across = Vec2(-along.y, along.x) * headLength * 0.55f;
    // The stroke stops at the neck, so that its round end stays under the head. A width of 3 gives
    // a head 9.6 long and 10.56 wide.
    const Vec2 neck = tip - along * headLength;
    points.push_back(neck);
    return Polyline(std::move(points), width, color).Polygon({tip, neck + across, neck - across}, color);
}

Picture& Picture::Text(Vec2 centre, std::string text, float size, Color color, FontWeight weight) {
    shapes_.push_back({Shape::Kind::Text, {centre}, color, size, std::move(text), weight});
    return *this;
}

Picture& Picture::Add(const Picture& other, Vec2 position, float degrees, float scale) {
    // `up` and `right` are where the other picture's unit axes land. At 90 degrees they are
    // (scale, 0) and (0, -scale).
    const Vec2 up = Polar(scale, degrees);
    const Vec2 right(up.y, -up.x);
    for (Shape shape : other.shapes_) {
        for (Vec2& point : shape.points) point = position + right * point.x + up * point.y;
        shape.size *= scale;
        shapes_.push_back(std::move(shape));
    }
    return *this;
}

Vec2 Picture::Polar(float radius, float degrees) {
    return Vec2(std::sin(degrees * degToRad), std::cos(degrees * degToRad)) * radius;
}

Picture::Points Picture::ArcPoints(Vec2 centre, float radius, float fromDegrees, float toDegrees) {
    constexpr float degreesPerSegment = 5;
    // A full circle gives 72 pieces and 73 points, the last on the first, which closes a `Ring`.
    const int segments = std::max(1, RoundToInt(std::abs(toDegrees - fromDegrees) / degreesPerSegment));
    Points points;
    for (int i = 0; i <= segments; ++i) {
        const float along = static_cast<float>(i) / static_cast<float>(segments);
        points.push_back(centre + Polar(radius, Lerp(fromDegrees, toDegrees, along)));
    }
    return points;
}

Picture::Points Picture::Curve(Vec2 from, Vec2 control, Vec2 to) {
    constexpr int segments = 20;
    Points points;
    for (int i = 0; i <= segments; ++i) {
        const float along = static_cast<float>(i) / segments;
        // Blending twice gives the curve: halfway from (0, 0) to (20, 0) with control (10, 20) it
        // reaches (10, 10).
        points.push_back(Lerp(Lerp(from, control, along), Lerp(control, to, along), along));
    }
    return points;
}

Picture::Points Picture::Join(Points first, const Points& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

}  // namespace engine::ui

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/Font.h"

namespace engine::ui {

/// A vector drawing, shown by an `Image` and sharp at any size. The origin is its centre and y is up; later shapes
/// cover earlier ones. Angles are compass degrees: 0 is up and they grow clockwise.
///
///     Picture dial({100, 100});
///     dial.Ring({0, 0}, 46, 2, white).Arrow({0, 0}, Picture::Polar(40, 45), 3, orange);
///     image.SetPicture(dial.Share());
class Picture {
public:
    using Points = std::vector<Vec2>;

    struct Shape {
        enum class Kind { Fill, Stroke, Text };

        Kind kind = Kind::Fill;
        Points points;
        Color color;
        /// A stroke's width or a text's size.
        float size = 0;
        std::string text{};
        FontWeight weight = FontWeight::Regular;
    };

    explicit Picture(Vec2 size) : size_(size) {}

    Picture& Polygon(Points corners, Color color);
    Picture& Circle(Vec2 centre, float radius, Color color);
    Picture& RoundedBox(Vec2 centre, Vec2 size, float radius, Color color);
    /// A filled slice of a circle.
    Picture& Wedge(Vec2 centre, float radius, float fromDegrees, float toDegrees, Color color);

    /// Strokes have round ends and joints.
    Picture& Line(Vec2 from, Vec2 to, float width, Color color);
    Picture& Polyline(Points points, float width, Color color);
    Picture& Outline(Points corners, float width, Color color);
    Picture& Dashed(const Points& points, float width, float dashLength, Color color);
    Picture& Ring(Vec2 centre, float radius, float width, Color color);
    Picture& Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, float width, Color color);
    Picture& Arrow(Vec2 from, Vec2 to, float width, Color color);
    /// A polyline with an arrowhead on its last point.
    Picture& Arrow(Points points, float width, Color color);

    /// One line of plain text, or an icon's character, centred on the point.
    Picture& Text(Vec2 centre, std::string text, float size, Color color, FontWeight weight = FontWeight::SemiBold);
    /// Another picture's shapes: scaled, turned clockwise and moved. Its texts stay upright.
    Picture& Add(const Picture& other, Vec2 position = {}, float degrees = 0, float scale = 1);

    static Vec2 Polar(float radius, float degrees);
    static Points ArcPoints(Vec2 centre, float radius, float fromDegrees, float toDegrees);
    /// A quadratic curve that leans towards `control`.
    static Points Curve(Vec2 from, Vec2 control, Vec2 to);
    static Points Join(Points first, const Points& second);

    /// A finished copy for images to show.
    std::shared_ptr<const Picture> Share() const { return std::make_shared<const Picture>(*this); }

    Vec2 Size() const { return size_; }
    const std::vector<Shape>& Shapes() const { return shapes_; }

private:
    Vec2 size_;
    std::vector<Shape> shapes_;
};

/// A finished picture: what game code keeps and swaps.
using PictureRef = std::shared_ptr<const Picture>;

}  // namespace engine::ui

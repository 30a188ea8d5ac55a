/*
 * Composes the wordmark from strokes and polygons. DrawLetters and DrawBoat draw the same shapes
 * with whatever Pen they are given, and Layer puts both on one picture. Wordmark makes one swollen
 * layer for the outline and one in the real colours and stacks them, so a change of shape carries
 * over to its outline.
 */
#include "content/screens/Logo.h"

#include "content/ui/Theme.h"
#include "game/Prelude.h"

namespace content {
namespace {

using ui::Picture;

constexpr Vec2 logoSize{350, 108};
constexpr float letterWeight = 9;

/// The mark is drawn twice: once swollen in the outline's colour, and over that as it is.
struct Pen {
    Color ink, jib;
    float swell = 0;
};

// The letters stand on y = 0 and are 44 high; x runs from the left edge of the O.
void DrawLetters(Picture& logo, const Pen& pen) {
    const Picture::Points strokes[] = {
        Picture::ArcPoints({23, 22}, 23, 0, 360),
        Picture::Join(Picture::Join({{67, 0}, {67, 44}}, Picture::ArcPoints({82, 31.5f}, 12.5f, 0, 180)), {{67, 19}}),
        {{83, 19}, {96, 0}},
        {{111, 44}, {129, 0}, {147, 44}},
        {{193, 44}, {166, 44}, {166, 0}, {193, 0}},
        {{166, 22}, {189, 22}},
        {{214, 44}, {214, 0}, {238, 0}},
    };
    // A swell of 7 widens the stroke from 9 to 16, which adds 3.5 on each side.
    for (const Picture::Points& stroke : strokes) logo.Polyline(stroke, letterWeight + pen.swell, pen.ink);
}

void DrawBoat(Picture& logo, const Pen& pen) {
    const auto shape = [&](const Picture::Points& corners, Color color) {
        logo.Polygon(corners, color);
        if (pen.swell > 0) logo.Outline(corners, pen.swell, color);
    };
    shape(
        Picture::Join(Picture::Curve({249, 11}, {258, 46}, {286, 66}), Picture::Curve({285, 62}, {280, 38}, {284, 11})),
        pen.ink);
    shape(
        Picture::Join(Picture::Curve({290, 59}, {311, 40}, {315, 11}), Picture::Curve({289, 11}, {295, 34}, {290, 56})),
        pen.jib);
    shape(
        Picture::Join(Picture::Join({{252, 6}}, Picture::Curve({320, 6}, {311, -4.5f}, {296, -4.5f})), {{257, -4.5f}}),
        pen.ink);
}

Picture Layer(const Pen& pen) {
    Picture layer(logoSize);
    DrawLetters(layer, pen);
    DrawBoat(layer, pen);
    return layer;
}

}  // namespace

ui::PictureRef Wordmark(bool withMotto) {
    constexpr Color outline = Color::Hex(0x123A66);
    // Positions count from the picture's centre, so x starts at 9 - 175 = -166. The swollen stroke
    // of the O reaches 8 further left, to -174, just inside the edge. With the motto below them,
    // the letters stand 11 higher.
    const Vec2 origin{9 - logoSize.x / 2, withMotto ? -17 : -28};
    const Picture edge = Layer({.ink = outline, .jib = outline, .swell = 7});

    Picture logo(logoSize);
    // The extra copy, 2.5 lower, makes the rim heavier underneath.
    logo.Add(edge, origin + Vec2{0, -2.5f}).Add(edge, origin);
    logo.Add(Layer({.ink = theme::white, .jib = theme::orangeMid}), origin);
    if (withMotto) {
        const Vec2 centre = origin + Vec2{92, -24};
        logo.RoundedBox(centre, {200, 21}, 10.5f, outline).Text(centre, "Learn to sail. Then race.", 14, theme::white);
    }
    return logo.Share();
}

}  // namespace content

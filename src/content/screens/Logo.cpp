#include "content/screens/Logo.h"

#include "content/ui/Theme.h"
#include "game/Prelude.h"

namespace content {
namespace {

using ui::Picture;

constexpr Vec2 logoSize{380, 96};
constexpr float stroke = 9;

struct Inks {
    Color letters, jib, wave;
};

// The letters stand on y = 0 and are 44 high; x runs from the left edge of the O.
void DrawLetters(Picture& logo, Color ink) {
    logo.Ring({23, 22}, 23, stroke, ink);
    const Picture::Points bowl = Picture::Join({{67, 0}, {67, 44}}, Picture::ArcPoints({82, 31.5f}, 12.5f, 0, 180));
    logo.Polyline(Picture::Join(bowl, {{67, 19}}), stroke, ink).Line({83, 19}, {96, 0}, stroke, ink);
    logo.Polyline({{111, 44}, {129, 0}, {147, 44}}, stroke, ink);
    logo.Polyline({{193, 44}, {166, 44}, {166, 0}, {193, 0}}, stroke, ink).Line({166, 22}, {189, 22}, stroke, ink);
    logo.Polyline({{214, 44}, {214, 0}, {240, 0}}, stroke, ink);
}

void DrawBoat(Picture& logo, const Inks& inks) {
    logo.Polygon(Picture::Join(Picture::Curve({252, 11}, {262, 48}, {289, 68}), Picture::Curve({289, 68}, {283, 38}, {287, 11})),
                 inks.letters);
    logo.Polygon(Picture::Join(Picture::Curve({293, 60}, {314, 40}, {318, 11}), Picture::Curve({292, 11}, {298, 34}, {293, 60})),
                 inks.jib);
    logo.Polygon(Picture::Join({{254, 6}, {322, 6}}, Picture::Curve({320, 4}, {312, -4.5f}, {298, -4.5f})), inks.letters);
    logo.Polygon({{254, 6}, {298, 6}, {298, -4.5f}, {259, -4.5f}}, inks.letters);
}

void DrawWave(Picture& logo, Color ink) {
    Picture::Points wave;
    for (float x = 236; x <= 336; x += 2) wave.push_back({x, -14 + 2.2f * std::sin(x * 0.22f)});
    logo.Polyline(wave, 3.5f, ink);
}

Picture Layer(const Inks& inks) {
    Picture layer(logoSize);
    DrawLetters(layer, inks.letters);
    DrawBoat(layer, inks);
    DrawWave(layer, inks.wave);
    return layer;
}

}  // namespace

ui::PictureRef Wordmark() {
    constexpr Vec2 origin{6 - logoSize.x / 2, -24};
    constexpr Color shade = Color::Hex(0x17508A);
    Picture logo(logoSize);
    logo.Add(Layer({shade, shade, theme::clear}), origin + Vec2{1, -2.5f});
    logo.Add(Layer({theme::white, theme::orangeMid, theme::white}), origin);
    return logo.Share();
}

}  // namespace content

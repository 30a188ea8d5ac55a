/*
 * Draws the pictures that lie on the sticks, as shapes on a square canvas of 100 units with its
 * origin in the centre and y upwards. `StickPicture` chooses a drawing by stick and turns it into
 * a shared reference; the boat drawings are put together from a few common parts that are shifted,
 * turned or scaled into place. The disc and the ring are made at the first call and reused, while
 * the other pictures are built afresh on each call.
 */
#include "content/ui/StickPictures.h"

#include "content/ui/Kit.h"

namespace content {
namespace {

using ui::Picture;

constexpr Vec2 canvas{100, 100};
constexpr Color solid = theme::white;
constexpr Color faint = theme::white.WithAlpha(0.3f);
constexpr Color moved = theme::orangeMid;
// Stroke widths are in canvas units, so they shrink with the picture: on a stick of 64 units
// `thin` comes to about 1.5.
constexpr float thin = 2.4f;
constexpr float thick = 4.4f;

/// From above, the bow up, 50 long.
Picture Deck() {
    // The halves mirror each other in x and meet at the bow, (0, 26). The straight stern closes
    // the gap between (-9, -24) and (9, -24).
    const auto outline =
        Picture::Join(Picture::Curve({-9, -24}, {-19, 6}, {0, 26}), Picture::Curve({0, 26}, {19, 6}, {9, -24}));
    return Picture(canvas).Polygon(outline, faint).Outline(outline, thin, solid);
}

/// From the side, the bow to the right, 54 long, its deck at y = 0.
Picture HullSide() {
    return Picture(canvas).Polygon(Picture::Join({{-26, -7}, {-27, 0}}, Picture::Curve({28, 2}, {22, -8}, {6, -8})),
                                   solid);
}

/// The mast with the mainsail abaft it, the boom at y = -10.
Picture Rig(Color sail) {
    return Picture(canvas)
        .Polygon(Picture::Join({{9, -8}}, Picture::Curve({9, 29}, {-13, 16}, {-21, -8})), sail)
        .Line({12, -24}, {12, 30}, thin + 0.6f, solid)
        .Line({12, -11}, {-22, -11}, thin + 0.6f, solid);
}

// The deck is raised by 5, which brings its stern from -24 to -19, the height at which blade,
// tiller and pivot meet.
Picture Tiller() {
    return Picture(canvas)
        .Add(Deck(), {0, 5})
        .Line({0, -19}, {-4.5f, -29}, thick + 1, moved)
        .Line({0, -19}, {9, 3}, thick - 1, moved)
        .Circle({0, -19}, 3.4f, solid);
}

Picture Mainsheet() {
    const auto sail = Picture::Curve({0, 14}, {27, 9}, {23, -13});
    return Picture(canvas)
        .Add(Deck(), {-3, 3})
        .Line({20, -9}, {-3, -15}, thin - 0.6f, moved)
        .Polygon(Picture::Join({{-3, 14}}, sail), moved)
        .Line({-3, 14}, {23, -13}, thin + 0.6f, moved)
        .Circle({-3, 14}, 3.2f, solid);
}

/// `side` is -1 for port and 1 for starboard.
Picture Jib(float side, Color color) {
    // `side` only flips x, so the two jibs are mirror images. The tack lies on the bow: the deck's
    // (0, 26), shifted by (-4 * side, 3), is (-4 * side, 29).
    const Vec2 tack(-4 * side, 29);
    const Vec2 clew(15 * side, 0);
    return Picture(canvas)
        .Add(Deck(), {-4 * side, 3})
        .Line(clew, {5 * side, -14}, thin, color)
        .Polygon(Picture::Curve(tack, {30 * side, 22}, clew), color)
        .Line(tack, clew, thin, color);
}

Picture SailorTrim() {
    return Picture(canvas)
        .Add(HullSide(), {0, -10})
        .Circle({-3, 23}, 5.6f, moved)
        .Polyline({{-3, 12}, {-4, -3}, {8, 1}, {13, -6}}, thick + 1.4f, moved);
}

Picture SailorBalance() {
    const Picture stern = Picture(canvas)
                              .Polygon(Picture::Curve({-19, 0}, {0, -22}, {19, 0}), solid)
                              .Line({0, 0}, {0, 38}, thin + 0.4f, solid);
    return Picture(canvas)
        .Add(stern, {6, -10}, 14)
        .Polyline({{1, -5}, {-12, -2}, {-20, 7}}, thick + 1.4f, moved)
        .Circle({-23, 17}, 5.2f, moved);
}

// The hull is added last, so it covers the middle of the board and leaves its ends showing above
// the deck and below the hull.
Picture Centreboard() {
    return Picture(canvas)
        .Line({-31, 6}, {31, 6}, thin - 0.6f, theme::sea)
        .Polygon({{-5, 25}, {8, 25}, {7, -14}, {1, -22}, {-5, -20}}, moved)
        .Add(HullSide(), {0, 12});
}

// The rig's scale and shift fix where the strap goes: the mast at x = 12 lands at 12 * 0.92 + 2,
// about 13, and the boom at y = -11 lands near -6.
Picture Vang() {
    return Picture(canvas)
        .Add(Rig(faint), {2, 4}, 0, 0.92f)
        .Line({13, -17}, {-4, -7}, thick, moved)
        .Circle({-18, -6}, 4, moved);
}

Picture Halyard() {
    return Picture(canvas).Add(Rig(moved), {-2, 3}, 0, 0.92f).Arrow({18, -12}, {18, 22}, thin + 0.4f, moved);
}

Picture Symbol(Icon icon) {
    return Picture(canvas).Text({0, 3}, kit::IconText(icon), 50, solid);
}

Picture Draw(Stick stick) {
    // There is no `default`, so a compiler that warns about unhandled enumerators will point out a
    // new stick here. `Camera` and `Count` leave the switch and get an empty canvas.
    switch (stick) {
        case Stick::Rudder: return Tiller();
        case Stick::Mainsheet: return Mainsheet();
        case Stick::JibPort: return Jib(-1, theme::port);
        case Stick::JibStar: return Jib(1, theme::starboard);
        case Stick::Sailor: return SailorTrim();
        case Stick::SailorBal: return SailorBalance();
        case Stick::Centreboard: return Centreboard();
        case Stick::VangOut: return Vang();
        case Stick::MainHalyard: return Halyard();
        case Stick::Eyes: return Symbol(Icon::Visibility);
        case Stick::TTCrane: return Symbol(Icon::Sailing);
        case Stick::TTObjCrane: return Symbol(Icon::OpenWith);
        case Stick::TTObjRot: return Symbol(Icon::RotateRight);
        case Stick::TTObjScale: return Symbol(Icon::ZoomOutMap);
        case Stick::CameraLeft: return Symbol(Icon::SwapVert);
        case Stick::CameraRight: return Symbol(Icon::Flight);
        case Stick::Camera:
        case Stick::Count: break;
    }
    return Picture(canvas);
}

}  // namespace

ui::PictureRef StickPicture(Stick stick) {
    return Draw(stick).Share();
}

ui::PictureRef WheelPicture() {
    constexpr Vec2 hub{0, 2};
    Picture wheel(canvas);
    // Eight spokes, from 0 to 315 degrees. At 27 long they reach 8 beyond the ring's radius of 19
    // and so look like handles.
    for (int degrees = 0; degrees < 360; degrees += 45) {
        wheel.Line(hub, hub + Picture::Polar(27, static_cast<float>(degrees)), thin + 0.4f, solid);
    }
    return wheel.Ring(hub, 19, thick, moved).Circle(hub, 5.5f, moved).Share();
}

ui::PictureRef StickDisc(bool held) {
    static const ui::PictureRef idleDisc =
        Picture(canvas).Circle({0, 0}, 49, theme::glass.WithAlpha(0.56f)).Ring({0, 0}, 48.4f, 1.2f, faint).Share();
    static const ui::PictureRef heldDisc =
        Picture(canvas).Circle({0, 0}, 49, theme::glass.WithAlpha(0.8f)).Ring({0, 0}, 48, 2.4f, solid).Share();
    return held ? heldDisc : idleDisc;
}

ui::PictureRef StickArrows(StickAxes axes) {
    const Picture chevron =
        Picture(canvas).Polyline({{-4.5f, 38}, {0, 42.5f}, {4.5f, 38}}, thin, solid.WithAlpha(0.85f));
    Picture arrows(canvas);
    // Each test rules out the other axis instead of naming its own, so `Both` passes both and gets
    // four chevrons, while `Sideways` passes just the first and gets two.
    if (axes != StickAxes::UpDown) arrows.Add(chevron, {}, 90).Add(chevron, {}, 270);
    if (axes != StickAxes::Sideways) arrows.Add(chevron, {}, 0).Add(chevron, {}, 180);
    return arrows.Share();
}

ui::PictureRef StickRing() {
    static const ui::PictureRef ring =
        Picture(canvas).Ring({0, 0}, 48.4f, 1.6f, theme::greenBright.WithAlpha(0.8f)).Share();
    return ring;
}

}  // namespace content

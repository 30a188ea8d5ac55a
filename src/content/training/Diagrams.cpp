/*
 * Draws the small sailing diagrams of the training, each on a square of 100 by 100 with its centre
 * at (0, 0) and y pointing up. Angles are degrees clockwise from straight up, which is also where
 * the wind comes from in the views from above, so a boat's angle is its heading off the wind. The
 * public functions start from a shared background such as Windy, Profile or Transom and add boats,
 * arrows and marks on top. Later shapes cover earlier ones, so the order of drawing matters.
 */
#include "content/training/Diagrams.h"

#include "content/ui/Theme.h"

namespace content::diagram {
namespace {

using engine::Color;
using engine::Vec2;

constexpr Color water = theme::Rgb(0xD6ECF8);
constexpr Color ink = theme::navy;
constexpr Color wind = theme::blueBright;
constexpr Color action = theme::greenMid;
constexpr Color sailColor = theme::Rgb(0xF26A0F);
constexpr Color sand = theme::Rgb(0xEBD29A);
constexpr Color timber = theme::Rgb(0xA9784A);

Picture Blank() {
    Picture picture({100, 100});
    picture.RoundedBox({0, 0}, {100, 100}, 14, water);
    return picture;
}

Picture Windy() {
    Picture picture = Blank();
    // The arrows point down the picture, and the headings and the no-go zone rely on that.
    for (const float x : {-38.0f, -26.0f}) picture.Arrow({x, 44}, {x, 22}, 3, wind);
    return picture;
}

Picture WithNoGoZone(Vec2 apex, float radius) {
    Picture picture = Windy();
    // The zone reaches 42 degrees to either side of the wind, so boats shown sailing close to it
    // need a larger angle than that.
    picture.Wedge(apex, radius, -42, 42, theme::WithAlpha(theme::red, 0.22f));
    return picture;
}

/// From above, 50 long, with the bow up.
Picture Hull(Color color) {
    const auto outline =
        Picture::Join(Picture::Curve({-7.5f, -24}, {-15, 6}, {0, 26}), Picture::Curve({0, 26}, {15, 6}, {7.5f, -24}));
    Picture hull({50, 50});
    // The outline takes the fill's alpha, as the sail does in Boat, so that a boat drawn in
    // `earlier` fades as a whole.
    hull.Polygon(outline, color).Outline(outline, 2, theme::WithAlpha(ink, color.a));
    return hull;
}

constexpr Vec2 mast{0, 10};

/// The boom stands out by about half the boat's angle to the wind.
float BoomFor(float angle) {
    // 180 is straight aft. At 50 the boom swings out (50 - 32) * 0.65 = 11.7 degrees, to 168.3; at
    // -50 it lies mirrored at 191.7. The clamp keeps it between 4 and 85 degrees off the
    // centreline, and the sign of the angle picks the side even when the boat points almost into
    // the wind.
    return 180 - std::copysign(engine::Clamp((std::abs(angle) - 32) * 0.65f, 4, 85), angle);
}

Picture Boat(float angle, Color color = theme::white) {
    const float boom = BoomFor(angle);
    const Vec2 clew = mast + Picture::Polar(33, boom);
    // The middle of the sail is pushed 10 out at right angles to the boom, on the side away from
    // the wind.
    const Vec2 belly = (mast + clew) / 2.0f + Picture::Polar(10, boom - std::copysign(90, angle));
    Picture boat = Hull(color);
    boat.Polyline(Picture::Curve(mast, belly, clew), 4.5f, theme::WithAlpha(sailColor, color.a));
    return boat;
}

// Returns the picture it was given, not a new one. The diagrams can end on this call because they
// return by value, which copies their local picture.
Picture& Sailing(Picture& picture, Vec2 place, float angle, float scale, Color color = theme::white) {
    return picture.Add(Boat(angle, color), place, angle, scale);
}

constexpr Color earlier = theme::WithAlpha(theme::white, 0.4f);

Picture Seascape(float waterline) {
    Picture picture = Blank();
    // Fills from the bottom edge up to the waterline: for -26 the box is centred on -38 and 24
    // high.
    picture.RoundedBox({0, (waterline - 50) / 2}, {100, waterline + 50}, 10, theme::WithAlpha(theme::sea, 0.45f));
    return picture;
}

/// From the side, bow to the right, hoisted to `head`.
Picture Profile(float head) {
    const Picture::Points hull{{-36, -18}, {40, -16}, {30, -29}, {-34, -28}};
    Picture picture = Seascape(-26);
    picture.Polygon({{10, head}, {10, -6}, {-30, -6}}, theme::white)
        .Outline({{10, head}, {10, -6}, {-30, -6}}, 2.5f, sailColor);
    picture.Line({12, -17}, {12, 44}, 3, ink).Polygon(hull, theme::white).Outline(hull, 2, ink);
    return picture;
}

/// From astern.
Picture Transom(float boardDepth) {
    const auto hull = Picture::Curve({-20, -14}, {0, -42}, {20, -14});
    // The board and the mast are drawn before the hull, which then covers their ends.
    Picture picture = Seascape(-22);
    picture.Line({0, -24}, {0, -24 - boardDepth}, 4, theme::yellowMid).Line({0, -14}, {0, 44}, 3, ink);
    picture.Polygon(hull, theme::white).Outline(hull, 2, ink);
    return picture;
}

void AddSailor(Picture& picture, Vec2 hips, float lean) {
    // The body is 13 long and the head sits 22 from the hips along the same lean, where 0 is
    // upright and positive leans to the right.
    picture.Line(hips, hips + Picture::Polar(13, lean), 7, theme::red)
        .Circle(hips + Picture::Polar(22, lean), 4.5f, ink);
}

}  // namespace

Picture MooredBoats() {
    Picture picture = Windy();
    for (const Vec2 place : {Vec2{-8, -18}, Vec2{26, 0}}) {
        // The line runs from the middle of the hull, which is drawn over it. The bow ends 26 *
        // 0.85 = 22.1 up, so only the last stretch to the buoy shows.
        picture.Line(place, place + Vec2{0, 32}, 1.5f, ink).Circle(place + Vec2{0, 32}, 4, theme::orangeMid);
        picture.Add(Hull(theme::white), place, 0, 0.85f);
    }
    return picture;
}

Picture Flag() {
    Picture picture = Blank();
    picture.Line({-8, -38}, {-8, 34}, 3.5f, ink).Polygon({{-6, 34}, {40, 20}, {-6, 6}}, theme::red);
    for (const float y : {28.0f, 12.0f}) picture.Arrow({-44, y}, {-18, y}, 3, wind);
    return picture;
}

Picture Ripples() {
    Picture picture = Windy();
    for (const Vec2 place : {Vec2{16, 34}, Vec2{16, 20}, Vec2{-18, 0}, Vec2{-18, -14}, Vec2{22, -12}, Vec2{22, -26}}) {
        // Each arc is the lowest part of a circle, centred on 180 degrees, so it bulges downwind,
        // 17 below the given place.
        picture.Arc(place, 17, 125, 235, 3, theme::sea);
    }
    return picture;
}

Picture PointOfSail(float angle) {
    // The no-go zone appears only for headings within 60 degrees of the wind, with its apex at the
    // boat.
    Picture picture = std::abs(angle) < 60 ? WithNoGoZone({6, -12}, 56) : Windy();
    return Sailing(picture, {6, -12}, angle, 1.2f);
}

Picture Turn(float from, float to) {
    constexpr Vec2 centre{8, -6};
    Picture picture = Windy();
    Sailing(picture, centre, from, 1, earlier);
    Sailing(picture, centre, to, 1);
    // The arrow sweeps by number from one angle to the other, so -50 to 50 passes through 0, the
    // wind.
    return picture.Arrow(Picture::ArcPoints(centre, 36, from, to), 3.5f, action);
}

Picture PointsOfSail() {
    Picture picture = WithNoGoZone({0, 0}, 46);
    for (const float angle : {50.0f, 92.0f, 135.0f, 179.0f, -135.0f, -92.0f})
        Sailing(picture, Picture::Polar(33, angle), angle, 0.5f);
    return picture;
}

Picture Tack() {
    Picture picture = WithNoGoZone({-2, 0}, 46);
    picture.Arrow(Picture::Curve({12, -22}, {-14, 0}, {12, 16}), 3.5f, action);
    Sailing(picture, {26, -32}, -50, 0.65f, earlier);
    return Sailing(picture, {28, 28}, 50, 0.65f);
}

Picture Gybe() {
    Picture picture = Windy();
    picture.Arrow(Picture::Curve({8, 16}, {32, -2}, {8, -18}), 3.5f, action);
    Sailing(picture, {-4, 28}, 135, 0.65f, earlier);
    return Sailing(picture, {-10, -31}, -135, 0.65f);
}

Picture Beat(int legsSailed) {
    // The boats below are placed by hand on these legs: (16, -24) lies on the first, which runs at
    // about -52 degrees, and (2, 8) is the middle of the second, at 45. Change the track and the
    // boats together.
    const Picture::Points track{{36, -40}, {-10, -4}, {22, 28}};
    Picture picture = Windy();
    picture.Dashed(track, 2.5f, 5, action);
    for (int square = 0; square < 4; ++square) {
        const Vec2 place{26 + 8 * (square % 2), 32 + 8 * (square / 2)};
        // Squares 0 and 3 are dark, which makes a chequer of two by two.
        picture.RoundedBox(place, {8, 8}, 0, square % 3 == 0 ? ink : theme::white);
    }
    // Zero shows the boat on the first leg, and any other count shows it on the second.
    return legsSailed == 0 ? Sailing(picture, {16, -24}, -52, 0.75f) : Sailing(picture, {2, 8}, 45, 0.75f);
}

Picture Chase() {
    Picture picture = Windy();
    // Both boats head left, so the yellow one leads. The band behind it is drawn first, and the
    // white boat lies on top of it.
    picture.RoundedBox({12, -10}, {56, 20}, 10, theme::WithAlpha(theme::yellowBright, 0.9f));
    Sailing(picture, {-28, -10}, -90, 0.7f, theme::yellowBright);
    return Sailing(picture, {26, -10}, -90, 0.7f);
}

Picture Trim(float angle, Sheet sheet) {
    const float boom = BoomFor(angle);
    // For an angle of 50 the boom is at 168.3, and pulling in turns the arrow from 146.3 to 190.3,
    // towards the centreline. A negative angle flips the swing along with the boom, and easing out
    // reverses it.
    const float swing = std::copysign(22, angle) * (sheet == Sheet::PullIn ? 1 : -1);
    Picture boat = Boat(angle);
    // Drawn on the boat before it is placed, so that the arrow turns and scales with it.
    boat.Arrow(Picture::ArcPoints(mast, 41, boom - swing, boom + swing), 3, action);
    Picture picture = Windy();
    return picture.Add(boat, {0, -2}, angle, 1.15f);
}

Picture Luffing() {
    Picture picture = Blank();
    // The left sail bends both ways and gets a cross, while the right one has a single smooth
    // curve and a tick.
    picture.Polyline(
        Picture::Join(Picture::Curve({-22, 38}, {-6, 26}, {-22, 10}), Picture::Curve({-22, 10}, {-40, -6}, {-22, -18})),
        4.5f, sailColor);
    picture.Polyline(Picture::Curve({28, 38}, {2, 14}, {28, -18}), 4.5f, sailColor);
    picture.Circle({-22, 38}, 4, ink).Circle({28, 38}, 4, ink);
    picture.Line({-28, -28}, {-16, -40}, 4, theme::red).Line({-16, -28}, {-28, -40}, 4, theme::red);
    return picture.Polyline({{16, -34}, {22, -40}, {34, -27}}, 4, action);
}

Picture Telltales() {
    const Picture::Points sail{{-36, 44}, {-36, -42}, {44, -42}};
    Picture picture = Blank();
    picture.Polygon(sail, theme::white).Outline(sail, 2.5f, sailColor);
    picture.Polyline(Picture::Curve({-28, -8}, {-14, -4}, {2, -9}), 4.5f, theme::starboard);
    return picture.Polyline(Picture::Curve({-28, -22}, {-14, -26}, {2, -21}), 4.5f, theme::port);
}

Picture Halyard() {
    // The head at 14 leaves the top 30 of the mast bare, and the arrow beside it points down.
    return Profile(14).Arrow({26, 42}, {26, 4}, 4, action);
}

Picture Twist(float twist) {
    // Twist moves only the upper part of the sail's edge: 0 puts it at x = -6 and 0.4 at -26.8,
    // while the foot stays where it is.
    const auto sail = Picture::Join(Picture::Curve({0, 44}, {-6 - 52 * twist, 26}, {-14, -6}), {{0, -6}});
    Picture picture = Transom(20);
    return picture.Polygon(sail, theme::white).Outline(sail, 2.5f, sailColor);
}

Picture Vang() {
    return Profile(44).Line({-12, -6}, {11, -17}, 4, theme::red).Arrow({-38, 22}, {-38, -2}, 4, action);
}

Picture Mooring() {
    Picture picture = Windy();
    picture.Arrow(Picture::Curve({14, -30}, {-4, -22}, {-4, -12}), 3.5f, action)
        .Circle({-4, 33}, 6, theme::Rgb(0xF0559E));
    Sailing(picture, {31, -36}, -62, 0.6f, earlier);
    // The bow comes to 7 + 26 * 0.7 = 25.2, just short of the buoy, whose lower edge is at 27. The
    // angle is -1 and not 0 so that the boom stays on the side it had on the approach at -62.
    return Sailing(picture, {-4, 7}, -1, 0.7f);
}

Picture Pontoon(float length) {
    Picture picture = Windy();
    // The box grows both ways from y = 12: a length of 0 makes it 22 high, and 1 makes it 38.
    picture.RoundedBox({-16, 12}, {11, 22 + 16 * length}, 2, timber);
    picture.Arrow(Picture::Curve({18, -30}, {0, -22}, {0, -9}), 3.5f, action);
    Sailing(picture, {33, -36}, -62, 0.55f, earlier);
    return Sailing(picture, {0, 11}, -1, 0.7f);
}

Picture Beach() {
    Picture picture = Windy();
    picture.RoundedBox({22, 38}, {56, 24}, 12, sand)
        .Arrow(Picture::Curve({-16, -26}, {16, -22}, {20, -14}), 3.5f, action);
    Sailing(picture, {-31, -30}, 70, 0.55f, earlier);
    // Positive here, because the approach at 70 carries the boom on the other side from that in
    // Mooring and Pontoon. The bow stops at 23.2, and the sand begins at 26.
    return Sailing(picture, {21, 5}, 1, 0.7f);
}

Picture Leeway() {
    // A board of only 3 barely reaches below the hull, and the red arrow points the same way as
    // the wind.
    return Transom(3).Arrow({44, 24}, {14, 24}, 3.5f, wind).Arrow({-14, -38}, {-44, -38}, 3.5f, theme::red);
}

Picture WeightForward() {
    Picture picture = Profile(44);
    AddSailor(picture, {0, -16}, 10);
    return picture.Arrow({-22, -40}, {10, -40}, 3.5f, action);
}

Picture Hiking() {
    Picture picture = Twist(0.4f);
    // The wind blows from the right and the sail falls off to the left, so the sailor leans out 62
    // degrees to the right, against it.
    AddSailor(picture, {19, -12}, 62);
    return picture.Arrow({44, 30}, {14, 30}, 3.5f, wind);
}

}  // namespace content::diagram

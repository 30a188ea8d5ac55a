/*
 * Draws the boat portraits from plain shapes, in a space whose origin is the middle of the picture
 * and whose y axis points up. Each portrait starts from the same seascape and adds its parts from
 * back to front, since later shapes cover earlier ones. Shared helpers draw hull, sail, mast and
 * wake, and they measure from one waterline so that the boats float at the same height. The
 * pictures are returned by value, so a portrait can build on another without changing it.
 */
#include "content/hud/BoatPictures.h"

#include "content/ui/Theme.h"

namespace content::portrait {

namespace {

using engine::Color, engine::Vec2;
using theme::navy, theme::white;

// Coordinates run from -46 to 46 across and from -38 to 38 upwards.
constexpr Vec2 size{92, 76};
// This is 4 below the upper edge of the sea at -22, so a hull stands with some water behind it.
constexpr float waterline = -26;
constexpr Color sky = Color::Hex(0x8CCBF2);
constexpr Color glazing = Color::Hex(0x24486E);
constexpr Color wood = Color::Hex(0x8A5A2B);

Picture Seascape() {
    Picture picture(size);
    picture.RoundedBox({0, 0}, size, 8, sky);
    // The first box rounds the lower corners to match the sky. The second covers its rounded upper
    // corners from -30 to -22, which leaves a straight horizon.
    picture.RoundedBox({0, -30}, {size.x, 16}, 8, theme::sea).RoundedBox({0, -26}, {size.x, 8}, 0, theme::sea);
    return picture;
}

/// With a raked bow, floating on the waterline.
void Hull(Picture& picture, float stern, float bow, float freeboard, Color color) {
    // The foot of the bow is set back by the freeboard, so a higher hull gets a longer overhang.
    // With a bow at 34 and a freeboard of 7, the deck is at -19 and the bow runs from (34, -17.5)
    // down to (27, -27).
    const float deck = waterline + freeboard;
    picture.Polygon({{stern, deck}, {bow, deck + 1.5f}, {bow - freeboard, waterline - 1}, {stern + 2, waterline - 1}},
                    color);
}

/// A triangle with a rounded leech.
void Sail(Picture& picture, Vec2 tack, Vec2 head, Vec2 clew, Color color) {
    // The middle of the leech is pushed aft and up. On the yacht, head (2, 33) and clew (-20, -13)
    // have their midpoint at (-9, 10), which moves to (-14, 13).
    const Vec2 roach = (head + clew) * 0.5f + Vec2(-5, 3);
    picture.Polygon(Picture::Join({tack}, Picture::Curve(head, roach, clew)), color);
}

// `mastTop` and `hoist` are heights in the picture, while `boom` is a length measured aft from the
// mast. The spars are drawn after the sail and stay visible along its edges.
void Mainsail(Picture& picture, Vec2 foot, float mastTop, float hoist, float boom, Color color) {
    Sail(picture, foot + Vec2(-1, 5), {foot.x - 1, hoist}, foot + Vec2(-boom, 5), color);
    picture.Line(foot, {foot.x, mastTop}, 1.4f, navy).Line(foot + Vec2(0, 4), foot + Vec2(-boom, 4), 1.2f, navy);
}

// Both lines end at fixed points near the left edge, so a stern further forward gets a longer
// wake.
void Wake(Picture& picture, float stern) {
    picture.Line({stern - 2, waterline}, {-42, waterline}, 2, white)
        .Line({stern - 5, waterline + 3}, {-40, waterline + 5}, 1.5f, white);
}

// The common base of the three yacht portraits, which add their own details on top.
Picture Yacht() {
    Picture picture = Seascape();
    picture.Polygon({{5, 29}, {31, -17}, {7, -15}}, white);
    Mainsail(picture, {3, -18}, 34, 33, 23, white);
    picture.RoundedBox({2, -18}, {24, 5}, 2, white);
    Hull(picture, -34, 34, 7, navy);
    return picture;
}

}  // namespace

Picture Walker() {
    Picture picture = Seascape();
    picture.Polyline({{-8, waterline}, {-3, -16}, {0, -6}, {6, -15}, {8, waterline}}, 4, navy);
    picture.Polyline({{-10, -5}, {-6, 4}, {1, 8}, {6, 2}, {12, -1}}, 3, theme::orangeMid);
    // The body comes after the limbs and covers their joints at hip and shoulder.
    picture.Line({0, -5}, {1, 8}, 7, theme::orangeMid).Circle({2, 17}, 4.5f, Color::Hex(0xF2C9A0));
    return picture;
}

Picture Dinghy(bool reefed) {
    Picture picture = Seascape();
    // Reefing lowers the sail's head from 31 to 18 and shortens the boom, but the mast stays at 32
    // and shows bare above the sail. The coloured band moves down with the cloth.
    Mainsail(picture, {11, -21}, 32, reefed ? 18.0f : 31.0f, reefed ? 24.0f : 30.0f, white);
    const float band = reefed ? 4.0f : 12.0f;
    picture.Polygon({{10, band}, {10, band + 5}, {-3, band + 5}, {-7, band}}, theme::orangeMid);
    Hull(picture, -24, 25, 5, theme::blueBright);
    return picture;
}

Picture Rib() {
    Picture picture = Seascape();
    picture.Polygon({{-4, -18}, {8, -18}, {3, -6}, {-2, -6}}, white).Line({3, -6}, {0, -1}, 1.5f, glazing);
    picture.RoundedBox({-26, -15}, {8, 12}, 3, navy);
    Hull(picture, -22, 28, 5, white);
    picture.Polyline({{-21, -20}, {14, -19}, {28, -15}}, 6, theme::orangeMid);
    Wake(picture, -24);
    return picture;
}

Picture YachtWithWheel() {
    Picture picture = Yacht();
    // The post ends at -19, which is the yacht's deck: waterline -26 plus freeboard 7.
    picture.Ring({-27, -13}, 4, 1.4f, wood).Line({-27, -13}, {-27, -19}, 1.4f, wood);
    return picture;
}

Picture YachtWithTiller() {
    Picture picture = Yacht();
    picture.Polyline({{-35, -26}, {-35, -16}, {-23, -14}}, 1.8f, wood);
    return picture;
}

Picture YachtWithForces() {
    Picture picture = Yacht();
    picture.Arrow({-5, 2}, {-26, 12}, 2, theme::orangeMid).Arrow({13, -4}, {33, 6}, 2, theme::greenMid);
    return picture;
}

Picture SuperYacht() {
    constexpr Color carbon = Color::Hex(0x3A4654);
    Picture picture = Seascape();
    picture.Polygon({{4, 34}, {40, -18}, {6, -17}}, white);
    Mainsail(picture, {2, -20}, 36, 35, 31, white);
    Hull(picture, -42, 43, 6, carbon);
    return picture;
}

Picture Catamaran() {
    Picture picture = Seascape();
    // The far hull is drawn first and stands higher, with its deck at -17. It therefore shows
    // above the near hull, which comes last with its deck at about -22.
    Hull(picture, -22, 38, 9, Color::Hex(0xA82C30));
    picture.Polygon({{3, -12}, {3, 34}, {-8, 33}, {-24, -12}}, white).Line({4, -18}, {4, 35}, 1.4f, navy);
    picture.RoundedBox({0, -16}, {34, 3}, 1.5f, glazing);
    picture.Polygon({{-34, -22}, {28, -21}, {27, -30}, {-30, -30}}, theme::red)
        .Line({-31, -25}, {26, -25}, 1.4f, white);
    return picture;
}

Picture Ship() {
    constexpr Color cargo[] = {theme::red, theme::yellowMid, theme::greenMid, theme::blueBright, theme::orangeMid};
    Picture picture = Seascape();
    for (int box = 0; box < 13; ++box) {
        const int column = box % 5;
        const int tier = box / 5;
        // Thirteen boxes make tiers of five, five and three. Without the shift by tier, each
        // column would have a single colour. Box 12 is in column 2 of tier 2, at (6, 0), and takes
        // colour (12 + 4) % 5 = 1.
        picture.RoundedBox(Vec2(-16 + 11 * column, -12 + 6 * tier), {10, 5}, 0.5f, cargo[(box + 2 * tier) % 5]);
    }
    picture.RoundedBox({-31, -3}, {12, 26}, 1, white)
        .Line({-35, 6}, {-27, 6}, 2, glazing)
        .Line({-33, 10}, {-33, 15}, 3, navy);
    // Drawn last to cover the foot of the bridge, which reaches 1 below the deck at -15.
    Hull(picture, -41, 43, 11, navy);
    return picture;
}

Picture SpeedMachine() {
    Picture picture = Seascape();
    picture.Polygon({{-8, -20}, {10, -18}, {0, -13}, {-6, -13}}, glazing).Line({-14, -20}, {-19, 6}, 1, navy);
    picture.Polygon({{-18, -19}, {32, -16}, {12, -25}, {-17, -27}}, theme::red)
        .Circle({-19, 6}, 1.8f, theme::yellowBright);
    Wake(picture, -17);
    return picture;
}

Picture PowerCruiser() {
    Picture picture = Seascape();
    picture.Polygon({{-26, -17}, {22, -16}, {8, -5}, {-22, -5}}, white)
        .Polygon({{-18, -5}, {2, -5}, {-4, 2}, {-20, 3}}, white);
    picture.Polygon({{-19, -12}, {14, -12}, {8, -8}, {-18, -8}}, glazing).Line({-14, 3}, {-17, 10}, 1.5f, navy);
    Hull(picture, -34, 39, 10, white);
    // Lies on the hull, so it has to follow it.
    picture.Line({-31, -23}, {29, -23}, 1.6f, navy);
    return picture;
}

Picture Helicopter() {
    Picture picture = Seascape();
    picture.Polygon({{-4, 9}, {-34, 9}, {-34, 6}, {-4, 0}}, theme::red).Ring({-35, 9}, 5, 1, navy);
    picture.Line({4, 12}, {4, 19}, 2, navy).Line({-26, 19}, {36, 19}, 1.6f, navy);
    picture.Polyline({{-6, -11}, {19, -11}, {22, -9}}, 1.6f, navy)
        .Line({0, -4}, {-1, -11}, 1.2f, navy)
        .Line({12, -4}, {13, -11}, 1.2f, navy);
    // The cabin comes after the tail, the rotor mast and the skid struts because it hides their
    // inner ends.
    picture.RoundedBox({7, 4}, {32, 19}, 9, theme::yellowBright).Wedge({13, 4}, 8.5f, 0, 100, glazing);
    return picture;
}

}  // namespace content::portrait

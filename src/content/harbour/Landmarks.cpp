// What sailors steer for: the bridge, the lighthouse and the port's cranes.

#include "content/harbour/Chart.h"
#include "content/harbour/Props.h"
#include "content/harbour/Scenery.h"

namespace content {
namespace {

using engine::MeshBuilder;

constexpr Color signalRed = Color::Hex(0xE2543E);
constexpr Color whitewash = Color::Hex(0xFFFDF6);
constexpr Color stone = Color::Hex(0xE3D5BA);
constexpr Color slate = Color::Hex(0x4A5868);

// The bridge runs along z.
constexpr float halfSpan = 142;
constexpr float halfWidth = 11;
constexpr float deckHeight = 30;
constexpr float levelRoad = 170;
constexpr float wholeRoad = 400;

// Both chords are parabolas: `along` runs from -1 to 1, and its square blends from the crown at
// mid-span to the foot at either end. At bay 4 it is -0.5, so the lower chord is at 70 - 0.25 * 67
// = 53.25, with z at -71.
void AddArch(MeshBuilder& builder) {
    constexpr int bays = 16;
    const auto chord = [](int bay, float foot, float crown) {
        const float along = 2.0f * static_cast<float>(bay) / bays - 1;
        return Vec3{halfWidth, Lerp(crown, foot, along * along), along * halfSpan};
    };
    std::vector<Vec3> lower, upper;
    for (int bay = 0; bay <= bays; ++bay) {
        lower.push_back(chord(bay, 3, 70));
        upper.push_back(chord(bay, 36, 80));
    }
    const auto strut = [&](Vec3 from, Vec3 to, float radius) { builder.Taper(from, to, radius, radius, 3, false); };
    builder.Paint(signalRed).Mirrored([&] {
        builder.Tube(lower, 2.1f).Tube(upper, 1.6f);
        for (int bay = 0; bay < bays; ++bay) {
            // The diagonals change over at mid-span, so that the two halves match: bay 0 joins
            // upper 0 to lower 1, and bay 15 joins upper 16 to lower 15.
            const bool climbing = bay < bays / 2;
            strut(upper[climbing ? bay : bay + 1], lower[climbing ? bay + 1 : bay], 0.8f);
            // Where the lower chord is above the deck, the upright carries on down as a hanger. At
            // bay 2 the chord is at 32.3, so the upright starts at 30; at bay 1 it starts from the
            // chord, at 18.7.
            if (bay > 0) strut({halfWidth, std::min(lower[bay].y, deckHeight), lower[bay].z}, upper[bay], 0.7f);
        }
    });
    // These reach from one arch to the other, so they stay outside Mirrored, which would lay each
    // of them twice.
    for (int bay = 2; bay < bays; bay += 2) strut(upper[bay], upper[bay] * Vec3{-1, 1, 1}, 0.9f);
}

// Level over the water, and down to the ground at either end.
float RoadHeight(float z) {
    return Lerp(deckHeight, 4.0f, engine::InverseLerp(levelRoad, wholeRoad, std::abs(z)));
}

void AddRoadway(MeshBuilder& builder) {
    constexpr float side = halfWidth + 2;
    std::vector<std::vector<Vec3>> sections;
    // The road is straight between these four sections. Their corners begin with the top edge, so
    // face 0 is the surface that gets the slate.
    for (const float z : {-wholeRoad, -levelRoad, levelRoad, wholeRoad}) {
        const float top = RoadHeight(z) + 1.5f, bottom = top - 3;
        sections.push_back({{-side, top, z}, {side, top, z}, {side, bottom, z}, {-side, bottom, z}});
    }
    builder.Loft(sections, {.caps = false, .paint = [](int, int face) { return face == 0 ? slate : whitewash; }});
}

void AddBridge(MeshBuilder& builder) {
    AddArch(builder);
    AddRoadway(builder);
    builder.Paint(stone);
    for (const float end : {-1.0f, 1.0f}) {
        // The pier stands 9 beyond the foot of the arch. Its parts stack without gaps: -3 + 31 =
        // 28, then 28 + 25 = 53. BuildBridge repeats this z and the 46 by 26 base for its zones,
        // so change them together.
        const float z = end * (halfSpan + 9);
        builder.TaperedBox({0, -3, z}, {46, 26}, {40, 20}, deckHeight + 1);
        builder.Mirrored([&] {
            builder.TaperedBox({15, deckHeight - 2, z}, {10, 18}, {8, 14}, 25);
            builder.TaperedBox({15, deckHeight + 23, z}, {10, 16}, {4, 8}, 4);
        });
        // These stand at 200, 245, 290 and 335. Each is as tall as RoadHeight, so it ends inside
        // the slab, whose underside is 1.5 lower.
        for (float out = 200; out < 350; out += 45)
            builder.TaperedBox({0, 0, end * out}, {22, 7}, {20, 5}, RoadHeight(out));
    }
}

void AddLighthouse(MeshBuilder& builder) {
    constexpr int sides = 10;
    constexpr int bands = 5;
    constexpr float top = 30;
    const auto level = [](float height) { return Vec3{0, height, 0}; };
    builder.Paint(stone).Cylinder(level(-12), level(1.5f), 7.5f, sides).Smooth();
    for (int band = 0; band < bands; ++band) {
        // The bands take their radii from one straight taper, so their rims meet: band 1 goes from
        // height 6 to 12 and narrows from 5.0 to 4.6.
        const float low = static_cast<float>(band) / bands, high = static_cast<float>(band + 1) / bands;
        builder.Paint(band % 2 == 0 ? whitewash : signalRed);
        builder.Taper(level(low * top), level(high * top), Lerp(5.4f, 3.4f, low), Lerp(5.4f, 3.4f, high), sides, false);
    }
    builder.Paint(slate).Taper(level(top), level(top + 1.4f), 3.6f, 5.2f, sides);
    builder.Paint(Color::Hex(0xFFF0A0)).Taper(level(top + 1.4f), level(top + 5.5f), 2.7f, 2.7f, sides, false);
    builder.Paint(signalRed).Cone(level(top + 5.5f), level(top + 9.5f), 3.7f, sides).Flat();
    Dice dice(8);
    AddHouse(builder, {6, 1, -19}, -70, dice);
}

// Its jib reaches out along +z.
void AddCrane(MeshBuilder& builder) {
    builder.Paint(Color::Hex(0xF2B234)).Mirrored([&] {
        for (const float z : {-4.0f, -20.0f}) AddBeam(builder, {8, 0, z}, {8, 38, z}, 1.8f);
        AddBeam(builder, {8, 14, -4}, {8, 36, -20}, 1.1f);
        AddBeam(builder, {8, 38, -4}, {0, 58, -8}, 1.2f);
    });
    builder.Box({0, 38, -12}, {18, 2.4f, 18}).Paint(whitewash).Box({0, 40, 2}, {5, 2.6f, 76});
    builder.Box({0, 44, -26}, {9, 6, 12});
    for (const float z : {34.0f, -32.0f}) AddBeam(builder, {0, 58, -8}, {0, 41, z}, 0.7f);
}

void AddPort(MeshBuilder& builder) {
    constexpr Color containerColors[] = {signalRed, Color::Hex(0x2F78C4), Color::Hex(0x35A06E), Color::Hex(0xF2B234),
                                         whitewash};
    for (const float x : {-52.0f, -8.0f, 48.0f}) {
        builder.Push({x, 2.6f, 0});
        AddCrane(builder);
        builder.Pop();
    }
    Dice dice(21);
    for (float x = -125; x < 130; x += 15) {
        // Each level, the first included, needs its own lucky roll, so a stack has no gaps and may
        // be empty. The levels are 2.6, 6, 9.4 and 12.8, which makes four the limit. Rolls and
        // colours share the dice, so one more draw here changes the stacks that follow.
        for (float y = 2.6f; y < 13 && dice.Chance(0.72f); y += 3.4f) {
            builder.Paint(dice.Pick(containerColors)).TaperedBox({x, y, -32}, {13.5f, 9}, {13.5f, 9}, 3.4f);
        }
    }
    for (const float x : {-80.0f, 0.0f, 80.0f}) {
        builder.Paint(Color::Hex(0xDDE3E8)).TaperedBox({x, 0, -78}, {62, 34}, {62, 34}, 17);
        builder.Paint(Color::Hex(0x6C93B4)).TaperedBox({x, 17, -78}, {64, 36}, {64, 0}, 6);
    }
}

}  // namespace

void BuildBridge(GameObject& parent) {
    GameObject& bridge = AddScenery(parent, "Bridge", chart::bridge, engine::SharedMesh("Bridge", AddBridge)).Object();
    for (const float end : {-1.0f, 1.0f}) AddZone(bridge, "hardObject", {0, 0, end * (halfSpan + 9)}, {46, 26});
}

void BuildLighthouse(GameObject& parent) {
    // The plinth goes down 12 from here, to a height of 10, so the tower stays rooted where the
    // cliff falls away.
    constexpr float clifftop = 22;
    AddScenery(parent, "Lighthouse", chart::lighthouse + Vec3{0, clifftop, 0},
               engine::SharedMesh("Lighthouse", AddLighthouse));
}

void BuildPort(GameObject& parent) {
    AddScenery(parent, "Port", chart::port, engine::SharedMesh("Port", AddPort));
}

}  // namespace content

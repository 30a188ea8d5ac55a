/*
 * Fits out the powered craft and the raft by writing painted shapes into a MeshBuilder, in the
 * boat's own space with the waterline at y = 0 and the bow towards +z. Craft that need a deck call
 * LayDeck first, then place their fittings on it, largely at fixed coordinates. Paint, Smooth and
 * Flat last until the next such call, so moving a line can recolour or reshade the shapes after
 * it. High detail adds small parts or more sides, and some functions return early at low detail.
 */
#include "content/boats/hulls/FitOut.h"

namespace content {
namespace {

/// A screen that wraps round the helm, `width` across at its foot.
void AddWindscreen(MeshBuilder& b, Vec3 foot, float width, float height) {
    const std::vector<Vec2> plan{{-0.5f, -0.35f}, {-0.4f, -0.05f}, {0, 0.06f}, {0.4f, -0.05f}, {0.5f, -0.35f}};
    std::vector<Vec3> top;
    top.reserve(plan.size());
    // The top edge is nine tenths as wide and leans aft by 0.7 of the height: a screen 0.55 high
    // has its top 0.385 behind its foot. It keeps one point for each point of the plan, so the
    // panes below can share an index.
    for (const Vec2 point : plan)
        top.push_back(foot + Vec3{point.x * width * 0.9f, height, point.y * width - height * 0.7f});
    b.Paint(Mix(paint::glass, paint::blue, 0.4f));
    for (std::size_t i = 1; i < plan.size(); ++i) {
        const Vec3 left = foot + Vec3{plan[i - 1].x, 0, plan[i - 1].y} * width;
        const Vec3 right = foot + Vec3{plan[i].x, 0, plan[i].y} * width;
        // The same four corners in opposite order give each pane a face on both sides, so it shows
        // from the helm as well as from ahead.
        b.Quad(left, top[i - 1], top[i], right).Quad(right, top[i], top[i - 1], left);
    }
    b.Paint(paint::alloy).Tube(top, height * 0.05f, 3);
}

void StackContainers(MeshBuilder& b, Detail detail) {
    constexpr Color liveries[] = {Color::Hex(0xC8452F), Color::Hex(0x2C76B8), Color::Hex(0xE8A72E),
                                  Color::Hex(0x3C9368), Color::Hex(0xDDE1E4), Color::Hex(0x8B4A3A)};
    constexpr float deck = 5.2f;
    constexpr float tier = 2.1f;
    const int columns = detail == Detail::High ? 6 : 3;
    const float width = 18.0f / static_cast<float>(columns);
    // The fixed seed gives the same stacks each time. Each draw shifts those after it, so a change
    // to the rows or columns rearranges the rest, and the two detail levels differ in their
    // stacks.
    engine::RandomStream random(7);
    for (const float z : {-64.0f, -20.0f, -9.0f, 2.0f, 13.0f, 24.0f}) {
        for (int column = 0; column < columns; ++column) {
            const float x = (static_cast<float>(column) + 0.5f) * width - 9;
            const Vec2 size{width - 0.2f, 10};
            // The height is drawn once per column, before the colours. The index into liveries
            // relies on Range leaving out its upper bound, which makes one to three tiers here.
            for (int level = 0, levels = random.Range(1, 4); level < levels; ++level) {
                b.Paint(liveries[random.Range(0, static_cast<int>(std::size(liveries)))]);
                b.TaperedBox({x, deck + tier * static_cast<float>(level), z}, size, size, tier);
            }
        }
    }
}

/// A console ahead of the helm, and a landing circle behind.
void FitOutBridgeDeck(MeshBuilder& b, float deck) {
    b.Paint(paint::nonSlip).TaperedBox({0, deck, -30}, {7, 1.2f}, {7, 0.8f}, 1);
    for (const float x : {-2.3f, 0.0f, 2.3f}) b.Paint(paint::glass).Rectangle({x, deck + 1.05f, -30}, {1.8f, 0.6f});
    // Lifted 0.06 so that the markings don't lie in the plane of the deck. The crossbar ends at x
    // = 1, just where the uprights, 0.6 wide about 1.3, begin, so together they form an H.
    const Vec3 pad{0, deck + 0.06f, -41};
    b.Paint(paint::yellow).Ring(pad, 4.6f, 5.1f, 20).Paint(paint::gelcoat).Rectangle(pad, {2, 0.6f});
    for (const float x : {-1.3f, 1.3f}) b.Rectangle(pad + Vec3{x, 0, 0}, {0.6f, 4.4f});
}

}  // namespace

void FitOutRaft(MeshBuilder& b, const BoatDesign& design, Detail detail) {
    constexpr float width = 3.2f;
    constexpr float aft = -2.2f;
    constexpr float fore = 2.6f;
    const int planks = detail == Detail::High ? 12 : 3;
    const float pitch = (fore - aft) / static_cast<float>(planks);
    for (int i = 0; i < planks; ++i) {
        // Half a plank's thickness below crew.height, which puts the upper face exactly at that
        // height.
        const Vec3 centre{0, design.crew.height - 0.04f, aft + pitch * (static_cast<float>(i) + 0.5f)};
        b.Paint(Mix(paint::teak, paint::canvas, i % 2 == 0 ? 0.1f : 0.25f)).Box(centre, {width, 0.08f, pitch - 0.03f});
    }
    b.Paint(paint::blue).Smooth().Mirrored([&] { b.Cylinder({1.3f, -0.08f, aft}, {1.3f, -0.08f, fore}, 0.26f, 6); });
}

void FitOutRib(MeshBuilder& b, const BoatDesign& design, Detail detail) {
    constexpr float tubeRadius = 0.25f;
    const HullShape& hull = design.hull;
    const int sides = detail == Detail::High ? 8 : 5;
    LayDeck(b, hull, Detail::Low, paint::nonSlip, &*design.cockpit);

    std::vector<Vec3> tube;
    for (const float z : {-1.9f, 0.2f, 1.2f, 1.9f, 2.4f}) tube.push_back(hull.Gunwale(z));
    // Copied before the bow point goes in, so that the way back along the port side doesn't repeat
    // it. The result is one tube of 5 + 1 + 5 points, which needs no Mirrored.
    const std::vector<Vec3> starboard = tube;
    tube.emplace_back(0, hull.bowHeight, hull.bow - 0.08f);
    for (auto at = starboard.rbegin(); at != starboard.rend(); ++at) tube.emplace_back(-at->x, at->y, at->z);
    b.Paint(paint::orange).Smooth().Tube(tube, tubeRadius, sides);
    b.Mirrored([&] { b.Paint(paint::carbon).Taper(tube[0], tube[0] - Vec3{0, 0, 0.45f}, tubeRadius, 0.07f, sides); });

    b.Flat().Paint(paint::gelcoat).TaperedBox({0, 0.16f, 0.45f}, {0.62f, 0.7f}, {0.56f, 0.45f}, 0.85f);
    b.Paint(paint::carbon).TaperedBox({0, 0.16f, -1.0f}, {0.42f, 0.75f}, {0.38f, 0.7f}, 0.55f);
    if (detail == Detail::Low) return;
    AddWindscreen(b, {0, 1.0f, 0.68f}, 0.58f, 0.28f);
    b.Paint(paint::carbon).Push({0, 1.0f, 0.15f}, {-60, 0, 0}).Torus({0, 0, 0}, 0.16f, 0.022f, 10, 3).Pop();
}

void FitOutShip(MeshBuilder& b, const BoatDesign& design, Detail detail) {
    LayDeck(b, design.hull, detail, Color::Hex(0x8A4B3D));
    StackContainers(b, detail);

    // The accommodation block, whose roof is the bridge deck that the sailor walks on.
    const float bridge = design.crew.height;
    // Ends at bridge - 0.3, the underside of the roof slab, whose upper face is then exactly at
    // bridge. The crew height therefore has to exceed 5.3.
    b.Paint(paint::gelcoat).TaperedBox({0, 5, -42}, {17, 26}, {17, 26}, bridge - 5.3f);
    b.Paint(paint::glass);
    for (const float y : {7.2f, 9.5f}) b.Box({0, y, -42}, {17.1f, 0.7f, 26.1f});
    b.Paint(Color::Hex(0x4E8F6B)).Box({0, bridge - 0.15f, -42}, {21, 0.3f, 27});
    b.Paint(paint::gelcoat).Box({0, bridge + 0.45f, -28.6f}, {21, 0.9f, 0.2f});
    FitOutBridgeDeck(b, bridge);
    b.Mirrored([&] {
        b.Paint(paint::gelcoat).Box({10.4f, bridge + 0.45f, -42}, {0.2f, 0.9f, 27});
        b.Paint(paint::red).TaperedBox({5.5f, bridge, -52}, {3, 4.5f}, {2.6f, 3.6f}, 4, {0, -0.4f});
        // The funnel's top is 4 above and 0.4 aft of its base and measures 2.6 by 3.6. The cap
        // starts from those same values, so change both together.
        b.Paint(paint::carbon).TaperedBox({5.5f, bridge + 4, -52.4f}, {2.6f, 3.6f}, {2.4f, 3.2f}, 0.9f);
        b.Paint(paint::orange).Smooth().Ellipsoid({9.4f, 7.6f, -44}, {1, 1, 3}, 6, 3).Flat();  // lifeboat
    });
    b.Paint(paint::gelcoat).Taper({0, 6.5f, 48}, {0, 16, 48}, 0.4f, 0.15f, 5);
}

void FitOutSpeedMachine(MeshBuilder& b, const BoatDesign& design, Detail detail) {
    LayDeck(b, design.hull, Detail::Low, paint::red);
    const int sides = detail == Detail::High ? 8 : 5;
    b.Smooth().Paint(paint::glass).Ellipsoid({0, 0.28f, 0.3f}, {0.2f, 0.17f, 0.55f}, sides, 4);
    b.Paint(paint::yellow).Ellipsoid({0, 0.28f, -0.5f}, {0.22f, 0.2f, 0.65f}, sides, 4);
    b.Mirrored([&] {
        b.Smooth().Paint(paint::yellow).Ellipsoid({0.72f, 0.08f, 0.65f}, {0.18f, 0.13f, 0.95f}, sides, 4);  // sponson
        b.Flat().Paint(paint::red).Box({0.45f, 0.16f, 0.55f}, {0.5f, 0.05f, 0.7f});
        b.Extrude({{0.36f, 0.22f, -0.75f}, {0.36f, 0.75f, -1.15f}, {0.36f, 0.75f, -1.4f}, {0.36f, 0.22f, -1.28f}},
                  {0.03f, 0, 0});
    });
    // Lies across the tips of the two fins, which end at y = 0.75, and covers their upper edges
    // from z = -1.15 to -1.4.
    b.Paint(paint::gelcoat).Box({0, 0.75f, -1.28f}, {1.1f, 0.03f, 0.32f});
    b.Paint(paint::carbon).Tube({{0.1f, 0.4f, -0.3f}, {0.1f, 1.4f, -0.5f}}, 0.008f, 3);  // aerial
}

void FitOutPowerCruiser(MeshBuilder& b, const BoatDesign& design, Detail detail) {
    const HullShape& hull = design.hull;
    LayDeck(b, hull, detail, paint::gelcoat, &*design.cockpit);
    AddCabin(b, {0, 1.08f, 3.4f}, {2.4f, 4.4f}, 0.62f);
    AddWindscreen(b, {0, 1.55f, 1.9f}, 2.6f, 0.55f);
    b.Paint(paint::teak).Box({0, 0.25f, hull.stern - 0.35f}, {2.7f, 0.08f, 0.8f});  // bathing platform
    if (detail == Detail::Low) return;

    AddGuardRail(b, hull, 1.5f, 0.5f, 6);
    b.Paint(paint::carbon).Box({0, 1.35f, 1.15f}, {2.2f, 0.35f, 0.3f});
    b.Paint(paint::navy).Box({0, 0.65f, -2.25f}, {2.3f, 0.4f, 0.6f}).Box({0, 0.95f, -2.5f}, {2.3f, 0.4f, 0.15f});
    b.Mirrored([&] {
        std::vector<Vec3> stripe;
        for (const float z : {-2.9f, -1.0f, 1.0f, 3.0f, 4.5f})
            stripe.push_back(hull.Gunwale(z, 0.04f) - Vec3{0, 0.25f, 0});
        b.Paint(paint::navy).Tube(stripe, 0.07f, 4);
        // Still navy from the stripe. It is as high as the aft bench and ends at z = -1.95, where
        // that bench begins, so the three seats join into a U.
        b.Box({0.95f, 0.65f, -1.3f}, {0.55f, 0.4f, 1.3f});
    });
}

void FitOutHelicopter(MeshBuilder& b, const BoatDesign& /*design*/, Detail detail) {
    const int sides = detail == Detail::High ? 10 : 6;
    b.Smooth().Paint(paint::yellow).Ellipsoid({0, 1.5f, 0.1f}, {0.55f, 0.55f, 1.0f}, sides, 6);
    // Reaches z = 1.22 where the body ends at 1.1, but is narrower and lower, so the glass comes
    // through the body only towards the nose.
    b.Paint(paint::glass).Ellipsoid({0, 1.58f, 0.6f}, {0.47f, 0.42f, 0.62f}, sides, 5);
    b.Paint(paint::red).Taper({0, 1.62f, -0.6f}, {0, 1.78f, -2.4f}, 0.22f, 0.07f, 6);
    b.Ellipsoid({0, 2.0f, -0.1f}, {0.26f, 0.2f, 0.55f}, 6, 3).Flat();
    b.Paint(paint::yellow)
        .Extrude({{-0.02f, 1.7f, -2.1f}, {-0.02f, 2.3f, -2.45f}, {-0.02f, 2.3f, -2.62f}, {-0.02f, 1.5f, -2.5f}},
                 {0.04f, 0, 0});
    b.Box({0, 1.75f, -1.9f}, {0.9f, 0.03f, 0.2f});
    b.Paint(paint::carbon).Mirrored([&] {
        b.Tube({{0.6f, 0.72f, -0.7f}, {0.6f, 0.72f, 0.8f}, {0.6f, 0.85f, 1.05f}}, 0.035f);  // skid
        for (const float z : {-0.35f, 0.5f}) b.Tube({{0.6f, 0.72f, z}, {0.35f, 1.15f, z}}, 0.03f, 3);
    });
}

}  // namespace content

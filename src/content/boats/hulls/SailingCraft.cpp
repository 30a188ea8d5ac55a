/*
 * Fits out the sailing hulls by laying the deck and then adding cabin, keel, winches and other
 * fittings to the same MeshBuilder. Many fittings take their place from Gunwale or DeckHeightAt,
 * so they follow the hull's lines when these change. The cockpit or rig of a design is
 * dereferenced without a test, so each design must have those that its function uses. Low detail
 * stops after the large shapes.
 */
#include "content/boats/hulls/FitOut.h"

namespace content {
namespace {

void AddWinch(MeshBuilder& b, Vec3 base, float size) {
    // The profile reads as radius and height: a foot, a narrower waist, a wider drum, and a last
    // point at radius 0 that closes the top.
    b.Paint(paint::carbon)
        .Smooth()
        .Lathe(base, {{size, 0}, {size * 0.6f, size * 0.8f}, {size * 0.8f, size * 1.5f}, {0, size * 1.5f}}, 6)
        .Flat();
}

/// A fin with a bulb, hanging from the hull at `z`.
void AddKeel(MeshBuilder& b, float z, float chord, float depth) {
    // The fin is extruded from x = -thickness / 2 by the full thickness, which centres it. Its
    // root is at the waterline, inside the hull, so no gap shows where they meet.
    const float thickness = chord * 0.1f;
    b.Paint(paint::rubber)
        .Extrude({{-thickness / 2, 0, z + chord * 0.6f},
                  {-thickness / 2, -depth, z + chord * 0.3f},
                  {-thickness / 2, -depth, z - chord * 0.4f},
                  {-thickness / 2, 0, z - chord * 0.5f}},
                 {thickness, 0, 0});
    b.Smooth().Ellipsoid({0, -depth, z - chord * 0.1f}, {chord * 0.17f, chord * 0.14f, chord * 0.75f}, 6, 4).Flat();
}

void AddHatch(MeshBuilder& b, const HullShape& hull, float z, float size) {
    // On the centreline the deck is taken to stand 7% of the half-width above DeckHeightAt. The
    // box is sunk 0.03 into it, which leaves 0.05 of its 0.08 showing.
    const float top = hull.DeckHeightAt(z) + hull.HalfWidthAt(z) * 0.07f;
    b.Paint(paint::glass).TaperedBox({0, top - 0.03f, z}, {size, size}, {size * 0.9f, size * 0.9f}, 0.08f);
}

}  // namespace

void AddCabin(MeshBuilder& b, Vec3 base, Vec2 size, float height) {
    struct Storey {
        float share;
        Color color;
    };
    constexpr Storey storeys[] = {{0.35f, paint::gelcoat}, {0.42f, paint::glass}, {0.23f, paint::gelcoat}};
    for (const Storey& storey : storeys) {
        const float rise = height * storey.share;
        // Each storey starts from the top of the one before, and the shares add up to 1. With a
        // height of 0.5 and a size of 1.7 by 3.2, the first rises 0.175, shrinks to 1.595 by 2.815
        // and shifts 0.1575 aft. The front thus leans back 0.35 while the rear moves only 0.035.
        // The length must exceed 2.2 times the height, or the roof turns inside out.
        const Vec2 top = size - Vec2{rise * 0.6f, rise * 2.2f};
        const float setBack = -rise * 0.9f;
        b.Paint(storey.color).TaperedBox(base, size, top, rise, {0, setBack});
        base += Vec3{0, rise, setBack};
        size = top;
    }
}

void FitOutDinghy(MeshBuilder& b, const BoatDesign& design, Detail detail) {
    const HullShape& hull = design.hull;
    const float floor = design.cockpit->floor;
    LayDeck(b, hull, detail, paint::gelcoat, &*design.cockpit);
    if (detail == Detail::Low) return;

    b.Paint(paint::gelcoat).TaperedBox({0, floor, 0.5f}, {0.24f, 0.9f}, {0.14f, 0.8f}, 0.24f);  // centreboard case
    b.Paint(paint::carbon).Cylinder({0, 0.5f, design.rig->mastFoot.z}, {0, 0.57f, design.rig->mastFoot.z}, 0.09f);
    b.Mirrored([&] {
        b.Paint(paint::carbon)
            .Strip({{0.2f, floor + 0.02f, -1.7f}, {0.24f, floor + 0.1f, -0.8f}, {0.2f, floor + 0.02f, 0.1f}}, 0.07f);
        std::vector<Vec3> pad;
        for (const float z : {-1.5f, -0.9f, -0.3f, 0.3f, 0.8f})
            pad.push_back(hull.Gunwale(z, 0.19f) + Vec3{0, 0.045f, 0});
        b.Paint(paint::blue).Strip(pad, 0.15f);
    });
    b.Paint(paint::blue)
        .Polygon({{0, 0.605f, 2.4f}, {0.27f, 0.57f, 1.65f}, {0, 0.58f, 1.85f}, {-0.27f, 0.57f, 1.65f}}, engine::axisUp);
}

void FitOutYacht(MeshBuilder& b, const BoatDesign& design, Detail detail) {
    const HullShape& hull = design.hull;
    LayDeck(b, hull, detail, paint::gelcoat, &*design.cockpit);
    AddCabin(b, {0, 0.84f, 1.1f}, {1.7f, 3.2f}, 0.5f);
    if (detail == Detail::Low) return;

    AddKeel(b, 0.6f, 1.2f, 1.7f);
    AddGuardRail(b, hull, -3.55f, 0.5f, 7);
    AddHatch(b, hull, 3.2f, 0.45f);
    b.Paint(paint::varnish).Box({0, 0.85f, -0.5f}, {0.55f, 0.8f, 0.06f});  // washboards
    b.Mirrored([&] {
        // The same inset of 0.36 as the teak, but forward of its end at z = -1.4, so the winch
        // stands clear of it.
        AddWinch(b, hull.Gunwale(-1.0f, 0.36f) + Vec3{0, 0.05f, 0}, 0.11f);
        b.Paint(paint::teak)
            .Strip({hull.Gunwale(-3.2f, 0.36f) + Vec3{0, 0.075f, 0}, hull.Gunwale(-1.4f, 0.36f) + Vec3{0, 0.085f, 0}},
                   0.3f);
    });
}

void FitOutSuperYacht(MeshBuilder& b, const BoatDesign& design, Detail detail) {
    const HullShape& hull = design.hull;
    LayDeck(b, hull, detail, paint::teak, &*design.cockpit);
    AddCabin(b, {0, 1.15f, 4.6f}, {3.2f, 6.2f}, 0.65f);
    if (detail == Detail::Low) return;

    AddKeel(b, 3, 2.6f, 4);
    AddGuardRail(b, hull, -9.7f, 0.7f, 11);
    for (const float z : {9.0f, 11.0f}) AddHatch(b, hull, z, 0.7f);
    b.Mirrored([&] {
        for (const float z : {-3.0f, 0.6f}) AddWinch(b, hull.Gunwale(z, 0.7f) + Vec3{0, 0.08f, 0}, 0.22f);
        b.Paint(paint::navy).Box({1.3f, 0.62f, -3.4f}, {0.6f, 0.34f, 3.4f});  // cushions
    });
}

void FitOutCatamaran(MeshBuilder& b, const BoatDesign& design, Detail detail) {
    const float offset = design.hullSpacing / 2;
    const float mastZ = design.rig->mastFoot.z;
    b.Mirrored([&] {
        // Shifts one hull to starboard, and Mirrored supplies the other. The beams below span both
        // hulls, so they are drawn once, outside it.
        b.Push({offset, 0, 0});
        LayDeck(b, design.hull, Detail::Low, paint::gelcoat);
        if (detail == Detail::High) b.Paint(paint::carbon).Box({0, 0.1f, 1.2f}, {0.07f, 2.6f, 0.5f});  // daggerboard
        b.Pop();
    });
    b.Paint(paint::carbon).Smooth();
    for (const float z : {-4.0f, mastZ}) b.Cylinder({-offset, 0.75f, z}, {offset, 0.75f, z}, 0.16f, 6);
    b.Taper({0, 0.7f, -4}, {0, 0.75f, 7.5f}, 0.14f, 0.06f, 6).Flat();

    // The trampoline and its webbing.
    const Vec2 net{design.hullSpacing - 1, mastZ + 4};
    // Halfway between the beams at z = -4 and mastZ, while net.y is the distance between them:
    // with mastZ = 1 the net is 5 long about z = -1.5.
    const float netZ = (mastZ - 4) / 2;
    b.Paint(Mix(paint::nonSlip, paint::blue, 0.25f)).Box({0, 0.7f, netZ}, {net.x, 0.02f, net.y});
    if (detail == Detail::Low) return;
    b.Paint(paint::navy);
    for (const float share : {-0.33f, -0.17f, 0.0f, 0.17f, 0.33f}) {
        b.Rectangle({net.x * share, 0.72f, netZ}, {0.04f, net.y});
        b.Rectangle({0, 0.72f, netZ + net.y * share}, {net.x, 0.04f});
    }
}

}  // namespace content

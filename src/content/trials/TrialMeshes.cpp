/*
 * Builds the solid shapes and flat decals of a trial's course from numbers alone. Public functions
 * each give SharedMesh a name of their own and a callback that fills a MeshBuilder. Paint sets the
 * colour for the shapes that follow it, and Push and Pop bracket a local frame, so the order of
 * calls inside a callback matters. Irregularity comes from a fixed sine, not from random numbers,
 * so a shape comes out the same on each build.
 */
#include "content/trials/TrialMeshes.h"

#include <cmath>
#include <span>

#include "engine/render/MeshBuilder.h"

namespace content::trialmesh {

using engine::Color, engine::MeshBuilder, engine::MeshPtr, engine::SharedMesh, engine::Vec2, engine::Vec3;

namespace {

constexpr Color white = Color::Hex(0xF7F7F2);
constexpr Color charcoal = Color::Hex(0x22272E);
constexpr Color steel = Color::Hex(0xAEB6BF);
constexpr Color wetSand = Color::Hex(0xD6BE8A);
constexpr Color sand = Color::Hex(0xF3E2B0);
constexpr Color rock = Color::Hex(0x9C9488);
constexpr Color grass = Color::Hex(0x74B650);
constexpr Color leaves = Color::Hex(0x35854A);
constexpr Color timber = Color::Hex(0xC79F6E);
constexpr Color yellow = Color::Hex(0xFFCB1F);
constexpr Color portRed = Color::Hex(0xE8443F);
constexpr Color starboardGreen = Color::Hex(0x1FB864);
constexpr Color candy = Color::Hex(0xFF4F9A);

// The same small irregularity, in -1..1, every time a shape is built.
float Wobble(int a, int b) {
    return std::sin(static_cast<float>(a) * 12.9898f + static_cast<float>(b) * 4.1414f);
}

// One level of a piece of land. Contours are listed from the bottom up, and the first lies below
// the water, so that the shore's slope runs on under the surface.
struct Contour {
    float size;  // Of the waterline's.
    float height;
    Color colourAbove;
};

void AddLand(MeshBuilder& b, Vec2 extent, std::span<const Contour> contours) {
    constexpr int points = 16;
    std::vector<std::vector<Vec3>> rings;
    for (const Contour& contour : contours) {
        // Taken before the new ring is added, so it equals the index of this contour.
        const int ring = static_cast<int>(rings.size());
        rings.emplace_back();
        for (int i = 0; i < points; ++i) {
            const float angle = 2 * engine::pi * static_cast<float>(i) / points;
            // Half of the size, as extent is a full width: 12 across at size 1.12 reaches 6.72
            // before the wobble. The first wobble is the same on every ring, so bumps line up down
            // the slope; the second varies by ring. Together they move a point by 7% at most.
            const float reach = contour.size * (1 + 0.04f * Wobble(i, 0) + 0.03f * Wobble(i, ring)) / 2;
            // The wobble scales the height, so it can't change its sign: a contour at -0.6 stays
            // between about -0.67 and -0.53, under water all the way round.
            rings.back().push_back({extent.x * reach * std::sin(angle), contour.height * (1 + 0.12f * Wobble(ring, i)),
                                    extent.y * reach * std::cos(angle)});
        }
    }
    // Shades each point between 0.94 and 1 of its contour's colour. The 5 gives the shades another
    // pattern than the bumps.
    const auto paint = [&](int ring, int point) {
        return contours[ring].colourAbove.Shaded(0.97f + 0.03f * Wobble(point, ring + 5));
    };
    b.Paint(contours.back().colourAbove).Loft(rings, {.paint = paint});
}

// The trunk starts 1 below the foot, as the ground's wobble can lower it by up to 0.84 at a height
// of 7. Trunk and cones overlap: at height 5.5 the trunk ends at 1.65 and the lower leaves begin
// at 1.38.
void AddTree(MeshBuilder& b, Vec3 foot, float height) {
    b.Paint(timber.Shaded(0.6f)).Taper(foot - Vec3{0, 1, 0}, foot + Vec3{0, height * 0.3f, 0}, 0.25f, 0.2f, 4, false);
    b.Paint(leaves).Cone(foot + Vec3{0, height * 0.25f, 0}, foot + Vec3{0, height * 0.8f, 0}, height * 0.32f, 6);
    b.Paint(leaves.Shaded(1.15f)).Cone(foot + Vec3{0, height * 0.55f, 0}, foot + Vec3{0, height, 0}, height * 0.22f, 6);
}

// A rectangle of alternating squares that faces up, about the origin.
void AddChequers(MeshBuilder& b, int columns, int rows, float square) {
    // The centre of the corner square. Three columns of 0.8 have their centres at -0.8, 0 and 0.8,
    // which keeps the whole about the origin for odd and even counts alike.
    const Vec3 first = Vec3{1 - columns, 0, 1 - rows} * square / 2.0f;
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            b.Paint((column + row) % 2 == 0 ? white : charcoal);
            b.Rectangle(first + Vec3{column, 0, row} * square, Vec2{square});
        }
    }
}

}  // namespace

MeshPtr SandBar() {
    return SharedMesh("TrialSandBar", [](MeshBuilder& b) {
        constexpr Contour contours[] = {
            {1.12f, -0.6f, wetSand}, {0.94f, 0.15f, sand}, {0.68f, 0.7f, sand}, {0.3f, 1.05f, sand}};
        AddLand(b, sandBarSize, contours);
        for (const Vec3 tuft : {Vec3{0.6f, 0.9f, -7}, {-0.8f, 1, -1}, {0.9f, 1, 3}, {-0.3f, 0.8f, 9}}) {
            b.Paint(grass.Shaded(1.08f)).Ellipsoid(tuft, {1.1f, 0.4f, 1.7f}, 5, 2);
        }
    });
}

MeshPtr Island() {
    return SharedMesh("TrialIsland", [](MeshBuilder& b) {
        constexpr Contour contours[] = {{1.08f, -0.6f, wetSand}, {0.96f, 0.2f, sand}, {0.84f, 0.7f, rock},
                                        {0.74f, 3.2f, grass},    {0.5f, 5.6f, grass}, {0.2f, 7, grass}};
        AddLand(b, islandSize, contours);
        for (const Vec3 foot : {Vec3{0, 6.8f, 1}, {2, 5.8f, -8}, {-2.5f, 5.6f, 8}, {1, 4.8f, 14}, {-1.5f, 4.8f, -14}}) {
            // Seeded by the foot's z, which differs for each tree here, so heights vary between
            // 4.5 and 6.5.
            AddTree(b, foot, 5.5f + Wobble(static_cast<int>(foot.z), 1));
        }
    });
}

MeshPtr Pontoon() {
    return SharedMesh("TrialPontoon", [](MeshBuilder& b) {
        constexpr int planks = 10;
        constexpr float plank = pontoonSize.y / planks;
        b.Paint(charcoal.Shaded(1.8f)).TaperedBox({0, -0.3f, 0}, pontoonSize - 0.3f, pontoonSize - 0.3f, 0.6f);
        b.Paint(white).TaperedBox({0, 0.3f, 0}, pontoonSize, pontoonSize, 0.22f);
        for (int i = 0; i < planks; ++i) {
            // The middle of each plank: with ten planks of 1.2 they run from -5.4 to 5.4. They lie
            // at 0.56, just over the white rim's top at 0.52, so the two surfaces don't flicker.
            const float z = (static_cast<float>(i) + 0.5f) * plank - pontoonSize.y / 2;
            b.Paint(timber.Shaded(i % 2 == 0 ? 1 : 0.91f)).Rectangle({0, 0.56f, z}, {pontoonSize.x - 0.3f, plank});
        }
        b.Paint(charcoal).Mirrored([&] { b.TaperedBox({1.15f, 0.5f, 0}, {0.2f, 0.2f}, {0.28f, 0.28f}, 0.45f); });
    });
}

MeshPtr Ramp() {
    return SharedMesh("TrialRamp", [](MeshBuilder& b) {
        constexpr float side = rampSize.x / 2, end = rampSize.y / 2, top = 1.6f;
        // The side profile, swept across the width. The slope climbs from 0.05 at the -z end to
        // 1.6 at the +z end.
        b.Paint(steel).Extrude({{-side, -0.3f, -end}, {-side, 0.05f, -end}, {-side, top, end}, {-side, -0.3f, end}},
                               {rampSize.x, 0, 0});
        // Tilts the stripes to the slope, about 9.8 degrees. The slope's middle is at 0.825 and
        // the stripes' at 0.87, which holds them just clear of the steel.
        b.Push({0, top / 2 + 0.07f, 0}, {-std::atan2(top - 0.05f, rampSize.y) * engine::radToDeg, 0, 0});
        for (int i = -3; i <= 3; ++i) {
            // In C++ a negative odd number leaves -1, not 1, so the test is for 0. Both end
            // stripes come out yellow.
            b.Paint(i % 2 == 0 ? charcoal : yellow).Rectangle({0, 0, 1.25f * static_cast<float>(i)}, {3.4f, 1.25f});
        }
        b.Pop();
    });
}

MeshPtr YellowMark() {
    return SharedMesh("TrialMark", [](MeshBuilder& b) {
        b.Smooth().Paint(yellow);
        b.Lathe(Vec3{0}, {{0.9f, -0.3f}, {1.05f, 0.3f}, {0.85f, 0.7f}, {0.75f, 2.3f}, {0.45f, 2.75f}, {0, 2.85f}}, 8);
        // Slightly wider than the body, which is about 0.8 there, so the band isn't buried in it.
        b.Paint(charcoal).Taper({0, 1.45f, 0}, {0, 1.8f, 0}, 0.84f, 0.82f, 8, false);
    });
}

MeshPtr GateBuoys() {
    return SharedMesh("TrialGate", [](MeshBuilder& b) {
        const auto addPillar = [&b](float x, Color colour) {
            b.Paint(colour).Lathe({x, 0, 0}, {{0.8f, -0.3f}, {0.9f, 0.45f}, {0.38f, 0.75f}, {0.26f, 3}}, 7);
            // Goes back to the pillar's colour after the white band, because the topmark added
            // next relies on it.
            b.Paint(white).Taper({x, 1.6f, 0}, {x, 2.2f, 0}, 0.37f, 0.34f, 7, false).Paint(colour);
        };
        // A can to port and a cone to starboard, as on a channel's buoys.
        constexpr float side = gateWidth / 2;
        addPillar(-side, portRed);
        b.Cylinder({-side, 3, 0}, {-side, 3.9f, 0}, 0.55f, 7);
        addPillar(side, starboardGreen);
        b.Cone({side, 3, 0}, {side, 4.2f, 0}, 0.68f, 7);
    });
}

MeshPtr LollipopStick() {
    return SharedMesh("TrialLollipopStick", [](MeshBuilder& b) {
        b.Paint(candy).Lathe(Vec3{0}, {{0.5f, -0.2f}, {0.55f, 0.15f}, {0.1f, 0.35f}}, 6);
        b.Paint(white).Taper({0, 0.3f, 0}, {0, 2.3f, 0}, 0.08f, 0.08f, 4, false);
    });
}

MeshPtr LollipopHead() {
    return SharedMesh("TrialLollipopHead", [](MeshBuilder& b) {
        // The number of sides must be even, or two stripes of one colour would meet where the ring
        // closes.
        constexpr int sides = 10, bands = 6;
        std::vector<std::vector<Vec3>> rings(bands + 1);
        for (int band = 0; band <= bands; ++band) {
            // Stops 0.02 pi short of either pole, so that no ring shrinks to a point. Six bands
            // need seven rings, from the bottom up.
            const float latitude = engine::pi * (0.02f + 0.96f * static_cast<float>(band) / bands);
            for (int i = 0; i < sides; ++i) {
                // Each ring is turned a little, which twists the stripes into a swirl.
                const float angle = 2 * engine::pi * (static_cast<float>(i) + 0.4f * static_cast<float>(band)) / sides;
                const float radius = std::sin(latitude);
                rings[band].push_back(0.85f *
                                      Vec3{radius * std::sin(angle), -std::cos(latitude), radius * std::cos(angle)});
            }
        }
        b.Smooth().Loft(rings, {.caps = false, .paint = [](int, int point) { return point % 2 == 0 ? candy : white; }});
    });
}

MeshPtr FinishCubes() {
    return SharedMesh("TrialFinishCubes", [](MeshBuilder& b) {
        b.Mirrored([&] {
            b.Push({finishWidth / 2, 0.9f, 0});
            // The top and four sides of a cube 2.4 wide. Each face is turned first and then moved
            // 1.2 along its own up, so one offset serves them all. The bottom is left out, as it
            // lies at -0.3, under water.
            for (const Vec3 face : {Vec3{0}, {90, 0, 0}, {90, 90, 0}, {90, 180, 0}, {90, 270, 0}}) {
                b.Push(Vec3{0}, face).Push({0, 1.2f, 0});
                AddChequers(b, 3, 3, 0.8f);
                b.Pop().Pop();
            }
            // Still in the cube's frame, whose centre is at 0.9, so the pole runs from 2.1 to 7.9
            // above the water.
            b.Paint(steel).Taper({0, 1.2f, 0}, {0, 7, 0}, 0.1f, 0.07f, 4).Pop();
        });
    });
}

MeshPtr FinishFlags() {
    return SharedMesh("TrialFinishFlags", [](MeshBuilder& b) {
        b.Mirrored([&] {
            b.Paint(Color::Hex(0x1479E6)).Sheet(4, 1, [](float u, float v, engine::Vertex& vertex) {
                // Starts at the pole and flies outwards; its upper edge at 7.9 is level with the
                // pole's top.
                vertex.position = {finishWidth / 2 + 3 * u, 5.9f + 2 * v, 0};
            });
        });
    });
}

MeshPtr SoftDisc() {
    return SharedMesh("TrialSoftDisc", [](MeshBuilder& b) {
        b.Disc(Vec3{0}, 0.33f, 16).Ring(Vec3{0}, 0.33f, 0.5f, 16).Edit(0, [](engine::Vertex& vertex) {
            // The limit falls between the two radii, 0.33 and 0.5, so just the rim turns clear and
            // the colour fades across the ring.
            if (glm::length(vertex.position) > 0.4f) vertex.color.a = 0;
        });
    });
}

MeshPtr FinishLine() {
    return SharedMesh("TrialFinishLine", [](MeshBuilder& b) { AddChequers(b, 20, 2, finishWidth / 20); });
}

MeshPtr Chevron() {
    return SharedMesh("TrialChevron", [](MeshBuilder& b) {
        // One slanting half; its mirror image completes an arrowhead that points along +z.
        b.Mirrored([&] { b.Quad({0, 0, 0}, {0, 0, 1}, {1.3f, 0, 0}, {1.3f, 0, -1}); });
    });
}

MeshPtr TideStreaks() {
    return SharedMesh("TrialTideStreaks", [](MeshBuilder& b) {
        // The outer two start 0.25 further back, so the middle one leads.
        for (const Vec3 tail : {Vec3{0}, {-1.6f, 0, -0.25f}, {1.6f, 0, -0.25f}}) {
            b.Arrow(tail, tail + Vec3{0, 0, 1}, 0.3f, 1.1f, 0.25f);
        }
    });
}

MeshPtr FlowArrow() {
    return SharedMesh("TrialFlowArrow", [](MeshBuilder& b) {
        b.Arrow({0, 0, 0.5f}, {0, 0, -0.5f}, 0.25f, 0.7f, 0.3f);
    });
}

MeshPtr LocationPin() {
    return SharedMesh("TrialLocationPin", [](MeshBuilder& b) {
        b.Taper(Vec3{0}, {0, 9, 0}, 0.06f, 0.06f, 4, false).Sphere({0, 9, 0}, 0.4f, 6, 3);
    });
}

MeshPtr SelectionMarker() {
    return SharedMesh("TrialSelectionMarker", [](MeshBuilder& b) {
        // The cone's base is above its tip, so it points down at the object.
        b.Cone({0, 6.5f, 0}, {0, 4.5f, 0}, 0.9f, 6).Ring({0, 0.6f, 0}, 2.6f, 3, 20);
    });
}

}  // namespace content::trialmesh

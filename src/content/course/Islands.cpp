/*
 * Builds two island templates from one set of tables. BuildIsland gives a root its
 * IslandManagerV2, then the land, a wind group and a tidal group, and stores the groups, tide
 * patches and help drawings in that manager's handles. The wind and tide tables each feed both the
 * patches and the drawings that explain them, so a changed row moves the two together. The tables
 * describe the round island; the long one comes from scaling the child groups.
 */
#include "content/course/Islands.h"

#include "content/course/CourseShapes.h"
#include "engine/render/WorldLabel.h"
#include "sailing/contact/ContactTags.h"
#include "sailing/environment/IslandManagerV2.h"
#include "sailing/wind/PatchSampling.h"

namespace content {

namespace {

// The tables below are for the round island, in units of its radius, with the wind or tide coming from +z.
constexpr float radius = 8;
// The long island's length along z, against 1 for the round one. Land and tide take all of it; the
// wind group takes (1 + 2.2) / 2 = 1.6 on both x and z.
constexpr float longStretch = 2.2f;

struct WindShadow {
    Vec2 centre;
    Vec2 size;
    float bend;  // degrees added to the wind's direction
    int percent;
};

constexpr WindShadow windShadows[] = {
    {{0, -1.4f}, {2.2f, 2.6f}, 0, 20},
    {{0, -2.6f}, {2.4f, 4.2f}, 0, 50},
    {{0, -4}, {2.6f, 6}, 0, 80},
    {{1.6f, 0.6f}, {1.5f, 2.2f}, -20, 110},
    {{-1.6f, 0.6f}, {1.5f, 2.2f}, 20, 110},
    {{1.9f, -1.7f}, {1.4f, 2.4f}, 20, 90},
    {{-1.9f, -1.7f}, {1.4f, 2.4f}, -20, 90},
};

// The patch member says which of the manager's handles receives the built patch, so that
// AddTidalGroup can fill all four in one loop.
struct TideShadow {
    const char* name;
    ObjectHandle IslandManagerV2::*patch;
    Vec2 centre;
    Vec2 size;
};

// From the outside in: each outranks the one before it, and the course's tide.
constexpr TideShadow tideShadows[] = {
    {"Tide80", &IslandManagerV2::goTide80, {0, -1.6f}, {4.4f, 7.4f}},
    {"Tide50", &IslandManagerV2::goTide50, {0, -1.3f}, {3.5f, 5.8f}},
    {"Tide20", &IslandManagerV2::goTide20, {0, -1}, {2.7f, 4.4f}},
    {"Tide0", &IslandManagerV2::goTide0, {0, -1}, {1.7f, 2.8f}},
};

Vec3 OnWater(Vec2 inRadii) {
    return Vec3(inRadii.x, 0, inRadii.y) * radius;
}

void PaintOval(MeshBuilder& b, Vec2 centre, Vec2 size, Color color) {
    // The disc is 8 across, so a size of 2.2 makes an oval 17.6 wide, the same as the patch's size
    // times radius.
    b.Paint(color).Push(OnWater(centre), Vec3{0}, {size.x, 1, size.y}).Disc(Vec3{0}, radius / 2, 16).Pop();
}

void Sandbank(MeshBuilder& b) {
    // The profile passes y 0 about 8.1 out, close to radius, where the land's collider ends too.
    b.Paint(Color::Hex(0xF0DDA6)).Lathe(Vec3{0}, {{9.2f, -0.5f}, {7.4f, 0.3f}, {4, 0.75f}, {0, 0.9f}}, 11);
    b.Paint(Color::Hex(0x9AA0A3)).Ellipsoid({5.4f, 0.4f, 3.4f}, {0.9f, 0.7f, 0.7f}, 5, 3);
    b.Ellipsoid({-5.8f, 0.35f, -2.2f}, {0.6f, 0.5f, 0.8f}, 5, 3);
}

void Hill(MeshBuilder& b) {
    // The foot starts at 0.4, a little below the sand at that distance, so that no gap shows.
    b.Paint(Color::Hex(0x6DB34F)).Lathe(Vec3{0}, {{6, 0.4f}, {4.8f, 3}, {2.6f, 5.4f}, {0, 6.2f}}, 7);
    for (const Vec3 foot : {Vec3{0.4f, 5.7f, 0.3f}, Vec3{-2.6f, 4.2f, 1.3f}, Vec3{2.5f, 3.8f, -2.3f},
                            Vec3{-1.2f, 3, -4}, Vec3{3.2f, 2.6f, 3.1f}}) {
        b.Paint(Color::Hex(0x2F7D46)).Cone(foot + Vec3{0, 0.7f, 0}, foot + Vec3{0, 4.2f, 0}, 1.2f, 6);
        b.Paint(Color::Hex(0x6B4A2F)).Taper(foot - Vec3{0, 0.6f, 0}, foot + Vec3{0, 0.8f, 0}, 0.2f, 0.2f, 4, false);
    }
}

void Shallows(MeshBuilder& b) {
    b.Ring(Vec3{0}, radius * 0.9f, radius * 1.9f, 14);
    // The inner vertices, at 7.2, are opaque and the outer ones, at 15.2, are clear, so the colour
    // fades outwards across the ring.
    b.Edit(0, [](engine::Vertex& vertex) { vertex.color.a = glm::length(vertex.position) < radius ? 1.0f : 0.0f; });
}

void AddLand(GameObject& root, float stretch) {
    GameObject& land = root.AddChild("Land");
    land.SetTag(tag::land);
    land.SetLocalScale({1, 1, stretch});
    land.AddComponent<Collider>(engine::Shape::Cylinder, Vec3{2 * radius, 6, 2 * radius});
    AddMesh(land, SharedMesh("Sandbank", Sandbank));
    AddMesh(land.AddChild("Shallows"), SharedMesh("IslandShallows", Shallows), Material::Shallows());
}

void AddWindShadow(GameObject& colliders, const WindShadow& shadow) {
    GameObject& patch =
        AddWindPatch(colliders, "WindShadow", OnWater(shadow.centre), shadow.size * radius, windShadowPriority);
    // The marker holds the shadow's numbers: its arrow's yaw is the bend, and its label's text is
    // the percentage.
    GameObject& marker = patch.AddChild("Marker");
    marker.AddChild("Arrow").SetLocalEuler({0, shadow.bend, 0});
    marker.AddChild("Percent").AddComponent<engine::WorldLabel>().text = NumberText(shadow.percent);
}

// Pale where the wind is weak, with an arrow as long as the wind is strong.
void WindHelp(MeshBuilder& b) {
    for (const WindShadow& shadow : windShadows) {
        if (shadow.bend == 0) PaintOval(b, shadow.centre, shadow.size, engine::colors::white.WithAlpha(0.3f));
    }
    for (const WindShadow& shadow : windShadows) {
        // The unbent shadows overlap, so their arrows move downwind by 0.36 of the depth, into the
        // part that a smaller oval leaves free: the second goes from -2.6 to about -4.1, past the
        // first one's end at -2.7.
        const Vec2 place = shadow.bend == 0 ? shadow.centre - Vec2(0, shadow.size.y * 0.36f) : shadow.centre;
        // Half the length: 20 percent gives 1.9 and 110 percent gives 5.05.
        const Vec3 halfArrow{0, 0, 1.2f + 0.035f * static_cast<float>(shadow.percent)};
        b.Paint(engine::colors::white).Push(OnWater(place), {0, shadow.bend, 0});
        b.Arrow(halfArrow, -halfArrow, 0.6f, 2, 2).Pop();
    }
}

// Darker where the stream is slacker.
void TideHelp(MeshBuilder& b) {
    // The layers add up, so the middle, where all four ovals overlap, comes out strongest.
    for (const TideShadow& shadow : tideShadows) PaintOval(b, shadow.centre, shadow.size, {1, 1, 1, 0.2f});
}

// Upwind clear of the lee, then in along the shore, where the wind bends and quickens.
void BestTracks(MeshBuilder& b) {
    b.Mirrored([&b] {
        ArrowLine(b, {OnWater({1.9f, -5}), OnWater({3.9f, -2.6f}), OnWater({1.5f, -0.2f}), OnWater({2.6f, 2.2f})},
                  0.7f);
    });
}

void AddWindGroup(IslandManagerV2& island, float scale) {
    GameObject& group = island.Object().AddChild("WindGroup");
    group.SetLocalScale({scale, 1, scale});
    island.goWindGroup = group;
    island.goWindColliders = group.AddChild("WindColliders");
    for (const WindShadow& shadow : windShadows) AddWindShadow(*island.goWindColliders, shadow);
    island.goHelpWind = AddDecal(group, "HelpWind", SharedMesh("IslandWindHelp", WindHelp), coursecolor::windHelp, 1);
    island.goHelpTracks =
        AddDecal(group, "HelpTracks", SharedMesh("IslandTracks", BestTracks), coursecolor::bestTrack, 2);
}

// The tide runs north or south, so its shadows stretch with the land.
void AddTidalGroup(IslandManagerV2& island, float stretch) {
    GameObject& group = island.Object().AddChild("TidalGroup");
    group.SetLocalScale({1, 1, stretch});
    island.goTidalGroup = group;
    int priority = 2;
    for (const TideShadow& shadow : tideShadows) {
        island.*shadow.patch =
            AddTidePatch(group, shadow.name, OnWater(shadow.centre), shadow.size * radius, ++priority);
    }
    island.goHelpTide = AddDecal(group, "HelpTide", SharedMesh("IslandTideHelp", TideHelp), coursecolor::tideHelp);
}

IslandManagerV2& BuildIsland(GameObject& root, float stretch) {
    auto& island = root.AddComponent<IslandManagerV2>();
    AddLand(root, stretch);
    AddWindGroup(island, (1 + stretch) / 2);
    AddTidalGroup(island, stretch);
    return island;
}

}  // namespace

Template RoundIslandTemplate() {
    return {"IslandRound", [](GameObject& root) {
                // The hill comes and goes with the wind shadows that it casts.
                AddMesh(BuildIsland(root, 1).goWindGroup->AddChild("Hill"), SharedMesh("IslandHill", Hill));
            }};
}

Template LongIslandTemplate() {
    return {"IslandLong", [](GameObject& root) {
                BuildIsland(root, longStretch);
                for (const float along : {-1.0f, 0.0f, 1.0f}) {
                    // These hills hang on the root, not on the wind group, so they neither take
                    // its scale of 1.6 nor go when it is hidden. At z -8, 0 and 8 they share one
                    // mesh, turned and sized differently so that the repeat shows less.
                    GameObject& hill = root.AddChild("Hill", {0, 0, along * radius});
                    hill.SetLocalEuler({0, along * 115, 0});
                    hill.SetLocalScale(Vec3(along == 0 ? 1.1f : 0.9f));
                    AddMesh(hill, SharedMesh("IslandHill", Hill));
                }
            }};
}

}  // namespace content

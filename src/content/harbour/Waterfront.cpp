// The places that are seen from close by: the flag island and the sailing club.

#include "content/harbour/Chart.h"
#include "content/harbour/Coast.h"
#include "content/harbour/HarbourWeather.h"
#include "content/harbour/Props.h"
#include "content/harbour/Scenery.h"

namespace content {
namespace {

using engine::MeshBuilder;

// The huts pick from this list with `hut % 5`, so that divisor has to follow its length. The
// flagpoles index it directly, which takes at least as many colours as poles.
constexpr Color bunting[] = {Color::Hex(0xF0483A), Color::Hex(0xFFCB2E), Color::Hex(0xFFFFFF), Color::Hex(0xFF8A2B),
                             Color::Hex(0x2F78E0)};
constexpr Color whitewash = Color::Hex(0xFFFDF6);
constexpr Color timber = Color::Hex(0xC9A273);

void AddWatchtower(MeshBuilder& builder) {
    builder.Paint(Color::Hex(0xE9D8B4)).Lathe({}, {{3.6f, -2}, {3, 5.6f}, {3.5f, 6}, {3.5f, 7}}, 9);
    builder.Paint(Color::Hex(0xD4603C)).Cone({0, 7, 0}, {0, 10, 0}, 4, 9);
    builder.Paint(Color::Hex(0x4A5868));
    // The tower has nine sides of 40 degrees each. Steps of 80 are two sides, so every window sits
    // at the same place on its side.
    for (const float heading : {0.0f, 80.0f, 160.0f, 240.0f}) {
        builder.Push({}, {0, heading, 0}).Box({0, 4, 2.85f}, {0.7f, 1.2f, 0.3f}).Pop();
    }
}

// It faces -z, over the water.
void AddClubhouse(MeshBuilder& builder) {
    builder.Paint(whitewash).TaperedBox({0, -2, 0}, {24, 11}, {24, 11}, 9.5f);
    // The top has no depth, so the roof closes in a ridge 17 long. Its front eaves are at -1 - 7.5
    // = -8.5, which covers the balcony posts at -8.3.
    builder.Paint(Color::Hex(0x2F6FA8)).TaperedBox({0, 7.5f, -1}, {26.5f, 15}, {17, 0}, 3.8f);
    builder.Paint(timber).Box({0, 3.5f, -7}, {25, 0.35f, 3.4f});
    builder.Paint(whitewash);
    AddBeam(builder, {-12.3f, 4.6f, -8.5f}, {12.3f, 4.6f, -8.5f}, 0.14f);
    for (float x = -12; x <= 12; x += 4.8f) AddBeam(builder, {x, -2, -8.3f}, {x, 7.5f, -8.3f}, 0.3f);
    builder.Paint(Color::Hex(0x3C5A78));
    // Starts half a step after the first post, so the windows fall between the posts: -9.6 lies
    // midway between -12 and -7.2.
    for (float x = -9.6f; x < 12; x += 4.8f) {
        for (const float sill : {0.6f, 4.4f}) {
            // The front wall is at -5.5, half of its depth of 11. The panes lie 0.1 before it, as
            // surfaces in one plane would flicker.
            constexpr float z = -5.6f;
            builder.Quad({x - 1.6f, sill, z}, {x - 1.6f, sill + 2.2f, z}, {x + 1.6f, sill + 2.2f, z},
                         {x + 1.6f, sill, z});
        }
    }
}

// All the draws come from one Dice, so a draw added or removed here shifts every parasol after it.
void AddBeachLife(MeshBuilder& builder) {
    Dice dice(5);
    // The gap is drawn anew after each parasol. Over these 82 units, gaps of 7 to 13 give between
    // 7 and 12 parasols.
    for (float x = -22; x < 60; x += dice.Between(7, 13)) {
        const Color color = dice.Pick(bunting);
        builder.Push({x, 1, dice.Between(11, 17)}, {dice.Between(-10, 4), 0, dice.Between(-8, 8)});
        builder.Paint(whitewash).Taper({0, -0.6f, 0}, {0, 2.6f, 0}, 0.05f, 0.05f, 3, false);
        builder.Paint(color).Cone({0, 2.3f, 0}, {0, 3, 0}, 1.7f, 7).Pop();
    }
    // Huts 4.6 apart under roofs 3.8 wide leave gaps of 0.8. Huts 5 and 6 take the first two
    // colours again.
    for (int hut = 0; hut < 7; ++hut) {
        const Vec3 foot{-38 + 4.6f * static_cast<float>(hut), 1, 22};
        builder.Paint(Mix(bunting[hut % 5], whitewash, 0.3f)).TaperedBox(foot, {3.2f, 3.6f}, {3.2f, 3.6f}, 3.6f);
        builder.Paint(whitewash).TaperedBox(foot + Vec3{0, 3.6f, 0}, {3.8f, 4}, {0, 4}, 1.3f);
    }
}

}  // namespace

void BuildFlagIsland(GameObject& parent, HarbourWeather& weather) {
    constexpr float radii[] = {19, 22, 20, 24, 19, 21, 17};
    constexpr int beachPoints = 3;
    std::vector<ShorePoint> shore;
    for (const float radius : radii) {
        // The size before the push is the index of the new point, so the points spread evenly
        // round the circle: the third gets 360 * 2 / 7, about 103 degrees.
        const float bearing = 360.0f * static_cast<float>(shore.size()) / std::size(radii);
        shore.push_back({OnChart(chart::flagIsland + engine::FromYaw(bearing) * Vec3{0, 0, radius}),
                         OnChart(chart::flagIsland), 3.4f,
                         shore.size() < beachPoints ? ShoreKind::Beach : ShoreKind::Rocks, 0, 0});
    }
    Coast("FlagIsland", shore, 7, true).Build(parent);

    GameObject& island = parent.AddChild("Flags", chart::flagIsland);
    // The trees are part of the tower's mesh, so their feet count from the tower and not from the
    // island's centre.
    AddScenery(island, "Watchtower", {-4, 2.5f, -3}, engine::SharedMesh("Watchtower", [](MeshBuilder& builder) {
                   AddWatchtower(builder);
                   Dice dice(2);
                   for (const Vec3 foot : {Vec3{-6, 0, 4}, {-3, 0, -7}, {-8, 0, -3}, {4, -0.3f, -8}}) {
                       AddTree(builder, foot, dice.Between(4, 6), dice);
                   }
               }));
    constexpr Vec3 poles[] = {{1, 1, 13}, {8, 1, 8}, {13, 1, 1}, {13, 1, -7}};
    for (std::size_t i = 0; i < std::size(poles); ++i) AddFlagpole(island, poles[i], 9, bunting[i], weather);
}

void BuildSailingClub(GameObject& parent, HarbourWeather& weather) {
    GameObject& club = parent.AddChild("SailingClub", {chart::pontoon.x + 30, 2, chart::beach.z + 28});
    AddMesh(club, engine::SharedMesh("Clubhouse", AddClubhouse));
    AddFlagpole(club, {-19, -1, -10}, 13, bunting[0], weather);
    AddFlagpole(club, {19, -1, -10}, 13, bunting[1], weather);
    // Hangs on the parent and not on the club, because its positions count from the beach.
    AddScenery(parent, "BeachLife", chart::beach, engine::SharedMesh("BeachLife", AddBeachLife)).drawDistance = 450;
}

}  // namespace content

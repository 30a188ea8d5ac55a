/*
 * Fills the city's shore with buildings, a row of trees along the water and a radio tower,
 * gathered into two meshes. AddBlocks walks a turned grid round the city centre, asks the Coast
 * how far inland each plot lies and passes the ones it keeps to AddBuilding. Dice with fixed seeds
 * run through each walk, so one draw added or removed changes whatever is built after it.
 */
#include "content/harbour/Chart.h"
#include "content/harbour/Coast.h"
#include "content/harbour/Props.h"
#include "content/harbour/Scenery.h"

namespace content {
namespace {

using engine::MeshBuilder;

constexpr Color lowColors[] = {Color::Hex(0xF4E7D2), Color::Hex(0xE9C9A8), Color::Hex(0xFFFFFF), Color::Hex(0xD98F6C),
                               Color::Hex(0xE8E4DC)};
constexpr Color towerColors[] = {Color::Hex(0xFFFFFF), Color::Hex(0xBFD9EA), Color::Hex(0x7FAFD0),
                                 Color::Hex(0xEADFCB), Color::Hex(0x9CC6CE), Color::Hex(0xD5DBE2)};

// Plans are at most 25 wide and share the grid's heading, so neighbours keep a gap of at least 6.
constexpr float blockSize = 31;
// Nine blocks reach 279 from the centre along an axis, just past downtownRadius, so the circle and
// not the grid shapes the city's edge.
constexpr int blocksEachWay = 9;
constexpr float streetHeading = -18;
constexpr float downtownRadius = 270;
// A scale, not a limit: where tall reaches 1.15, a building can be 8 + 10 + 92 × 1.15, or about
// 124, high.
constexpr float tallest = 92;
constexpr float promenade = 28;

void AddBuilding(MeshBuilder& builder, Vec3 foot, float height, Dice& dice) {
    const Vec2 plan{dice.Between(15, 25), dice.Between(15, 25)};
    const bool tower = height > 36;
    builder.Push(foot, {0, streetHeading, 0}).Paint(tower ? dice.Pick(towerColors) : dice.Pick(lowColors));
    if (!tower) {
        builder.TaperedBox({}, plan, plan, height);
    } else if (dice.Chance(0.2f)) {
        builder.Cylinder({}, {0, height, 0}, 0.5f * plan.x, 8);
    } else if (dice.Chance(0.3f)) {
        builder.TaperedBox({}, plan, plan, height).TaperedBox({0, height, 0}, plan, {0, plan.y}, 9, {0.5f * plan.x, 0});
    } else {
        // A tower of 100 with a draw of 0.8 steps in at 80 and carries on at two thirds of its
        // width for the last 20.
        const float shoulder = height * dice.Between(0.7f, 0.92f);
        builder.TaperedBox({}, plan, plan, shoulder)
            .TaperedBox({0, shoulder, 0}, 0.66f * plan, 0.66f * plan, height - shoulder);
    }
    if (height > 0.7f * tallest) builder.Taper({0, height, 0}, {0, height + 16, 0}, 1.1f, 0, 3, false);
    builder.Pop();
}

void AddBlocks(MeshBuilder& builder, const Coast& coast) {
    Dice dice(14);
    for (int row = -blocksEachWay; row <= blocksEachWay; ++row) {
        for (int column = -blocksEachWay; column <= blocksEachWay; ++column) {
            const Vec3 offset = engine::FromYaw(streetHeading) * Vec3(column, 0, row) * blockSize;
            const Vec3 foot = chart::cityCentre + offset;
            // Negative on the water, so the promenade test below drops plots at sea as well as
            // those too near the edge.
            const float inland = coast.DistanceInland(OnChart(foot));
            const float central = 1 - glm::length(offset) / downtownRadius;
            const bool underBridge = std::abs(foot.x - chart::bridge.x) < 34 && foot.z > 20;
            // Behind the first streets only the towers can be seen.
            if (inland < promenade || central < 0 || underBridge || (inland > 120 && central < 0.5f)) continue;
            // Height grows towards the centre and away from the water. With central 0.6 and inland
            // 65, a draw of 1 gives 0.3, which adds 27.6 to a base of 8 to 18.
            const float tall = central * std::min(inland / 130, 1.0f) * dice.Between(0.15f, 1.15f);
            AddBuilding(builder, foot, 8 + dice.Between(0, 10) + tallest * tall, dice);
        }
    }
}

void AddPromenade(MeshBuilder& builder, const Coast& coast) {
    Dice dice(3);
    for (float z = -230; z < 130; z += 17) {
        Vec2 place{-500, z};
        // Closes in on a point 11 inland: too far out on the water the distance is negative and
        // moves the place west, too deep in the land it moves east. This needs a shore with its
        // land to the west.
        for (int step = 0; step < 6; ++step) place.x += coast.DistanceInland(place) - 11;
        if (dice.Chance(0.75f)) AddTree(builder, AtHeight(place, 3), dice.Between(6, 8), dice);
    }
}

void AddRadioTower(MeshBuilder& builder) {
    const auto level = [](float height) { return Vec3{0, height, 0}; };
    // The levels below are in the tower's own units; the scale brings its tip from 182 down to
    // about 131.
    builder.Push(chart::cityCentre + Vec3{20, 0, -62}, {}, Vec3(0.72f));
    builder.Smooth().Paint(Color::Hex(0xF2F0EA)).Taper({}, level(128), 6, 3, 6, false);
    builder.Lathe({}, {{3, 122}, {12, 131}, {12, 133}}, 10).Lathe({}, {{12.5f, 139}, {6, 144}, {1.5f, 146}}, 10);
    builder.Paint(Color::Hex(0x3F78A6)).Taper(level(133), level(139), 11.5f, 11.5f, 10, false);
    builder.Paint(Color::Hex(0xE2543E)).Taper(level(146), level(182), 1.5f, 0.3f, 4, false).Pop();
}

}  // namespace

void BuildCity(GameObject& parent, const Coast& coast) {
    AddScenery(parent, "City", {}, engine::SharedMesh("City", [&](MeshBuilder& builder) { AddBlocks(builder, coast); }),
               engine::Material::Facade());
    AddScenery(parent, "Promenade", {}, engine::SharedMesh("Promenade", [&](MeshBuilder& builder) {
                   AddPromenade(builder, coast);
                   AddRadioTower(builder);
               }));
}

}  // namespace content

/*
 * Furnishes the scenery with small shapes and with child objects. Trees, houses and rocks are
 * appended to the caller's mesh inside a Push and Pop pair, and take their variety from the
 * caller's dice, so the order of calls and draws decides how everything after them looks. The
 * noise uses no dice: it depends on the place alone. AddScenery and AddZone are the step from
 * geometry to game objects, one for what is seen and one for what is touched.
 */
#include "content/harbour/Props.h"

#include <utility>

namespace content {
namespace {

using engine::MeshBuilder;

constexpr Color leafColors[] = {Color::Hex(0x3E8E4A), Color::Hex(0x4E9F48), Color::Hex(0x2F7D4B), Color::Hex(0x67AD4A)};
constexpr Color needleColors[] = {Color::Hex(0x256B4A), Color::Hex(0x2E7A50)};
constexpr Color wallColors[] = {Color::Hex(0xFFFBF0), Color::Hex(0xFFFFFF), Color::Hex(0xFBE9C6), Color::Hex(0xF8D9C4),
                                Color::Hex(0xDCEBF2)};
constexpr Color roofColors[] = {Color::Hex(0xD4603C), Color::Hex(0xC4503A), Color::Hex(0xE07B48), Color::Hex(0x5C6B7C)};
constexpr Color windowColor = Color::Hex(0x3C5A78);
constexpr Color rockColor = Color::Hex(0x9C948A);

// Hashes a grid corner to 0..1, both ends included. The sums are unsigned so that negative corners
// and overflow wrap in a defined way.
float LatticeValue(int x, int z) {
    unsigned bits = static_cast<unsigned>(x) * 374761393u + static_cast<unsigned>(z) * 668265263u;
    bits = (bits ^ (bits >> 13)) * 1274126177u;
    return static_cast<float>((bits ^ (bits >> 16)) & 0xFFFF) / 0xFFFF;
}

}  // namespace

float Patchiness(Vec2 place, float size) {
    // Floor, not truncation, keeps the noise seamless across zero: at -30 with a size of 100 the
    // cell is -1 and the fraction 0.7, which smoothstep turns into 0.784. `size` must be above 0.
    const glm::ivec2 cell = glm::floor(place / size);
    const Vec2 share = glm::smoothstep(0.0f, 1.0f, glm::fract(place / size));
    const auto along = [&](int z) { return Lerp(LatticeValue(cell.x, z), LatticeValue(cell.x + 1, z), share.x); };
    return Lerp(along(cell.y), along(cell.y + 1), share.y);
}

void AddTree(MeshBuilder& builder, Vec3 foot, float height, Dice& dice, bool distant) {
    // Remembers where this tree begins, so that the shading below leaves the rest of the mesh
    // alone.
    const int first = builder.VertexCount();
    const float width = dice.Between(0.48f, 0.62f);
    builder.Push(foot, {0, dice.Between(0, 360), 0}, Vec3(height));
    // Each branch draws exactly one colour, so `distant` changes the triangles but neither the
    // kind of tree nor the later draws.
    if (dice.Chance(0.35f)) {
        builder.Paint(dice.Pick(needleColors)).Taper({0, -0.05f, 0}, {0, 1.3f, 0}, 0.34f, 0, distant ? 4 : 5, false);
    } else if (distant) {
        builder.Paint(dice.Pick(leafColors)).Taper({0, -0.1f, 0}, {0, 0.6f, 0}, 1.15f * width, 0.95f * width, 4, false);
        builder.Taper({0, 0.6f, 0}, {0, 0.92f, 0}, 0.95f * width, 0, 4, false);
    } else {
        builder.Paint(dice.Pick(leafColors));
        builder.Lathe({}, {{0, -0.2f}, {width, 0.3f}, {0.72f * width, 0.78f}, {0, 0.97f}}, 6);
    }
    builder.Pop().Edit(first, [&](engine::Vertex& vertex) {
        // Darkens the foot and lightens the top; halfway up, the factor is 0.95. The positions are
        // already scaled and moved here, hence the subtraction of `foot.y`.
        vertex.color = vertex.color.Shaded(Lerp(0.72f, 1.18f, (vertex.position.y - foot.y) / height));
    });
}

void AddHouse(MeshBuilder& builder, Vec3 foot, float heading, Dice& dice) {
    const Vec2 plan{dice.Between(8, 11.5f), dice.Between(6, 7.5f)};
    const float eaves = dice.Chance(0.4f) ? 5.5f : 3.6f;
    constexpr float cellar = 3;
    builder.Push(foot, {0, heading, 0});
    // The walls start 3 below the foot, so no gap opens under a house on a slope.
    builder.Paint(dice.Pick(wallColors)).TaperedBox({0, -cellar, 0}, plan, plan, eaves + cellar);
    builder.Paint(dice.Pick(roofColors)).TaperedBox({0, eaves, 0}, plan + 1.2f, {0.6f * plan.x, 0}, 2.8f);
    builder.Paint(windowColor);
    for (const float x : {-0.3f * plan.x, 0.0f, 0.3f * plan.x}) {
        // The panes sit 0.15 in front of the wall, so the two don't flicker through each other.
        // They are measured from the eaves, so a tall house has them on its upper floor only, from
        // 3.0 to 4.6.
        const float z = 0.5f * plan.y + 0.15f, sill = eaves - 2.5f, lintel = eaves - 0.9f;
        builder.Quad({x + 0.8f, sill, z}, {x + 0.8f, lintel, z}, {x - 0.8f, lintel, z}, {x - 0.8f, sill, z});
    }
    builder.Pop();
}

void AddRock(MeshBuilder& builder, Vec3 foot, float size, Dice& dice) {
    // Braces draw in order from left to right. Parentheses would leave the order to the compiler,
    // and rocks could differ between devices.
    const Vec3 tumble{dice.Between(-14, 14), dice.Between(0, 360), dice.Between(-14, 14)};
    builder.Push(foot, tumble, Vec3{dice.Between(0.8f, 1.4f), dice.Between(0.6f, 1), 1} * size);
    builder.Paint(rockColor.Shaded(dice.Between(0.85f, 1.15f)));
    builder.Taper({0, -0.4f, 0}, {0, 0.45f, 0}, 0.8f, 0.5f, 5, false)
        .Taper({0, 0.45f, 0}, {0, 0.7f, 0}, 0.5f, 0, 5, false);
    builder.Pop();
}

void AddBeam(MeshBuilder& builder, Vec3 from, Vec3 to, float thickness) {
    // The radius goes to the corners: 0.7 times the thickness gives sides of about 0.99 times the
    // thickness.
    builder.Taper(from, to, 0.7f * thickness, 0.7f * thickness, 4, false);
}

engine::MeshRenderer& AddScenery(GameObject& parent, std::string name, Vec3 position, engine::MeshPtr mesh,
                                 const engine::Material& material) {
    return AddMesh(parent.AddChild(std::move(name), position), std::move(mesh), material);
}

GameObject& AddZone(GameObject& parent, std::string tag, Vec3 position, Vec2 size, float heading) {
    constexpr float height = 8;
    GameObject& zone = parent.AddChild(tag, position);
    zone.SetTag(std::move(tag));
    zone.SetLocalEuler({0, heading, 0});
    zone.AddComponent<Collider>(engine::Shape::Box, AtHeight(size, height));
    return zone;
}

}  // namespace content

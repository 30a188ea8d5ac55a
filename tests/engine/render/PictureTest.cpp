/*
 * Renders real pictures off screen and judges them by the colour of single pixels or by comparing
 * whole shots. ColorOf projects a world point through a camera, draws the scene anew and reads the
 * pixel there, so each call sees the latest changes. Colours are tested by loose ranges, exact
 * equality being kept for pictures that must not differ. The wave test at the end needs no picture
 * and checks the pattern's coordinates directly.
 */
#include "engine/platform/Offscreen.h"
#include "engine/render/RenderTest.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Waves.h"
#include "engine/render/WorldLabel.h"

namespace engine {
namespace {

constexpr Color red{1, 0, 0};

class PictureTest : public RenderTest {
protected:
    Screenshot Shoot() {
        screen.Draw();
        return screen.Read();
    }
    /// 0..255 for each channel, where the camera sees that point.
    glm::ivec3 ColorOf(Vec3 point, const Camera& through) {
        // The conversion to integers cuts off the fraction, giving the pixel that contains the
        // point.
        const glm::ivec3 pixel = through.WorldToScreen(point);
        const auto [r, g, b] = Shoot().At(pixel.x, pixel.y);
        return {r, g, b};
    }
    glm::ivec3 ColorOf(Vec3 point) { return ColorOf(point, camera); }
    static bool IsRed(glm::ivec3 color) { return color.r > 120 && color.g < 40 && color.b < 40; }
    // Sky is expected to have red above 150, so no pixel can pass as both.
    static bool IsSea(glm::ivec3 color) { return color.r < 130 && color.g > 60 && color.b > color.g; }

    Offscreen screen;
};

TEST_F(PictureTest, SeaAndSkyMeetAtTheHorizonFromAnyAttitude) {
    for (const Vec3 attitude : {Vec3{0, 0, 0}, {20, 300, 0}, {-10, 0, 25}, {0, 0, 180}}) {
        camera.Object().SetEuler(attitude);
        // Follows the yaw alone, so the points stay near the horizon when the camera pitches or
        // rolls. From 5 units up, the sky point is about 1.4 degrees above eye level and the sea
        // point 14 below.
        const Vec3 ahead = FromYaw(attitude.y) * axisForward;
        const glm::ivec3 sky = ColorOf(ahead * 1000.0f + Vec3{0, 30, 0});
        EXPECT_TRUE(sky.r > 150 && sky.b > 220) << attitude.x;
        EXPECT_TRUE(IsSea(ColorOf(ahead * 20.0f))) << attitude.x;
    }
    camera.Object().SetEuler({90, 0, 0});
    camera.orthographic = true;
    AddMesh(At({10, 1, 0}), UnitSquare(), Material::Unlit(red)).Object().SetLocalScale(Vec3(8));
    EXPECT_TRUE(IsSea(ColorOf({-10, 0, 0})));
    EXPECT_TRUE(IsRed(ColorOf({10, 1, 0})));
}

TEST_F(PictureTest, TheSeaCoversWhatIsSunkButStaysOutOfAMaskedCockpit) {
    camera.Object().SetEuler({60, 0, 0});
    const Vec3 cockpit{0, -0.1f, 3};
    GameObject& floor = AddMesh(At(cockpit), UnitSquare(), Material::Unlit(red)).Object();
    floor.SetLocalScale({4, 1, 4});
    // The floor lies 0.1 under the surface, so without a mask the water hides it.
    EXPECT_FALSE(IsRed(ColorOf(cockpit)));

    // The lid sits at y = 0.4, between camera and floor. It must keep out both the sea and the
    // wake without being visible itself.
    AddMesh(floor.AddChild("Lid", {0, 0.5f, 0}), UnitSquare(), Material::HullMask());
    AddMesh(floor.AddChild("Wake"), UnitSquare(), Material::Decal());
    EXPECT_TRUE(IsRed(ColorOf(cockpit)));
}

TEST_F(PictureTest, TheSeaMirrorsAGlossyHullButNotAMattOne) {
    MeshRenderer& hull = AddMesh(At({0, 1.5f, 18}), Cube(), Material::Lit(red));
    hull.Object().SetLocalScale({3, 1.5f, 1});
    // The front of the hull is at z = 17, and this is its point at y = 1 mirrored in the water.
    // The line of sight meets the surface at about z = 14, short of the hull.
    const Vec3 image{0, -1, 17};
    const glm::ivec3 bareWater = ColorOf(image);
    EXPECT_TRUE(IsSea(bareWater));
    hull.material.gloss = 0.6f;
    EXPECT_LT(ColorOf(image).b, bareWater.b - 20);
}

TEST_F(PictureTest, WhatWaitsForItsShaderAppearsWithinAFrameForEach) {
    const Material materials[] = {Material::Lit(red), Material::Unlit(red), Material::Decal(red), Material::Shadow()};
    float x = -6;
    for (const Material& material : materials) AddMesh(At({x += 3, 1, 15}), Cube(), material);

    FrameStats stats{.complete = false};
    // Allows one frame per material; a draw that got no shader ready would use up the frames and
    // leave the picture incomplete.
    for (std::size_t frame = 0; frame < std::size(materials) && !stats.complete; ++frame) {
        stats = screen.Draw(NewShaders::AsTimeAllows);
    }
    ASSERT_TRUE(stats.complete);
    const Screenshot patient = screen.Read();
    // Compares with an ordinary draw, so nothing may be left out or drawn differently after the
    // gradual start.
    EXPECT_TRUE(patient.rgb == Shoot().rgb);
}

TEST_F(PictureTest, MirroredObjectsShowTheirFronts) {
    GameObject& wall = At({0, 5, 10});
    MeshBuilder builder;
    AddMesh(wall, builder.Quad({-2, -2, 0}, {-2, 2, 0}, {2, 2, 0}, {2, -2, 0}).Build(), Material::Lit(red));
    const glm::ivec3 plain = ColorOf(wall.Position());
    EXPECT_TRUE(IsRed(plain));
    // Mirroring across x reverses the winding but leaves the face towards the camera, so the
    // colour must not change at all. Mirroring across z turns the face away.
    wall.SetLocalScale({-1, 1, 1});
    EXPECT_EQ(ColorOf(wall.Position()), plain);
    wall.SetLocalScale({1, 1, -1});
    EXPECT_FALSE(IsRed(ColorOf(wall.Position())));
}

TEST_F(PictureTest, AnInsetDrawsOverTheMainViewInsideItsViewportOnly) {
    auto& inset = At({0, 5, 500}).AddComponent<Camera>();
    inset.viewport = {.x = 0.75f, .y = 0, .width = 0.25f, .height = 0.4f};
    inset.depth = 4;
    AddMesh(At({0, 5, 501.5f}), Cube(), Material::Unlit(red));
    const Screenshot shot = Shoot();
    // The inset covers x from 240 to 320 and y from 0 to 64. The first pixel is just inside its
    // corner, the other two just past its left and top edges. The cube starts half a unit from the
    // inset's camera and fills its view.
    EXPECT_EQ(shot.At(241, 62)[0], 255);
    EXPECT_LT(shot.At(238, 62)[0], 150);
    EXPECT_LT(shot.At(241, 65)[0], 150);
    EXPECT_EQ(Camera::Main().Get(), &camera);
}

TEST_F(PictureTest, EveryShadingAndShapeLeavesItsMark) {
    camera.Object().SetEuler({90, 0, 0});
    const Screenshot bare = Shoot();
    const auto expectMark = [&](GameObject& object, int kind) {
        object.SetLocalScale(Vec3(4));
        EXPECT_TRUE(Shoot().rgb != bare.rgb) << kind;
        object.DestroyImmediate();
    };
    // The loops go by number up to Decal and Foam, so an enumerator added after those is not
    // covered until the bounds move.
    for (int kind = 0; kind <= static_cast<int>(Shading::Decal); ++kind) {
        const Material material{.shading = static_cast<Shading>(kind)};
        if (material.shading == Shading::Reflection) continue;
        expectMark(AddMesh(At({0, 1, 0}), UnitSquare(), material).Object(), kind);
    }
    for (int kind = 0; kind <= static_cast<int>(SpriteShape::Foam); ++kind) {
        auto& sprite = At({0, 1, 0}).AddComponent<SpriteRenderer>();
        sprite.shape = static_cast<SpriteShape>(kind);
        expectMark(sprite.Object(), 100 + kind);
    }
    auto& label = At({0, 1, 0}).AddComponent<WorldLabel>();
    label.text = "60 \xC2\xB0";
    expectMark(label.Object(), 200);
}

TEST(Waves, RunDownwindAndTurnWithoutSlidingUnderTheViewer) {
    constexpr Vec2 viewer{400, -300};
    Waves waves;
    const auto coordinatesAt = [&](Vec2 place) {
        const Waves::Layer& layer = waves.Layers()[1];
        return Vec2(glm::dot(Vec2(layer.u), place) + layer.u.z, glm::dot(Vec2(layer.v), place) + layer.v.z);
    };
    // The pattern repeats at whole numbers, so 0.98 and 1.01 are 0.03 apart and not a whole turn.
    const auto apart = [](Vec2 a, Vec2 b) { return glm::length(a - b - glm::round(a - b)); };
    waves.Advance({.windDirection = 0}, 100, viewer);

    const Vec2 crest = coordinatesAt(viewer);
    waves.Advance({.windDirection = 0}, 1, viewer);
    // The crest that was at the viewer must have moved towards -y, the downwind side.
    EXPECT_LT(apart(crest, coordinatesAt(viewer + Vec2(0, -1))), apart(crest, coordinatesAt(viewer + Vec2(0, 1))) / 3);

    const Vec2 before = coordinatesAt(viewer);
    // The viewer is 500 units from the origin, where a pattern turned about the origin would sweep
    // far past.
    waves.Advance({.windDirection = 170}, 0.02f, viewer);
    EXPECT_LT(apart(before, coordinatesAt(viewer)), 0.002f);
}

}  // namespace
}  // namespace engine

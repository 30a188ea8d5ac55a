/*
 * Builds small scenes before the camera and checks what the draw list makes of them: what is
 * culled, how renderers merge into batches, and which vertices cloth, trails and particles produce
 * over time. The tests change objects, run frames where motion matters, then gather through Look
 * or Corners. Screen size and camera place come from the base class, and the expected numbers rest
 * on them.
 */
#include "engine/render/DrawList.h"

#include "engine/render/ClothRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderTest.h"
#include "engine/render/TrailRenderer.h"

namespace engine {
namespace {

class DrawListTest : public RenderTest {
protected:
    // Gathers afresh, so changes made since the last look count. The span owns nothing; finish
    // with it before looking again.
    std::span<const DrawList::Batch> Look() {
        list.Gather(camera);
        return list.Batches();
    }
    /// Of everything that is made afresh for the view.
    std::vector<Vec3> Corners() {
        std::vector<Vec3> corners;
        for (const DrawList::Batch& batch : Look()) {
            for (const GpuVertex& vertex : batch.geometry->vertices) corners.push_back(vertex.position);
        }
        return corners;
    }

    DrawList list;
};

TEST_F(DrawListTest, CameraMapsTheWorldIntoItsViewport) {
    // The right half of the 320 by 160 screen is a square of 160 pixels, and at 90 degrees its
    // edges lie as far out as the point is deep. The point 10 ahead, 5 up and 5 to the right is
    // thus halfway to both edges: 240 + 40 = 280 and 80 + 40 = 120.
    camera.fieldOfView = 90;
    camera.viewport = {.x = 0.5f, .y = 0, .width = 0.5f, .height = 1};
    camera.Object().SetEuler({0, 90, 0});
    // Looking east, south is to the right.
    EXPECT_LT(glm::distance(camera.WorldToScreen({10, 10, -5}), Vec3(280, 120, 10)), 0.01f);
    EXPECT_TRUE(camera.Sees({10, 14, 0}));
    EXPECT_FALSE(camera.Sees({10, 16, 0}));
    EXPECT_FALSE(camera.Sees({-10, 5, 0}));

    camera.tilt = 45;
    EXPECT_NEAR(camera.WorldToScreen({10, 15, 0}).y, 80, 0.01f);
}

TEST_F(DrawListTest, LeavesOutWhatCannotBeSeen) {
    const struct {
        const char* name;
        std::function<void(MeshRenderer&)> change;
        bool seen;
    } cases[] = {
        {"ahead", [](auto&) {}, true},
        {"behind",
         [](auto& r) {
             r.Object().SetPosition({0, 5, -20});
         },
         false},
        {"off to the side",
         [](auto& r) {
             r.Object().SetPosition({40, 5, 20});
         },
         false},
        {"reaching in from the side",
         [](auto& r) {
             // Its centre is out of view, but the stretched cube runs from x = 10 to 70, so
             // culling by the centre alone would lose it.
             r.Object().SetPosition({40, 5, 20}), r.Object().SetLocalScale({30, 1, 1});
         },
         true},
        {"under a pixel",
         [](auto& r) {
             r.Object().SetPosition({0, 5, 900});
         },
         false},
        {"hidden", [](auto& r) { r.Object().SetActive(false); }, false},
        {"switched off", [](auto& r) { r.SetEnabled(false); }, false},
        {"on another layer", [](auto& r) { r.layers = layer::overhead; }, false},
        {"beyond its distance", [](auto& r) { r.drawDistance = 19; }, false},
        {"within its near distance", [](auto& r) { r.nearDistance = 21; }, false},
        {"a decal high above its place on the sea",
         [](auto& r) {
             // The mesh itself is 85 units above the camera and 20 ahead, out of view. A decal has
             // to be judged by where it lands on the water.
             r.Object().SetPosition({0, 90, 20}), r.material = Material::Decal();
         },
         true},
    };
    for (const auto& test : cases) {
        MeshRenderer& renderer = AddMesh(At({0, 5, 20}), Cube());
        test.change(renderer);
        EXPECT_EQ(Look().size(), test.seen ? 1u : 0u) << test.name;
        // Leaves the scene empty, so that the next count covers a single renderer.
        renderer.Object().DestroyImmediate();
    }
}

TEST_F(DrawListTest, MergesSharedMeshesAndBlendsFromFarToNear) {
    // The depths come out of order on purpose. Differing colours must not split the opaque batch,
    // and the three sprites share one batch of two triangles each.
    for (const float z : {20.0f, 40.0f, 30.0f}) {
        AddMesh(At({0, 5, z}), Cube(), Material::Translucent({1, 1, 1, 0.5f}));
        AddMesh(At({0, 5, z}), Cube(), Material::Lit({z / 40, 0, 0}));
        At({0, 5, z}).AddComponent<SpriteRenderer>();
    }
    const auto batches = Look();
    ASSERT_EQ(batches.size(), 3u);
    EXPECT_EQ(batches[0].state.pass, Pass::Opaque);
    EXPECT_EQ(batches[0].instanceCount, 3);
    EXPECT_EQ(batches[2].TriangleCount(), 6);
    ASSERT_EQ(batches[1].instanceCount, 3);
    // The last column of row 2 holds the z position, so the instances must read 40, 30, 20.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(list.Instances()[batches[1].firstInstance + i].rows[2].w, 40 - 10 * i);
}

TEST_F(DrawListTest, ClothEasesTowardsItsBonesEvenAfterBeingFurled) {
    GameObject& sail = At({0, 5, 20});
    GameObject& bone = sail.AddChild("Armature").AddChild("Bone", {1, 0, 0});
    auto& cloth = sail.AddComponent<ClothRenderer>();
    MeshBuilder builder;
    cloth.mesh = builder
                     .Sheet(1, 1,
                            [](float u, float v, Vertex& vertex) {
                                vertex.position = {u, v, 0};
                                // A vertex at u = 1 follows the bone by half and one at u = 0
                                // stays put. The bone's move of 2 along z therefore brings the
                                // clew to 1.
                                vertex.skin.weights[0] = 0.5f * u;
                            })
                     .Build();
    cloth.Bind({bone});
    const auto clew = [&] { return cloth.Deformed()[1].position.z; };
    EXPECT_FLOAT_EQ(clew(), 0);

    // A height of zero leaves the sail's matrix without an inverse, yet the cloth must still
    // settle on finite positions and normals.
    sail.SetLocalScale({1, 0, 1});
    bone.SetLocalPosition({1, 0, 2});
    Frame();
    EXPECT_GT(clew(), 0.1f);
    EXPECT_LT(clew(), 0.5f);
    Wait(1);
    EXPECT_NEAR(clew(), 1, 0.001f);
    EXPECT_EQ(cloth.Deformed()[0].position, Vec3(0));
    EXPECT_LT(glm::distance(cloth.Deformed()[0].normal, glm::normalize(Vec3(1, 0, -1))), 0.01f);
}

TEST_F(DrawListTest, TrailFollowsItsObjectBreaksAtAJumpAndDiesAway) {
    GameObject& boat = At({-20, 0, 40});
    auto& trail = boat.AddComponent<TrailRenderer>();
    const auto sail = [&](int frames) {
        // Moves before the frame runs, so the trail's last point is where the boat ends up.
        for (; frames > 0; --frames, Frame()) boat.TranslateWorld({0.1f, 0, 0});
    };
    sail(50);
    boat.SetPosition({10, 0, 40});
    sail(50);
    const std::vector<Vec3> corners = Corners();
    EXPECT_LT(corners.front().x, -19);
    EXPECT_NEAR(corners[corners.size() - 2].x, 15, 0.01f);
    // The boat leaps from x = -15 to 10. An edge bridging that gap would be 25 long, far over the
    // limit of 2.
    for (std::size_t i = 0; i < corners.size(); i += 4) EXPECT_LT(glm::distance(corners[i], corners[i + 1]), 2);

    sail(1000);
    EXPECT_LE(trail.PointCount(), trail.maxPoints + 2);
    Wait(trail.lifetime + 0.5);
    EXPECT_LE(trail.PointCount(), 1);
}

TEST_F(DrawListTest, ParticlesStayWhereTheyWereThrownAndExpire) {
    GameObject& source = At({0, 5, 20});
    auto& emitter = source.AddComponent<ParticleEmitter>();
    emitter.rate = 10;
    emitter.lifetime = 2;
    Wait(5);
    // Ten a second, living two seconds each, settle at 20.
    EXPECT_NEAR(emitter.LiveCount(), 20, 1);

    emitter.emitting = false;
    source.SetPosition({8, 5, 20});
    Frame();
    const std::vector<Vec3> corners = Corners();
    EXPECT_FALSE(corners.empty());
    for (const Vec3 corner : corners) EXPECT_LT(corner.x, 2);
    Wait(2);
    EXPECT_TRUE(Corners().empty());

    // An explicit burst works while emitting is off, and stops at the maximum.
    emitter.Emit(1000);
    EXPECT_EQ(emitter.LiveCount(), emitter.maxParticles);
}

}  // namespace
}  // namespace engine

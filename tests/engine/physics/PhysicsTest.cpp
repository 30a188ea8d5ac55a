/*
 * Sets up colliders in a live engine and compares what physics reports with geometry worked out by
 * hand: overlaps of two shapes, trigger messages and ray hits. Place builds a scaled and turned
 * object, Wait lets time pass so that contacts are noticed, and Listener logs what it hears by
 * name, in order.
 */
#include "engine/physics/Physics.h"

#include <gmock/gmock.h>

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "support/basics/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct Listener : Component {
    void OnTriggerEnter(Collider& other) override { heard.push_back("enter " + other.Object().Name()); }
    void OnTriggerStay(Collider& other) override { heard.push_back("stay " + other.Object().Name()); }
    void OnTriggerExit(Collider& other) override { heard.push_back("exit " + other.Object().Name()); }
    std::vector<std::string> heard;
};

Collider& Place(std::string name, Shape shape, Vec3 position, Vec3 scale = Vec3{2}, float yaw = 0) {
    GameObject& object = GameObject::Create(std::move(name));
    object.SetPosition(position);
    object.SetLocalScale(scale);
    object.SetEuler({0, yaw, 0});
    return object.AddComponent<Collider>(shape);
}

using Contact = support::EngineTest;

TEST_F(Contact, ShapesOverlapByTheirTrueOutline) {
    struct Case {
        Shape shape;
        Vec3 position, scale;
        float yaw;
        bool touches;
    };
    // Scale 2 puts the cube's faces at 1 and its upright edges 1.41 out along the diagonal. The
    // first box reaches in to 0.9 and overlaps; turned by 45 degrees, its near face stands at 2.69
    // - 1 = 1.69 and misses. The cylinder at 1.6 has its axis 0.85 from the edge, within its
    // radius of 1; at 1.8 the gap is 1.13.
    const Case cases[] = {
        {Shape::Box, {1.9f, 0, 1.9f}, Vec3{2}, 0, true},
        {Shape::Box, {1.9f, 0, 1.9f}, Vec3{2}, 45, false},
        {Shape::Cylinder, {1.6f, 0, 1.6f}, Vec3{2}, 0, true},
        {Shape::Cylinder, {1.8f, 0, 1.8f}, Vec3{2}, 0, false},
        {Shape::Cylinder, {1.6f, 1.6f, 1.6f}, Vec3{2}, 0, true},
        {Shape::Sphere, {1.6f, 1.6f, 1.6f}, Vec3{2}, 0, false},
        {Shape::Sphere, {5.9f, 0, 0}, {1, 1, 10}, 90, true},
        {Shape::Sphere, {6.1f, 0, 0}, {1, 1, 10}, 90, false},
        {Shape::Box, {0, 0, 0}, Vec3{900}, 10, true},
        {Shape::Box, {0, 0, 0.5f}, {300, 5, 0}, 0, true},
    };
    const Collider& cube = Place("cube", Shape::Box, Vec3{0});
    for (const Case& c : cases) {
        const Collider& other = Place("other", c.shape, c.position, c.scale, c.yaw);
        EXPECT_EQ(Physics::Overlap(cube, other), c.touches) << "case " << &c - cases;
        EXPECT_EQ(Physics::Overlap(other, cube), c.touches) << "case " << &c - cases;
    }
}

TEST_F(Contact, EveryEnterGetsItsExit) {
    GameObject& bow = Place("bow", Shape::Box, Vec3{0}).Object();
    bow.AddChild("stern").AddComponent<Collider>();
    auto& heard = bow.AddComponent<Listener>().heard;

    // The last parting switches off the listener's own object, so it has to stay last: a later
    // round would have nobody listening.
    const std::function<void(GameObject&)> partings[] = {
        [](GameObject& mark) {
            mark.SetPosition({50, 0, 0});
        },
        [](GameObject& mark) { mark.SetActive(false); },
        [](GameObject& mark) { mark.Destroy(); },
        [&](GameObject&) { bow.SetActive(false); },
    };
    for (const auto& part : partings) {
        heard.clear();
        GameObject& mark = Place("mark", Shape::Cylinder, {1, 0, 0}).Object();
        Wait(0.04);
        part(mark);
        Wait(0.04);
        // How many stays arrive depends on the steps that ran, so they are dropped before the
        // exact comparison.
        std::erase(heard, "stay mark");
        EXPECT_THAT(heard, ElementsAre("enter mark", "exit mark")) << "parting " << &part - partings;
    }
}

TEST_F(Contact, RaysHitEveryShownColliderOldestFirst) {
    Place("base", Shape::Box, Vec3{0}, {900, 1, 900}).raysOnly = true;
    Place("gust", Shape::Cylinder, {8, 5, 0}, {2, 1, 20}, 90);
    Place("missed corner", Shape::Cylinder, {0.9f, 5, 0.9f});
    Place("hidden", Shape::Box, Vec3{0}).Object().SetActive(false);
    Place("too deep", Shape::Sphere, {0, -100, 0});
    Place("flattened", Shape::Box, Vec3{0}, Vec3{0});

    std::vector<std::pair<std::string, float>> hits;
    // The base has its top at 0.5 and the gust at 5.5, its long side turned along x to cover -2 to
    // 18. The farther base comes first because hits keep the order of creation, not of distance.
    for (const RayHit& hit : Physics::RaycastAll({0, 30, 0}, -axisUp, 100))
        hits.emplace_back(hit.object->Name(), hit.distance);
    EXPECT_THAT(hits, ElementsAre(testing::Pair("base", 29.5f), testing::Pair("gust", 24.5f)));
}

}  // namespace
}  // namespace engine

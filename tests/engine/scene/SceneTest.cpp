/*
 * Drives the scene engine frame by frame and checks the order of component calls, the lifetime of
 * objects and handles, scene loading, fixed steps and transforms. Probe writes its callbacks into
 * a shared list that tests compare whole, while Script lets a test run its own code inside a step
 * or late update. Time moves through Frame and a step takes 20 ms, so a frame's length decides how
 * many steps it holds.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "support/basics/EngineTest.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using Calls = std::vector<std::string>;

struct Probe : Component {
    explicit Probe(Calls& list) : calls(list) {}
    void Note(const char* what) const { calls.push_back(Object().Name() + " " + what); }

    void Awake() override { Note(partner ? "awake wired" : "awake"); }
    void Start() override { Note("start"); }
    void FixedUpdate() override { Note("step"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDestroy() override { Note("destroy"); }

    // Written to even from OnDestroy, so the list must outlive the component.
    Calls& calls;
    ObjectHandle partner;
};

struct Script : Component {
    void FixedUpdate() override { step(); }
    void LateUpdate() override { late(); }
    // Starts as a lambda that does nothing, since calling an empty std::function throws.
    std::function<void()> step = [] {};
    std::function<void()> late = [] {};
};

struct Recording {
    Calls calls;
};

// The recording is a base so that it outlives the engine, whose components write to it as they are destroyed.
class Scene : protected Recording, public support::EngineTest {};

TEST_F(Scene, ComponentsWakeWiredAndRunInOrderWhileShown) {
    const Template pair{"a", [&](GameObject& root) {
                            auto& first = root.AddComponent<Probe>(calls);
                            // Set after the probe was added, yet its Awake must already see it:
                            // waking waits until the whole template is built.
                            first.partner = root.AddChild("b");
                            first.partner->SetActive(false);
                            first.partner->AddComponent<Probe>(calls);
                        }};
    GameObject& root = pair.Instantiate();
    Frame(40ms);
    // The hidden child wakes but does not start. Two steps fit into 40 ms, and both come before
    // the update.
    EXPECT_THAT(calls, ElementsAre("a awake wired", "b awake", "a start", "a step", "a step", "a update", "a late"));

    calls.clear();
    root.FindChild("b")->SetActive(true);
    root.GetComponent<Probe>()->SetEnabled(false);
    Frame(10ms);
    // The child starts late without waking again, and 10 ms is too short for a step.
    EXPECT_THAT(calls, ElementsAre("b start", "b update", "b late"));
}

TEST_F(Scene, HandlesTurnNullAndNeverReachASuccessor) {
    GameObject& mark = GameObject::Create("mark");
    const ObjectHandle child = mark.AddChild("flag");
    const Handle<Probe> probe = child->AddComponent<Probe>(calls);
    mark.Destroy();
    // Destroy takes effect at the end of the frame: until then the handle still resolves, though a
    // search by name no longer finds the object.
    EXPECT_TRUE(child);
    EXPECT_EQ(GameObject::Find("flag"), nullptr);

    Frame();
    // Same names and types as before, so a handle that went by name or by reused storage would
    // wrongly come alive again.
    GameObject::Create("mark").AddChild("flag").AddComponent<Probe>(calls);
    EXPECT_FALSE(child);
    EXPECT_FALSE(probe);
    EXPECT_EQ(World::Current().ObjectCount(), 2U);
}

TEST_F(Scene, AComponentMayDestroyItselfAndOthersInMidStep) {
    GameObject& boat = GameObject::Create("boat");
    auto& script = boat.AddComponent<Script>();
    boat.AddChild("sail").AddComponent<Probe>(calls).After(0.03f, [&] { calls.emplace_back("routine"); });
    // Destroys the script while its own step is running, and the sail before its turn. The sail
    // may then neither step nor run its routine, due after 0.03 s of the 60 ms frame.
    script.step = [&] { boat.DestroyImmediate(); };
    Frame(60ms);
    EXPECT_THAT(calls, ElementsAre("sail awake", "sail start", "sail destroy"));
}

TEST_F(Scene, ALoadWaitsForTheFrameEndAndSparesKeptObjects) {
    Scenes::Register(3, "Harbour", [] { GameObject::Create("sea"); });
    const ObjectHandle menu = GameObject::Create("menu");
    GameObject& boat = GameObject::Create("boat");
    boat.KeepAcrossScenes();
    // Not marked itself; it survives through its parent.
    const ObjectHandle sail = boat.AddChild("sail");

    Scenes::Load("Harbour");
    EXPECT_TRUE(menu);
    Frame();
    EXPECT_FALSE(menu);
    EXPECT_TRUE(sail);
    EXPECT_NE(GameObject::Find("sea"), nullptr);
    EXPECT_EQ(Scenes::ActiveIndex(), 3);
}

TEST_F(Scene, CatchUpAfterAStallIsCapped) {
    Frame(10s);
    // Ten seconds would otherwise take 500 steps. Real time still counts in full.
    EXPECT_LE(Time::StepCount(), 13U);
    EXPECT_EQ(Time::Real(), 10);
}

TEST_F(Scene, ChildrenFollowAScaledAndTurnedParent) {
    GameObject& boat = GameObject::Create("boat");
    GameObject& bow = boat.AddChild("deck").AddChild("bow", {0, 0, 1});
    EXPECT_EQ(bow.Position(), Vec3(0, 0, 1));
    boat.SetEuler({0, -270, 0});
    boat.SetLocalScale({1, 1, 2});
    boat.Translate({0, 0, 5});
    // Turning by -270 equals 90, so forward is +x. The move of 5 is not scaled, but the bow's
    // offset of 1 is doubled: 5 + 2 = 7.
    EXPECT_LT(glm::distance(bow.Position(), Vec3(7, 0, 0)), 1e-4f);
    EXPECT_EQ(boat.Euler().y, 90);

    bow.SetEuler({0, 30, 0});
    // A world yaw of 30 under a parent at 90 is -60, reported as 300.
    EXPECT_NEAR(bow.LocalEuler().y, 300, 1e-3);
}

TEST_F(Scene, SteppedMotionIsDrawnEvenlyAndSimulatedExactly) {
    GameObject& boat = GameObject::Create("boat");
    boat.Interpolate();
    auto& script = boat.AddComponent<Script>();
    std::vector<float> drawn;
    script.step = [&] {
        // Inside a step the position must be the simulated one, whole units, whatever in-between
        // place was last drawn.
        EXPECT_EQ(boat.Position().z, static_cast<float>(Time::StepCount() - 1));
        boat.Translate({0, 0, 1});
    };
    script.late = [&] { drawn.push_back(boat.Position().z); };
    for (int frame = 0; frame < 20; ++frame) Frame(8ms);
    // One unit per 20 ms step gives 0.4 per 8 ms frame, although some frames hold no step. The
    // first few frames are left out while the motion gets going.
    for (std::size_t i = 4; i < drawn.size(); ++i) EXPECT_NEAR(drawn[i] - drawn[i - 1], 0.4f, 1e-4f);
}

}  // namespace
}  // namespace engine

/*
 * Runs the moving and switching objects of a course in engine time and checks where they are, or
 * what is lit, after set waits. Each test hangs the component it needs on one fresh object from
 * the fixture, sets its public fields and lets frames pass. The last two tests differ: one builds
 * the ready-made rigs and looks for their effects, the other calls the array helpers directly.
 */
#include <gmock/gmock.h>

#include "content/course/CourseTestRigs.h"
#include "content/ui/Kit.h"
#include "sailing/course/BounceGo.h"
#include "sailing/course/CutMeshExtensions.h"
#include "sailing/course/CutMeshGenerate.h"
#include "sailing/course/FindAReference.h"
#include "sailing/course/FlashGate.h"
#include "sailing/course/PathFollowerT.h"
#include "support/basics/EngineTest.h"

namespace Kestrane::sail {
namespace {

using testing::ElementsAre;

class CourseObjects : public support::EngineTest {
protected:
    GameObject& object = GameObject::Create("Object");
};

TEST_F(CourseObjects, AFollowerHidesItsPassengerAtTheEndAndKeepsItsPlaceWhenThePathChanges) {
    auto& path = GameObject::Create("Path").AddComponent<engine::BezierPath>();
    path.SetPoints(std::vector<Vec3>{{0, 0, 0}, {20, 0, 0}});
    auto& follower = object.AddComponent<PathFollowerT>();
    follower.pathCreator = path;
    follower.endOfPathInstruction = engine::EndOfPath::Stop;
    follower.pathFollower = object.AddChild("Passenger");

    // The follower covers five units a second, so it is at 10 after two seconds.
    Wait(2);
    EXPECT_NEAR(object.Position().x, 10, 0.1);
    EXPECT_NEAR(object.Euler().y, 90, 0.1);
    // The new path starts at -30. Keeping the distance travelled, 10, would throw the follower
    // back to -20; keeping its place lets it go on from 10 to 15 in the next second.
    path.SetPoints(std::vector<Vec3>{{-30, 0, 0}, {20, 0, 0}});
    Wait(1);
    EXPECT_NEAR(object.Position().x, 15, 0.3);
    // From 15, another 1.2 seconds would take it to 21, past the end at 20, where Stop holds it
    // and the passenger is hidden.
    Wait(1.2);
    EXPECT_FALSE(IsActive(follower.pathFollower));

    // The reset brings the passenger back and puts the follower at the start of the new path,
    // where it still is a second later.
    follower.resetPath = true;
    Wait(1);
    EXPECT_TRUE(IsActive(follower.pathFollower));
    EXPECT_NEAR(object.Position().x, -30, 0.2);
}

TEST_F(CourseObjects, AGateMadeLateRunsThreeLightsAlongAtItsOwnPace) {
    // The long wait comes before the gate exists, so a gate that took its step from the engine's
    // clock instead of its own start would show another pattern.
    Wait(60);
    auto& gate = object.AddComponent<FlashGate>();
    for (int i = 0; i < 6; ++i) {
        gate.liLinesOne.emplace_back(object.AddChild("One"));
        gate.liLinesOther.emplace_back(object.AddChild("Other"));
    }
    // The offset puts each sample inside a tenth-second step and not on its edge, where a small
    // timing error could show the neighbouring step.
    Wait(0.06);
    std::vector<std::string> steps;
    for (int step = 0; step < 12; ++step, Wait(0.1)) {
        steps.emplace_back();
        for (const ObjectHandle& line : gate.liLinesOther) steps.back() += IsActive(line) ? '#' : '.';
    }
    // The lit stretch grows to three lights, runs off the end and leaves four dark steps. The
    // twelfth sample equals the first, so a round takes 11 steps, or 1.1 seconds.
    EXPECT_THAT(steps, ElementsAre(".#....", ".##...", ".###..", "..###.", "...###", "....##", ".....#", "......",
                                   "......", "......", "......", ".#...."));
}

TEST_F(CourseObjects, ABouncingObjectTurnsRoundOnItsWayBack) {
    object.SetPosition({5, 1, 0});
    auto& bounce = object.AddComponent<BounceGo>();
    bounce.bounceAxis = "x";
    bounce.bounceRate = engine::pi / 2;
    bounce.flipAtEnds = true;
    // At pi/2 radians a second the quarter swing ends at one second, 40 units from the start at 5.
    // The two checks, at 0.98 and 1.08 seconds, lie on either side of the turn.
    Wait(0.98);
    EXPECT_NEAR(object.Position().x, 45, 0.1);
    EXPECT_EQ(object.LocalEuler().y, 0);
    Wait(0.1);
    EXPECT_EQ(object.LocalEuler().y, 180);
    EXPECT_EQ(object.Position().y, 1);
}

TEST_F(CourseObjects, OnlyTheThreeEditorMarkersCanBeSwitched) {
    const GameObject& location = object.AddChild("Location");
    const GameObject& model = object.AddChild("Model");
    auto& markers = object.AddComponent<FindAReference>();
    // Model exists and is named in a call, yet must stay on. No SelectedObj is made here, so that
    // call has to manage without one.
    for (const char* name : {"Location", "Model", "SelectedObj"}) markers.GoSetActive(name, false);
    EXPECT_FALSE(location.ActiveSelf());
    EXPECT_TRUE(model.ActiveSelf());
}

TEST_F(CourseObjects, TheTestRigsBlowCutAndFollow) {
    {
        const engine::BuildScope building;
        content::BuildCourseTestRigs({100, 0, 0}, content::kit::Canvas().Object());
    }
    auto& cutter = *FindComponent<CutMeshGenerate>();
    // Counted before any time passes, so this is the uncut mesh that the later counts are held
    // against.
    const int whole = cutter.filter->mesh->TriangleCount();
    Wait(1);
    EXPECT_LT(cutter.filter->mesh->TriangleCount(), whole);
    int blownAway = 0;
    for (const auto& hit : Physics::RaycastAll({100, 0.3f, 4}, engine::axisForward, 10)) {
        blownAway += hit.object->Name() == "Floater";
    }
    EXPECT_EQ(blownAway, 1) << "the float in the fan's stream";
    EXPECT_NEAR(GameObject::Find("TestFollower")->Position().x, 97, 2.5);

    // With the tracked object moved well away nothing is cut, and the full count returns: each
    // remesh starts from the whole mesh, not from the last cut.
    cutter.trackedObject->TranslateWorld({50, 0, 0});
    cutter.Remesh();
    EXPECT_EQ(cutter.filter->mesh->TriangleCount(), whole);
}

TEST_F(CourseObjects, ArrayUtilitiesRefuseIndicesOutOfRange) {
    using namespace CutMeshExtensions;
    const std::vector<int> array{4, 7, 4};
    EXPECT_THAT(AddToArray(array, 1), ElementsAre(1, 4, 7, 4));
    // Index 3 equals the size and is still valid for an insertion, where it appends; 4 is the
    // first index refused.
    EXPECT_THAT(AddToArrayAtIndex(array, 1, 3), ElementsAre(4, 7, 4, 1));
    EXPECT_THAT(Remove(array, 4), ElementsAre(7));
    EXPECT_THAT(RemoveFromArrayAtIndex(array, 1), ElementsAre(4, 4));
    EXPECT_THAT(IndexOf(array, 4), ElementsAre(0, 2));
    for (const int index : {-1, 4}) {
        EXPECT_EQ(AddToArrayAtIndex(array, 1, index), array);
        EXPECT_EQ(RemoveFromArrayAtIndex(array, index), array);
    }

    // Eight distinct values have 40320 orders, only one of which is the original.
    const std::vector<int> ordered{1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<int> inPlace = ordered;
    for (const auto& shuffled : {EfficientShuffle(ordered), Shuffle(inPlace)}) {
        EXPECT_NE(shuffled, ordered);
        EXPECT_THAT(shuffled, testing::UnorderedElementsAreArray(ordered));
    }
}

}  // namespace
}  // namespace Kestrane::sail

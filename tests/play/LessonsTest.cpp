/*
 * Sails the training lessons as a pupil would, with thumbs on the sticks and an autopilot at the
 * helm, and checks what passes, fails or stays on screen. Small helpers each perform one manoeuvre
 * and stop as soon as the current step is over. A table ties ranges of steps to these helpers, and
 * the first test walks through it in order. The helpers reach the boat and the learner through
 * static access but steer through the pupil handed to them, whose autopilot settings outlast a
 * call. A step that is over may have been passed or failed, so the tests ask for the pass
 * separately.
 */
#include "engine/input/Input.h"
#include "engine/ui/Inspect.h"
#include "game/camera/CameraControl.h"
#include "game/hub/GameManager.h"
#include "game/training/StepLearner.h"
#include "game/training/StepSelection.h"
#include "game/training/TrainingSupport.h"
#include "online/race/RaceControl.h"
#include "sailing/aids/WindwardFacing.h"
#include "sailing/boat/MyBoatCalcs.h"
#include "sailing/environment/EnviromentWindEtc.h"
#include "support/play/TrainingTest.h"

namespace Kestrane::sail {
namespace {

using Pupil = support::TrainingTest;
using drive::Autopilot;

// True after a failure as well as after a pass. It tells a manoeuvre when to stop, not whether it
// went well.
bool Over() {
    return !Pupil::Learner().learnStepActive;
}

Vec2 OnChart(const GameObject& object) {
    // The chart is seen from above: world x stays x, world z becomes y, and height is dropped.
    return {object.Position().x, object.Position().z};
}

/// The stick's direction that pulls the sheet in.
Vec2 SheetIn() {
    // The side is read at the moment of the call, so ask again after a tack or gybe. Negating the
    // result gives the direction that eases the sheet.
    return {Pupil::Boat().boomOnPortSide ? 1 : -1, 0};
}

void PointIntoWind(Pupil& pupil) {
    // The wait lets the step go live before the slider moves. HasteHidesNothing covers what must
    // happen when a pupil does not wait.
    pupil.Game().Wait(1);
    pupil.Game().Slide("SliWhereWind", Autopilot::WindAngle());
}

void Watch(Pupil& pupil) {
    pupil.Game().WaitUntil(Over);
}

// The angle is a template argument so that each one yields a plain function of the pupil, which
// fits the table's function pointer. The sign chooses the tack.
template <int windAngle>
void Helm(Pupil& pupil) {
    pupil.Pilot().Helm(windAngle, 60, Over);
}

/// Gathers way on the present tack, then turns through the wind or away from it onto the other.
template <int before, int through, int after>
void ChangeTack(Pupil& pupil) {
    // Fixes the tack once, before the turn, as 1 or -1. With <65, 58, 58> and a starting side of
    // -1 the helm holds -65, then 58 and 58. Reading the side again after each leg would flip the
    // signs halfway.
    const float side = std::copysign(1.0f, Autopilot::WindAngle());
    pupil.Pilot().Helm(side * before, 4, Over);
    pupil.Pilot().Helm(-side * through, 8, Over);
    pupil.Pilot().Helm(-side * after, 10, Over);
}

void EaseRightOut(Pupil& pupil) {
    // The autopilot must stop working the sheet and let go of its sticks first, or it would pull
    // against the thumb that eases it. The flag stays off afterwards, which Run relies on to keep
    // the sail out.
    pupil.Pilot().worksSheet = false;
    pupil.Pilot().Release();
    pupil.Work("JoystickMainsheet", -SheetIn(), [] { return Pupil::Boat().myMainsheet < 0.02f; });
}

void Run(Pupil& pupil) {
    // Bears away with the sheet still in the autopilot's care, and only then eases right out and
    // holds the same course.
    pupil.Pilot().Helm(172, 5, Over);
    EaseRightOut(pupil);
    Helm<172>(pupil);
}

void ChaseYellowTail(Pupil& pupil) {
    const GameObject& tail = *GameObject::FindWithTag("YellowTailArea").front();
    // The tail's place is read again on every step because SailTo would head for one fixed spot.
    // The 90 second limit keeps a chase that never succeeds from running on.
    for (const double end = Time::Now() + 90; !Over() && Time::Now() < end;) pupil.Pilot().StepTowards(OnChart(tail));
}

void LookToWindward(Pupil& pupil) {
    pupil.Work("JoystickCamera", {0.5f, 0}, Over);
}

void BeatToMarker(Pupil& pupil) {
    pupil.Pilot().Helm(56, 30, [] { return Pupil::Learner().intStepLearnSub == 2; });
    pupil.Pilot().Helm(-56, 30, [] { return Pupil::Learner().intStepLearnSub == 3; });
    // Looked up only after both tacks have moved the lesson on to its third part, when the marker
    // is expected to be laid. The ASSERT leaves just this helper; the caller then finds the step
    // not passed.
    const ObjectHandle marker = Pupil::Boat().GetComponent<WindwardFacing>()->chequeredMarkerLaid;
    ASSERT_TRUE(marker);
    pupil.Pilot().SailTo(OnChart(*marker), 90, Over);
}

void DropSail(Pupil& pupil) {
    pupil.Work("JoystickMainHalyard", {0, -1}, [] { return Pupil::Boat().myMainsailHal < 0.05f; });
}

/// Reaches to a spot downwind of the berth, then rounds up and lets the boat's way carry her in.
void RoundUpAt(Pupil& pupil, Vec2 berth) {
    constexpr float glide = 10;
    pupil.Pilot().arrivalRadius = 1.5f;
    // Aims short of the berth along the chart's y, which leaves room to lose way. For a berth at
    // (4, 30) the boat is first sent to (4, 20).
    pupil.Pilot().SailTo(berth - Vec2{0, glide}, 90);
    // With the sheet left alone the sail can flap once she points at angle 0, and flapping is the
    // sign to start lowering it.
    pupil.Pilot().worksSheet = false;
    pupil.Pilot().Helm(0, 5, [] { return Pupil::Boat().mainSailFlapping; });
    // The thumb lives until the function ends, so the halyard is held down all the while the
    // autopilot keeps her head to wind.
    drive::Thumb halyard(pupil.Game(), "JoystickMainHalyard");
    halyard.Push({0, -1});
    pupil.Pilot().Helm(0, 30, Over);
}

void PickUpMooring(Pupil& pupil) {
    RoundUpAt(pupil, OnChart(*GameObject::FindWithTag("nearMooringRope").front()) + Vec2{2, 0});
}

Vec2 PontoonMiddle() {
    return OnChart(*GameObject::FindWithTag("nearPontoon").front());
}

void ComeAlongside(Pupil& pupil) {
    // Stays 6 to the side of the middle, since a course straight for the middle is what Crash uses
    // to hit the pontoon.
    RoundUpAt(pupil, PontoonMiddle() + Vec2{6, 0});
}

Vec2 Shallows() {
    const Collider& zone = *GameObject::FindWithTag("nearBeach").front()->GetComponent<Collider>();
    // Just inside the zone's edge: with its lowest corner at (100, 200) this gives (150, 202).
    return {zone.Placed().min.x + 50, zone.Placed().min.z + 2};
}

void LandOnBeach(Pupil& pupil) {
    RoundUpAt(pupil, Shallows());
}

void RaiseBoard(Pupil& pupil) {
    pupil.Game().Hold("JoystickCentreboard", {0, 1}, 1.5f);
    Helm<-60>(pupil);
}

float ReadSoFar() {
    // The height of the scrolled text tells how far it has been read; it is 0 at the top and grows
    // with each swipe up.
    return Pupil::Learner().goVangInstructionScroll->LocalPosition().y;
}

/// Swipes up through the vang instructions, as a thumb would, a handful of times or until the step is over.
void Read(Pupil& pupil, int most = 60) {
    for (int swipes = 0; swipes < most && !Over(); ++swipes) {
        // A new thumb for every swipe, so each one starts from rest. Eleven frames take it from 0
        // to 0.6 in steps of 0.06, since one jump would not be a drag.
        drive::Thumb finger(pupil.Game(), Pupil::Learner().goVangInstructionScroll->Parent()->Name());
        for (int frame = 0; frame <= 10; ++frame) {
            finger.Push({0, 0.06f * static_cast<float>(frame)});
            pupil.Game().Frame();
        }
    }
}

// Wraps Read because a default argument is not part of a function's type: Read takes two
// parameters and could not stand in the table.
void ReadToTheEnd(Pupil& pupil) {
    Read(pupil);
}

void TwistOff(Pupil& pupil) {
    // Eases the sheet part of the way first, then pushes the vang stick up, the opposite of the
    // pull that tightens it, until the step is over.
    pupil.Work("JoystickMainsheet", -SheetIn(), [] { return Pupil::Boat().myMainsheet < 0.7f; });
    pupil.Work("JoystickVangOut", {0, 1}, Over);
}

void HalfVangCloseHauled(Pupil& pupil) {
    // Half a push downwards, let go once the vang passes 0.49, sets it near the middle before she
    // is sailed close-hauled.
    pupil.Work("JoystickVangOut", {0, -0.5f}, [] { return Pupil::Boat().myVang > 0.49f; });
    Helm<-58>(pupil);
}

// Covers the steps from first to last, both included, and sail is called once for each of them.
struct Way {
    int first, last;
    void (*sail)(Pupil&);
};

// Kept in rising order, because the test only ever turns forward to the next step. Step 4 has no
// entry, so the test turns past it without sailing.
constexpr Way ways[] = {
    {1, 3, PointIntoWind},
    {5, 7, Helm<95>},
    {8, 9, ChangeTack<65, 58, 58>},
    {10, 10, ChangeTack<160, 150, 140>},
    {11, 11, Helm<90>},
    {12, 12, EaseRightOut},
    {13, 14, Helm<100>},
    {15, 15, Watch},
    {16, 16, ChaseYellowTail},
    {17, 17, Run},
    {18, 18, Helm<95>},
    {19, 19, Helm<58>},
    {20, 20, LookToWindward},
    {21, 22, BeatToMarker},
    {23, 23, [](Pupil& pupil) { pupil.Game().Tap("StepLearnSuccess"); }},
    {24, 24, Helm<90>},
    {25, 25, Run},
    {26, 27, Helm<58>},
    {28, 28, [](Pupil& pupil) { EaseRightOut(pupil), DropSail(pupil); }},
    {29, 29, PickUpMooring},
    {30, 32, ComeAlongside},
    {33, 33, RaiseBoard},
    {34, 34, LandOnBeach},
    {35, 36, Helm<-85>},
    {37, 37, ReadToTheEnd},
    {38, 38,
     [](Pupil& pupil) {
         pupil.Work("JoystickVangOut", {0, -1}, Over);
     }},
    {39, 39, [](Pupil& pupil) { pupil.Work("JoystickMainsheet", SheetIn(), Over); }},
    {40, 40, TwistOff},
    {41, 41, HalfVangCloseHauled},
};

using Lessons = support::TrainingTest;

TEST_F(Lessons, APupilPassesThemAllByTouchAndKeepsTheScore) {
    OpenLesson(1);
    for (const Way& way : ways) {
        for (int step = way.first; step <= way.last; ++step) {
            SCOPED_TRACE(fmt::format("step {}", step));
            while (Learner().intStepLearn < step) Turn("LessonNext");
            // Without this check, a step that passes on its own would make the one after the
            // sailing worthless.
            EXPECT_FALSE(LessonIsPassed(step)) << "it passed by itself";
            way.sail(*this);
            // Lets go of the sticks so that nothing is still held when the next step begins; the
            // wait then leaves time for the pass to be recorded.
            Pilot().Release();
            game->Wait(1.2f);
            EXPECT_TRUE(LessonIsPassed(step));
        }
    }
    Turn("LessonNext");
    EXPECT_TRUE(game->Shows("You can sail!"));
    Turn("LessonBack");
    EXPECT_EQ(Learner().intStepLearn, 41);

    // The last three points are the drills'.
    OpenList();
    game->Tap("SelControls");
    for (int drill = 1; drill < 6; ++drill) game->Press("ButControlNext");
    StartOnWater();
    EXPECT_EQ(Selection().stepsCompleted, 42);
}

class Crash : public Lessons, public testing::WithParamInterface<int> {};

TEST_P(Crash, FailsTheLessonAndRepeatOffersItAgain) {
    const int step = GetParam();
    OpenLesson(step);
    // Sails straight at the obstacle without rounding up or lowering the sail. For step 34 the
    // target lies 25 and 45 beyond the spot where LandOnBeach would bring her in.
    Pilot().SailTo(step == 34 ? Shallows() + Vec2{25, 45} : PontoonMiddle(), 120, Over);
    EXPECT_TRUE(game->Shows("you just crashed"));
    EXPECT_TRUE(IsActive(Learner().goFail));
    EXPECT_FALSE(LessonIsPassed(step));

    Turn("LessonRepeat");
    EXPECT_TRUE(Learner().learnStepActive);
    EXPECT_FALSE(IsActive(Learner().goFail));
}

INSTANTIATE_TEST_SUITE_P(Lessons, Crash, testing::Values(30, 34));

TEST_F(Lessons, HasteHidesNothing) {
    OpenList();
    game->Tap("SelFindingWind");
    game->Slide("SliWhereWind", Autopilot::WindAngle());
    game->Wait(0.2f);
    EXPECT_TRUE(game->CanTap("SliWhereWind")) << "pointing before the step was live hid it";

    OpenLesson(23);
    game->Tap("StepLearnSuccess");
    // Turns on at once, while the success display of step 23 is still due to end. The two seconds
    // that follow give that late ending its chance to do harm.
    Turn("LessonNext");
    game->Wait(2);
    EXPECT_TRUE(Learner().learnStepActive) << "the last step's success display ended this one";
    EXPECT_TRUE(IsActive(Learner().PanelOfStep(24)));
}

TEST_F(Lessons, TheTrainingAreaIsBackAfterARace) {
    OpenLesson(1);
    game->Tap("ButGoMenu");
    game->Tap("GoMenuRace");
    game->Wait(11);
    OpenLesson(29);
    EXPECT_TRUE(GameObject::Find("PinkMark")->ActiveInHierarchy());
}

// The room's race times out every few minutes, even offline, and the next one is read everywhere.
TEST_F(Lessons, ALessonKeepsItsOwnWindShiftsWhenTheRoomsRaceTimesOut) {
    const auto& environment = Hub().Partner<EnviromentWindEtc>();
    const auto& clock = Hub().Partner<RaceControl>();
    // Starts the lesson late in the race, so that the time-out comes within the 60 allowed for it
    // further down.
    ASSERT_TRUE(game->WaitUntil([&] { return clock.raceClock > 300; }, 400));
    OpenLesson(27);
    const auto shifts = [] {
        const MyBoatCalcs& boat = Boat();
        return std::vector{boat.flickTimerMin, boat.flickTimerMax, boat.flickDirMax, boat.flickSpeedMax};
    };
    const auto lessons = shifts();
    // Makes sure the lesson's own shifts are in force before they are compared; otherwise the test
    // might only show that the race's values stayed the same.
    ASSERT_EQ(lessons[2], 10) << "degrees either way";

    ASSERT_TRUE(game->WaitUntil([&] { return environment.raceBaseNumber == 2; }, 60));
    game->Wait(1);
    EXPECT_TRUE(Learner().learnStepActive);
    EXPECT_EQ(shifts(), lessons);
    EXPECT_EQ(environment.myEnviroStr, "vanilla");
}

TEST_F(Lessons, TheVangInstructionsLeaveTheLessonBarAtHand) {
    OpenLesson(37);
    const CameraControl& rig = *FindComponent<CameraControl>();
    const float cameraHeight = rig.heightMount;
    // Three swipes must end somewhere in the middle, so that the later return to the top is a
    // visible change and the step is not yet over.
    Read(*this, 3);
    const float halfway = ReadSoFar();
    EXPECT_GT(halfway, 50);
    EXPECT_LT(halfway, StepLearner::vangInstructionsEnd);
    EXPECT_EQ(rig.heightMount, cameraHeight) << "reading moved the camera";
    for (const char* button : {"LessonBack", "LessonRepeat", "LessonNext"}) EXPECT_TRUE(game->CanTap(button));

    Turn("LessonRepeat");
    EXPECT_EQ(Learner().intStepLearn, 37);
    EXPECT_EQ(ReadSoFar(), 0) << "a repeat reads from the top";
    Turn("LessonBack");
    EXPECT_EQ(Learner().intStepLearn, 36);
    Turn("LessonNext");
    EXPECT_EQ(Learner().intStepLearn, 37);
    // Coming back to a half-read step must not count as having read it.
    EXPECT_FALSE(LessonIsPassed(37));

    ReadToTheEnd(*this);
    game->Wait(1.2f);
    EXPECT_TRUE(LessonIsPassed(37));
    EXPECT_TRUE(game->Shows("Passed"));
    Turn("LessonNext");
    EXPECT_EQ(Learner().intStepLearn, 38);
}

TEST_F(Lessons, TheTrialListOpensOverNoLessonOrDrill) {
    const auto shownCards = [] {
        std::vector<std::string> shown;
        for (const GameObject* card : GameObject::Find("Card")->Children()) {
            if (card->ActiveInHierarchy()) shown.push_back(card->Name());
        }
        return shown;
    };
    // 0 is no lesson: it stands for the round that opens a control drill instead.
    for (const int step : {0, 16, 36, 37}) {
        SCOPED_TRACE(step == 0 ? "drill" : fmt::format("step {}", step));
        if (step == 0) {
            OpenList();
            Turn("SelControls");
        } else {
            OpenLesson(step);
        }
        // Proves that a card was up beforehand, without which the empty list expected later would
        // mean nothing.
        ASSERT_THAT(shownCards(), testing::Not(testing::IsEmpty()));
        game->Tap("ButGoMenu");
        game->Tap("ButTTOpenSelection");
        game->Wait(1);
        EXPECT_THAT(shownCards(), testing::IsEmpty());
        EXPECT_FALSE(GameObject::Find("LessonProgress")->ActiveInHierarchy());

        game->Tap("ButTTSelClose");
        game->Wait(2);
        // Closing the trial list must not bring the interrupted lesson back, even after two
        // seconds.
        EXPECT_EQ(Learner().intStepLearn, 0);
        EXPECT_THAT(shownCards(), testing::IsEmpty());
    }
}

TEST_F(Lessons, LeavingAtAnyMomentLeavesNoPanelAndNoHeldBoat) {
    for (const int step : {1, 16, 21, 29}) {
        for (const std::string_view way : {"GoMenuExplore", "GoMenuRace", "TogBoatRIB"}) {
            SCOPED_TRACE(fmt::format("step {}, {}", step, way));
            OpenLesson(step);
            // The menu entries can be tapped only once the menu is open, whereas the boat toggle
            // is pressed directly.
            if (way.starts_with("GoMenu")) {
                game->Tap("ButGoMenu");
                game->Tap(way);
            } else {
                game->Press(way);
            }
            EXPECT_TRUE(
                game->WaitUntil([] { return Boat().allowMove && Boat().allowRotate && !Boat().onMooring; }, 30));
            // Waits on after the boat is free, to catch a panel that a delayed part of the lesson
            // might still open.
            game->Wait(3);
            for (const char* widget : {"LessonNext", "SliWhereWind"}) EXPECT_FALSE(game->CanTap(widget));
            for (const GameObject* card : GameObject::Find("Card")->Children()) {
                EXPECT_FALSE(card->ActiveInHierarchy() && card->Name().starts_with("Lesson")) << card->Name();
            }
        }
    }
}

}  // namespace
}  // namespace Kestrane::sail

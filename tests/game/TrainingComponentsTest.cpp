// The training components on bare panels of the tests' own. Sailing the lessons is tested under play/.

#include "engine/ui/Slider.h"
#include "game/PrefKeys.h"
#include "game/hub/GameManager.h"
#include "game/training/HelpIcons.h"
#include "game/training/HelpSteps.h"
#include "game/training/HelpStepsSailing.h"
#include "game/training/PointerSlider.h"
#include "game/training/PointerTap.h"
#include "game/training/StepControls.h"
#include "game/training/StepLearner.h"
#include "game/training/StepSelection.h"
#include "game/training/TrainingSupport.h"
#include "sailing/boat/MyBoatCalcs.h"
#include "support/basics/EngineTest.h"
#include "support/play/RecordsTest.h"
#include "timetrial/TimeTrial.h"

namespace {

using namespace Kestrane::sail;

// Starts inactive, so a panel found active later was shown by the component under test.
ObjectHandle HiddenPanel() {
    GameObject& panel = GameObject::Create("Panel");
    panel.SetActive(false);
    return panel;
}

// Gives the hub's lesson and drill components stand-alone panels, so that what they show and hide
// can be read without the real screens. The handles are fetched again for each test, after the
// water scene has started.
class TrainingComponentsTest : public support::RecordsTest {
protected:
    void SetUp() override {
        StartOnWater();
        hub = GameManager::Instance;
        learner = hub->Partner<StepLearner>();
        drills = hub->Partner<StepControls>();
        // Steps and drills are numbered from 1, up to and including the last one.
        for (int step = 1; step <= StepLearner::lastStep; ++step) learner->PanelOfStep(step) = HiddenPanel();
        for (int drill = 1; drill <= StepControls::lastDrill; ++drill) drills->PanelOfDrill(drill) = HiddenPanel();
        learner->panLearnButs = HiddenPanel();
        drills->goButControlPan = HiddenPanel();
        drills->panDemoButs = HiddenPanel();
        drills->butSprites = {HiddenPanel(), HiddenPanel()};
    }

    // Sets the counter one short and lets StepLearnNext advance it, so the step begins by the same
    // path as for a player who presses Next.
    void StartStep(int step) {
        hub->ButGoFirstStep();
        learner->intStepLearn = step - 1;
        learner->StepLearnNext();
    }

    Handle<GameManager> hub;
    Handle<StepLearner> learner;
    Handle<StepControls> drills;
};

// A success reported at once is ignored, because the step is not live yet. After 0.6 s it counts,
// and Next is then pressed while the success is still on display. The wait of 1.5 s lets that
// display run out, which must not hide step 29 or advance past it.
TEST_F(TrainingComponentsTest, AStepStartedDuringTheSuccessDisplayStaysShownAndLive) {
    StartStep(28);
    learner->StepLearnSuccess();
    EXPECT_FALSE(LessonIsPassed(28)) << "not live yet";
    game->Wait(0.6f);
    learner->StepLearnSuccess();
    learner->StepLearnSuccess();
    learner->StepLearnNext();
    game->Wait(1.5f);

    EXPECT_TRUE(LessonIsPassed(28));
    EXPECT_TRUE(IsActive(learner->PanelOfStep(29)));
    EXPECT_TRUE(learner->learnStepActive);
    // Two successes in a row count as one finish.
    EXPECT_EQ(MyRecord().Int("StepLearn28FinFl"), 1);
    // Three calls lead to a step: ButGoFirstStep and StepLearnNext in StartStep, then
    // StepLearnNext in the test. A further start would mean that the success display advanced the
    // lesson as well.
    EXPECT_EQ(MyRecord().Int("StepLearnsStartedFl"), 3);
}

TEST_F(TrainingComponentsTest, PointingAtTheWindTooEarlyHidesNothing) {
    learner->sliWhereWind = GameObject::Create("Pointer").AddComponent<ui::Slider>();
    // The pointer takes the plain difference of two directions, which is not wrapped: 10 - 350
    // gives -340. The range must hold such values without clamping them.
    learner->sliWhereWind->SetRange(-720, 720);
    // Turns the pointer to the wind as seen from the boat's heading, reports the turn as the
    // slider would, and gives the game one frame to react.
    const auto pointAtWind = [&] {
        learner->sliWhereWind->SetValue(hub->MyBoat()->windDirectionG - hub->MyBoat()->boatHeadingWorld);
        learner->sliSailorRotate();
        game->Frame();
    };
    StartStep(1);
    // The same correct answer is given twice: after 0.2 s, when it must neither pass the lesson
    // nor hide its panels, and again 1.5 s later, when it must pass.
    game->Wait(0.2f);
    pointAtWind();
    EXPECT_TRUE(IsActive(learner->PanelOfStep(1)) && IsActive(learner->panLearnButs));
    EXPECT_FALSE(LessonIsPassed(1));

    game->Wait(1.5f);
    pointAtWind();
    EXPECT_TRUE(LessonIsPassed(1));
}

// Back at step 1 stays there. Next at step 41 jumps to 99, and Back from 99 has to return to 41,
// not to 98.
TEST_F(TrainingComponentsTest, BackAndNextStayWithinTheLessons) {
    StartStep(1);
    learner->StepLearnBack();
    EXPECT_EQ(learner->intStepLearn, 1);
    StartStep(41);
    learner->StepLearnNext();
    EXPECT_EQ(learner->intStepLearn, 99);
    learner->StepLearnBack();
    EXPECT_EQ(learner->intStepLearn, 41);
}

TEST_F(TrainingComponentsTest, AnotherActivityEndsALessonOrADrill) {
    // The ways of leaving are called through one list, so a lesson and a drill are both tried
    // against the same four.
    const std::function<void()> activities[] = {
        [&] { hub->ButGoSailing(); },
        [&] { hub->ButGoRacing(); },
        [&] { hub->GoTimeTrial(); },
        [&] { hub->ButGoSteps(); },
    };
    for (const auto& leave : activities) {
        StartStep(15);
        leave();
        // Long enough for what the step had scheduled to run. A panel that came back late, or a
        // lesson passed after leaving, would show here.
        game->Wait(2.5f);
        EXPECT_FALSE(IsActive(learner->PanelOfStep(15)) || IsActive(learner->panLearnButs) || LessonIsPassed(15));

        drills->ButStepThroughControls();
        while (drills->intHelpControl < 7) drills->ButControlNext();
        leave();
        game->Wait(0.1f);
        EXPECT_FALSE(IsActive(drills->PanelOfDrill(7)) || IsActive(drills->goButControlPan));
    }
}

TEST_F(TrainingComponentsTest, TheDrillsEndInTheFirstTrialAndShowTheirPagesOnce) {
    // The first round leads through page 11, the second ends at 9, because pages already seen are
    // left out the second time. The order of the two numbers therefore matters.
    for (const int lastShown : {11, 9}) {
        drills->ButStepThroughControls();
        while (drills->intHelpControl < lastShown) drills->ButControlNext();
        // The loop above also ends when a press jumps past the page, so the exact number is
        // checked.
        EXPECT_EQ(drills->intHelpControl, lastShown);
        // One more press leaves the drills. They end as finished, in time trial "1", in both
        // rounds.
        drills->ButControlNext();
        game->Wait(1);
        EXPECT_EQ(drills->intHelpControl, StepControls::finished);
        EXPECT_EQ(hub->mode, Activity::TimeTrial);
        EXPECT_EQ(hub->Partner<TimeTrial>().tTID, "1");
    }
    EXPECT_TRUE(Prefs::GetFlag(prefkey::stepControlsFin0) && Prefs::GetFlag(prefkey::stepControlButs));
}

TEST_F(TrainingComponentsTest, OnlyCompletedGroupsScore) {
    auto& selection = hub->Partner<StepSelection>();
    // Passes are stored and stay stored, so each call adds to the steps of the earlier ones.
    // ShowLocks has to run before the score is read, since it does the counting.
    const auto scoreAfter = [&](int first, int last) {
        for (int step = first; step <= last; ++step) StoreLessonPassed(step);
        selection.ShowLocks();
        return selection.stepsCompleted;
    };
    EXPECT_EQ(scoreAfter(1, 2), 0);
    // Steps 1 to 3 are now complete and score 3. Step 4 is passed as well but its group is not, so
    // it adds nothing.
    EXPECT_EQ(scoreAfter(3, 4), 3);
    // Three more passed steps raise the score by just one, as the others belong to groups with
    // gaps.
    EXPECT_EQ(scoreAfter(29, 31), 4);
    Prefs::SetFlag(prefkey::stepControlsFin0, true);
    // All 41 steps and the finished drills, whose flag was set above, make 42.
    EXPECT_EQ(scoreAfter(1, 41), 42);
}

using SmallHelpersTest = support::EngineTest;

TEST_F(SmallHelpersTest, TheHelpFrameIsRaisedOnlyWhileTheBottomPanelIsExplained) {
    auto& help = GameObject::Create("Help").AddComponent<HelpStepsSailing>();
    help.helpPanel = HiddenPanel();
    help.StartUp();
    help.ButLastHelpScreen();
    EXPECT_EQ(Prefs::GetInt(prefkey::helpStep), 100);

    while (help.helpStep < 108) help.ButNextHelpScreen();
    // Showing page 108 again must leave the frame at 100 and not raise it a second time.
    help.ButRepeatHelpScreen();
    EXPECT_EQ(help.helpPanel->LocalPosition().y, 100);
    // The next page puts the frame back down, so the raised position does not leak into the later
    // pages.
    help.ButNextHelpScreen();
    EXPECT_EQ(help.helpPanel->LocalPosition().y, 0);

    while (help.helpStep <= 112) help.ButNextHelpScreen();
    // Going on past page 112 closes the help and stores 999 as the step reached.
    EXPECT_FALSE(IsActive(help.helpPanel));
    EXPECT_EQ(Prefs::GetInt(prefkey::helpStep), 999);
}

TEST_F(SmallHelpersTest, SkippingTheFrontHelpBringsBackWhatItHid) {
    auto& help = GameObject::Create("Help").AddComponent<HelpSteps>();
    help.goSailingBut = GameObject::Create("Sail");
    // The first page hides the sailing button, so leaving the help early must show it again and
    // not wait for the last page.
    help.ShowHelpScreen(1);
    EXPECT_FALSE(IsActive(help.goSailingBut));
    help.ButFastForHelpScreen();
    EXPECT_TRUE(IsActive(help.goSailingBut));
}

TEST_F(SmallHelpersTest, AHelpIconOutlastsOneTickAndOnlyShowsWhenSwitchedOn) {
    constexpr auto rudder = HelpIcons::HelpIcon::rudder;
    GameObject::Create("IcoRudder").SetActive(false);
    auto& icons = GameObject::Create("Icons").AddComponent<HelpIcons>();
    Frame();
    // With the preference off, starting the timer shows nothing.
    icons.StartTimer(rudder);
    EXPECT_FALSE(icons.IsShown(rudder));

    Prefs::SetFlag(prefkey::showJoyHelp, true);
    // The preference was changed after the component had started, so it is read again before the
    // timer is tried.
    icons.ReadPartPrefs();
    icons.StartTimer(rudder);
    // The ticks are called by hand. A timer may start just before a tick, so an icon that went at
    // the first one could vanish almost at once; it goes at the second.
    icons.Every05();
    EXPECT_TRUE(icons.IsShown(rudder));
    icons.Every05();
    EXPECT_FALSE(icons.IsShown(rudder));
}

TEST_F(SmallHelpersTest, HintHandsTapDragAndStartAgain) {
    // Gives a hand its two objects and returns the same hand, so that both kinds can be read
    // through their common base.
    const auto wired = [](HintHand& hand) -> HintHand& {
        hand.pointerPoint = GameObject::Create("Hand");
        hand.circlePoint = GameObject::Create("Circle");
        return hand;
    };
    const HintHand& tap = wired(GameObject::Create("Tap").AddComponent<PointerTap>());
    const HintHand& drag = wired(GameObject::Create("Drag").AddComponent<PointerSlider>());
    struct Moment {
        double wait;
        float tapX, tapY, dragX;
        bool tapCircle;
    };
    // The waits add up, as both hands keep running: the moments lie at 0.3, 1.9, 3.2 and 5.2 s.
    // The tap has begun its second round by the third moment, while the drag is still on its way
    // back.
    constexpr Moment moments[] = {
        {0.3, 0, 0.5f, 0, false},   // approaching
        {1.6, 10, 0, 10, true},     // both have moved out
        {1.3, 0, 0.5f, -3, false},  // the tap starts again; the drag has passed the middle
        {2.0, 10, 0, 0, true},      // the drag is home
    };
    for (const Moment& moment : moments) {
        Wait(moment.wait);
        // Positions have a tolerance, because the hands move by whole frames and a wait need not
        // end exactly on the moment.
        EXPECT_NEAR(tap.pointerPoint->LocalPosition().x, moment.tapX, 0.3);
        EXPECT_NEAR(tap.pointerPoint->LocalPosition().y, moment.tapY, 0.1);
        EXPECT_NEAR(drag.pointerPoint->LocalPosition().x, moment.dragX, 0.3);
        EXPECT_EQ(IsActive(tap.circlePoint), moment.tapCircle);
    }
    EXPECT_EQ(tap.circlePoint->LocalScale().x, 4);
}

}  // namespace

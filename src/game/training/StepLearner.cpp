/*
 * Runs the numbered sailing lessons: it presents one, waits until it goes live, notices a pass or
 * a fail, and points the player onwards. The navigation methods choose `intStepLearn`, and
 * `StepLearnPlay` clears the last lesson before `PresentLesson` sets up the new one from the
 * lesson table. `Update` then counts the delays and tests the lessons that this component judges
 * itself, while `StepLearnSuccess` and `StepLearnFail` take the verdicts. `learnStepActive` ties
 * these together, since a verdict counts only while it is true.
 */
#include "game/training/StepLearner.h"

#include <algorithm>

#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "game/PrefKeys.h"
#include "game/UsageEvents.h"
#include "game/WidgetAccess.h"
#include "game/boat/BoatManager.h"
#include "game/hub/DisplayController.h"
#include "game/hub/GameManager.h"
#include "game/training/Lessons.h"
#include "game/training/TrainingSupport.h"
#include "sailing/aids/BarIndicator.h"
#include "sailing/aids/SailorControls.h"
#include "sailing/aids/WindwardFacing.h"
#include "sailing/boat/MyBoatCalcs.h"
#include "sailing/funcAngVec.h"

namespace Kestrane::sail {
namespace {

// The steps for which this component does more than the lesson table says.
constexpr int lastWindFinding = 3;
constexpr int lastWithoutCourseInfo = 4;
constexpr int bearAway = 7;
constexpr int secondTack = 9;
constexpr int gybe = 10;
constexpr int barDemonstration = 15;
constexpr int followYellowTail = 16;
constexpr int closeHauled = 19;
constexpr int shortBeat = 21;
constexpr int longBeat = 22;
constexpr int firstTelltalesBar = 24;
constexpr int lastTelltalesBar = 27;
constexpr int vangInstructions = 37;

// A lesson cannot be passed or failed in this first half second.
constexpr float secondsUntilLive = 0.5f;
constexpr float secondsUntilNextHint = 2;
constexpr float pointingTolerance = 10;  // degrees
constexpr float pointingSailorScale = 3;
constexpr float spawnHeight = 0.4f;
// The bar must go above this value to pass, so exactly 99 is not yet enough.
constexpr float barFull = 99;
constexpr float barDemonstrationRate = 50;  // per second

}  // namespace

GameManager& StepLearner::Hub() const {
    return *GetComponent<GameManager>();
}

// Null while there is no boat, while its type is still loading, or when the boat lacks the
// component. Callers have to test the result, and should fetch it anew each time because the boat
// can be replaced.
template <class T>
T* StepLearner::OnMyBoat() const {
    const auto* manager = Hub().OnMyBoat<BoatManager>();
    return manager && !manager->loadingNewBoatType ? manager->template GetComponent<T>() : nullptr;
}

// Lessons that share a panel get the same field, so hiding the panel of lesson 5 also hides that
// of lesson 6.
ObjectHandle& StepLearner::PanelOfStep(int step) {
    return this->*LessonOf(step).panel;
}

void StepLearner::SetupLearner() {
    // The list may be opened in the middle of a lesson, which must not run on beneath it.
    ResetStepLearnPlaySteps();
    Hub().SetMode(Activity::Sailing);
    GetComponent<DisplayController>()->ShowAllHiddenPanels(false);
    // Until this is set, `Update` tests no lesson and runs no success display.
    setupComplete = true;
}

void StepLearner::StepLearnNext() {
    // A new lesson starts without a leg. The upwind lessons set theirs in `ShowUpwindLeg`.
    intStepLearnSub = 0;
    GoToStep(std::min(intStepLearn + 1, afterLastStep));
}

void StepLearner::StepLearnRepeat() {
    GoToStep(intStepLearn);
}

void StepLearner::StepLearnBack() {
    // Keeps to the lessons that can be played, so going back from the end state lands on the last
    // of them. `std::clamp` needs its bounds in order, so `intStepLearnLast` must be at least 1.
    GoToStep(std::clamp(intStepLearn - 1, 1, intStepLearnLast));
}

void StepLearner::GoToStep(int step) {
    intStepLearn = step;
    Prefs::SetInt(prefkey::intStepLearner, step);
    StepLearnPlay();
}

void StepLearner::StepLearnPlay() {
    ResetStepLearnPlaySteps();
    // Must follow the reset, which hides this panel along with the others.
    SetActive(panLearnButs, intStepLearn > freeSailing);
    if (intStepLearn == intStepLearnLast + 1) intStepLearn = afterLastStep;

    auto& display = *GetComponent<DisplayController>();
    display.ShowAllHiddenPanels(false);
    display.ShowInstrumentPanel(DisplayController::instrumentsRudderOnly);
    SetActive(display.goTopLeftPan, true);
    SetActive(display.goCourseInfoPanel, intStepLearn > lastWithoutCourseInfo);
    // The lesson table has no row for free sailing or for the end state, so both have to be kept
    // from it.
    if (intStepLearn > freeSailing && intStepLearn <= lastStep) PresentLesson();

    GameManager& hub = Hub();
    hub.PrefsUpdated(GameManager::rereadAll, true);
    hub.SetVars(true);
    hub.PrefsUpdated(GameManager::aidChanged, false);
    hub.ViewportUpdated(GameManager::viewNone, false);

    SetActive(goButBack, intStepLearn != 1);
    SetActive(goButForeward, intStepLearn != afterLastStep);
    // The reset left the lesson inactive. `Update` counts this down and then makes it live.
    delayStart = secondsUntilLive;
    SendUsageEvent("stepLearn", {{"startedLearn", 1}, {"intStepLearn", intStepLearn}});
    CountStart(*this, "StepLearn", intStepLearn);
    hub.UpdateStepDisplay();
}

void StepLearner::PresentLesson() {
    const int step = intStepLearn;
    const Lesson& lesson = LessonOf(step);
    SetActive(this->*lesson.panel, true);
    if (lesson.companion) SetActive(this->*lesson.companion, true);
    if (lesson.label) SetText(this->*lesson.label, lesson.caption);
    if (lesson.spawn) PlaceBoat(this->*lesson.spawn, step <= lastWindFinding);

    if (step <= lastWindFinding) PresentWindFinding();
    if (step == closeHauled) ShowUpwindAid();
    if (step == shortBeat || step == longBeat) ShowUpwindLeg(1);
    if (step == vangInstructions) ReadVangInstructionsFromTheTop();
    if (auto* boat = OnMyBoat<MyBoatCalcs>()) {
        if (step >= bearAway && step <= secondTack) boat->tackingReady = false;
        if (step == gybe) boat->gybingReady = false;
    }
}

// The pass test of this lesson reads the position of the same scroll content. Left at the end from
// an earlier try, it would pass the lesson before anything was read.
void StepLearner::ReadVangInstructionsFromTheTop() const {
    if (!goVangInstructionScroll) return;
    // Through the view, so that a swipe still gliding from the last try stops too.
    const GameObject* view = goVangInstructionScroll->Parent();
    if (auto* scroll = view ? view->GetComponent<ui::ScrollView>() : nullptr) {
        scroll->SetOffset(0);
    } else {
        goVangInstructionScroll->SetLocalPosition(Vec3{0});
    }
}

void StepLearner::PlaceBoat(const ObjectHandle& spawn, bool withHeading) const {
    const ObjectHandle& boat = Hub().myBoatInstance;
    if (!spawn || !boat) return;
    // Only x and z come from the spawn point. The height is fixed, whatever the marker's own
    // height.
    boat->SetPosition({spawn->Position().x, spawnHeight, spawn->Position().z});
    // The wind-finding lessons also turn the boat. The later ones keep the heading it has.
    if (withHeading) boat->SetRotation(spawn->Rotation());
}

void StepLearner::PresentWindFinding() {
    SetActive(sliWhereWind, true);
    // Set without a notification, so that the reset is not taken for a move by the player.
    if (sliWhereWind) sliWhereWind->SetValueWithoutNotify(0);
    if (auto* sailor = OnMyBoat<SailorControls>()) {
        sailor->showSailorsArm(true);
        sailor->scaleSailor(pointingSailorScale);
    }
}

void StepLearner::sliSailorRotate() {
    const auto* boat = OnMyBoat<MyBoatCalcs>();
    // The answer is frozen while the success display runs.
    if (displayHelpFade > 0 || !boat) return;
    sliMoved = true;
    OnMyBoat<SailorControls>()->rotateSailor(funcAngVec::ChangeWithin0To360(sliWhereWind->Value()));
    // The slider is relative to the boat, while the wind is compared in world angles, so the
    // heading is added. A heading of 350 and a slider at 30 make 380, which wraps to 20.
    sailorPointingAngle = funcAngVec::ChangeWithin0To360(boat->boatHeadingWorld + sliWhereWind->Value());
}

void StepLearner::StepLearnGoUpwind2() {
    ShowUpwindLeg(2);
    if (auto* aid = OnMyBoat<WindwardFacing>())
        aid->SpawnUpwindMarkerStar(intStepLearn == shortBeat, intStepLearn != shortBeat);
}

void StepLearner::StepLearnGoUpwind3() {
    ShowUpwindLeg(3);
}

// Only the first leg has a panel for each of the two lessons. Legs 2 and 3 share theirs, and leg 1
// hides both of those.
void StepLearner::ShowUpwindLeg(int leg) {
    intStepLearnSub = leg;
    SetActive(goStepsUpwind21, leg == 1 && intStepLearn == shortBeat);
    SetActive(goStepsUpwind22, leg == 1 && intStepLearn == longBeat);
    SetActive(goStepsUpwind2, leg == 2);
    SetActive(goStepsUpwind3, leg == 3);
    ShowUpwindAid();
}

void StepLearner::ShowUpwindAid() const {
    if (auto* aid = OnMyBoat<WindwardFacing>()) aid->showUpwindAlways = true;
}

void StepLearner::StepLearnSuccess() {
    // Cleared even when the pass does not count, so the player must move the slider again before
    // the next wind test.
    sliMoved = false;
    if (!learnStepActive) return;
    // The pass tests run every frame and may stay true. Clearing this makes the first call the
    // only one that chimes and stores the pass.
    learnStepActive = false;
    SetActive(goSuccess, true);
    displayNextHint = 0;
    if (displayHelpFade <= 0) PlayPassChime();
    displayHelpFade = displayHelpFadeMax;
    StoreLessonPassed(intStepLearn);
    CountPass(*this, "StepLearn", intStepLearn);
}

void StepLearner::StepLearnFail() {
    if (!learnStepActive) return;
    learnStepActive = false;
    SetActive(goFail, true);
    // No countdown is started here, so the fail display stays until the panels are next reset.
    SetActive(goRepeatHand, true);
    displayNextHint = 0;
}

void StepLearner::Update() {
    if (intStepLearn <= freeSailing) return;
    if (setupComplete) {
        RunSuccessDisplay();
        RunOwnPassTest();
    }
    // Comes after the pass test, so a lesson that goes live in this frame is first judged in the
    // next one.
    if (RunsOut(delayStart)) learnStepActive = true;
}

void StepLearner::RunSuccessDisplay() {
    if (RunsOut(displayHelpFade)) {
        ResetSailor();
        ShowLearnPanels(false);
        // `ShowLearnPanels` has just hidden the buttons with everything else, and the player needs
        // them to go on.
        SetActive(panLearnButs, true);
        displayNextHint = secondsUntilNextHint;
    }
    if (RunsOut(displayNextHint)) SetActive(goNextHand, true);
}

void StepLearner::RunOwnPassTest() {
    const int step = intStepLearn;
    if (step <= lastWindFinding) {
        const auto* boat = sliMoved ? OnMyBoat<MyBoatCalcs>() : nullptr;
        // With the wind at 40 degrees, pointing at 49 passes and pointing at 50 does not.
        if (!boat || funcAngVec::angleBetweenDeg(sailorPointingAngle, boat->windDirectionG) >= pointingTolerance)
            return;
        const bool passes = learnStepActive;
        StepLearnSuccess();
        if (passes) ShowLearnPanels(false);
    } else if (step == barDemonstration) {
        // The cap is 100, one above `barFull`, because a cap at 99 could never satisfy the test
        // below. At 50 a second the bar gets there in about two seconds.
        SetBar(std::min(barValue + barDemonstrationRate * Time::Delta(), barFull + 1));
        if (barValue > barFull) StepLearnSuccess();
    } else if (step == followYellowTail || (step >= firstTelltalesBar && step <= lastTelltalesBar)) {
        if (barIndicator && barIndicator->slider && barIndicator->slider->Value() > barFull) StepLearnSuccess();
    } else if (step == vangInstructions) {
        if (goVangInstructionScroll && goVangInstructionScroll->LocalPosition().y > vangInstructionsEnd)
            StepLearnSuccess();
    }
}

void StepLearner::ShowLearnPanels(bool showPan) {
    SetActive(sliWhereWind, false);
    // Hiding or showing the panels ends the current lesson either way. It goes live again only
    // through `delayStart`.
    learnStepActive = false;
    for (int step = 1; step <= lastStep; ++step) SetActive(PanelOfStep(step), showPan);
    for (const ObjectHandle& panel : {panWindDirection, goStepsLearnInfo2, goStepsUpwind2, goStepsUpwind3, panLearnButs,
                                      goNextHand, goRepeatHand, goFail, goSuccess}) {
        SetActive(panel, showPan);
    }
    if (auto* aid = OnMyBoat<WindwardFacing>()) {
        aid->showUpwindAlways = false;
        aid->ShowTargetStar(false);
        aid->ShowTargetPort(false);
    }
}

void StepLearner::ResetStepLearnPlaySteps() {
    ResetSailor();
    ShowLearnPanels(false);
    SetBar(0);
    sliMoved = false;
    // A success display that ran on would hide the panels of whatever comes next.
    displayHelpFade = 0;
    displayNextHint = 0;
    // A delay still running would make the cleared lesson live again.
    delayStart = 0;
}

void StepLearner::ResetStepLearn() {
    ResetStepLearnPlaySteps();
    GetComponent<DisplayController>()->ShowAllHiddenPanels(true);
    // With free sailing as the step, `Update` returns at once.
    intStepLearn = freeSailing;
}

void StepLearner::ResetSailor() const {
    if (auto* sailor = OnMyBoat<SailorControls>()) sailor->resetSailor();
}

void StepLearner::SetBar(float value) {
    // The fraction is kept here and only the display is cut to whole numbers. At 60 frames a
    // second each step is about 0.83, which would be lost if the stored value were an integer.
    barValue = value;
    if (barIndicator) barIndicator->SetIndicatorBar(static_cast<int>(value));
}

}  // namespace Kestrane::sail

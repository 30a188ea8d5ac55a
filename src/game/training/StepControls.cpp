/*
 * Leads the player through numbered drills, then through pictures of the buttons, and ends by
 * loading the first time trial. `intHelpControl` holds the place in that sequence, and
 * `HelpControlNext` is the one way on: it clears the screen, moves the number and shows the
 * matching drill or page. A pass is reported through `HelpControlSuccess`, whose countdown in
 * `Update` brings up the hand that points to the next button. Preference flags record how far the
 * player came, and `ShowBeenHereBefore` reads one of them to recommend drills or lessons.
 */
#include "game/training/StepControls.h"

#include "game/PrefKeys.h"
#include "game/UsageEvents.h"
#include "game/WidgetAccess.h"
#include "game/camera/CameraControl.h"
#include "game/hub/DisplayController.h"
#include "game/hub/GameManager.h"
#include "game/training/ColourMe.h"
#include "game/training/StepLearner.h"
#include "game/training/TrainingSupport.h"
#include "timetrial/TTSelection.h"

namespace Kestrane::sail {
namespace {

struct Drill {
    ObjectHandle DrillPanels::*panel;
    std::string_view caption;
};

// Row 0 is drill 1. The order must match `doubleTapDrill` and `practiseDrill`, which pick out rows
// by number.
constexpr Drill drills[] = {
    {&DrillPanels::goStepSteering, "Step controls: 1 / 10 ... go fast!"},
    {&DrillPanels::goStepBalance, "Step controls: 2 / 10"},
    {&DrillPanels::goStepTrim, "3 / 10, people power!"},
    {&DrillPanels::goStepMain, "Mainsail: 4 / 10 ... Perfect"},
    {&DrillPanels::goStepAutoMain, "Step controls: 5 / 10"},
    {&DrillPanels::goStepDoubleTap, "Tap, Tap: 6 / 10"},
    {&DrillPanels::goStepPractise, "Great work, only 3 easy ones to go"},
    {&DrillPanels::goStepCentreboard, "Step controls: 8 / 10"},
    {&DrillPanels::goStepHalyard, "And some buttons"},
};
static_assert(std::size(drills) == StepControls::lastDrill);

constexpr int doubleTapDrill = 6;  // reaching it counts as having done the drills
constexpr int practiseDrill = 7;
constexpr int pageThatCountsAsSeen = 15;
constexpr float practiseSeconds = 20;
constexpr const char* firstTrial = "1";

}  // namespace

// Looked up at each call and dereferenced unchecked, so this component needs a `GameManager`
// beside it.
GameManager& StepControls::Hub() const {
    return *GetComponent<GameManager>();
}

ObjectHandle& StepControls::PanelOfDrill(int drill) {
    return this->*drills[drill - 1].panel;
}

void StepControls::ButStepThroughControls() {
    GameManager& hub = Hub();
    hub.ChooseTrainingDinghy();
    // A lesson may still be running, and its panels and timers must not carry on beneath the
    // drills.
    GetComponent<StepLearner>()->ResetStepLearnPlaySteps();
    // `HelpControlNext` adds one before it shows anything, so 0 here leads to drill 1.
    intHelpControl = 0;
    hub.SetMode(Activity::Drills);
    hub.SetVars(true);
    hub.PrefsUpdated(GameManager::rereadAll, true);
    hub.ViewportUpdated(GameManager::viewHigh, false);
    ShowBeenHereBefore(false, false);
    HelpControlNext(true);
}

void StepControls::ButControlNext() {
    HelpControlNext(true);
}

void StepControls::HelpControlNext(bool doNext) {
    GameManager& hub = Hub();
    auto& display = *GetComponent<DisplayController>();
    // Must come before the new drill is shown: it also zeroes `practiseTimer`, which `ShowDrill`
    // sets for drill 7.
    ShowAllHelpControls(false);
    display.ShowAllHiddenPanels(false);
    SetOn(hub.togShowInstruments, false);
    display.ShowDevIcons(false);
    display.ShowShowButton(false);

    if (doNext) ++intHelpControl;
    hub.SetVars(true);
    hub.PrefsUpdated(GameManager::rereadAll, true);
    if (intHelpControl >= firstDemoPage) {
        ShowDemoPage();
    } else if (intHelpControl > 0) {
        ShowDrill();
    }
    // Page 15 is the sixth picture. The number 99 passes this test as well, so a scene with fewer
    // pictures still sets the flag on finishing.
    if (intHelpControl >= pageThatCountsAsSeen) Prefs::SetFlag(prefkey::stepControlButs, true);
    // Tested after `ShowDemoPage`, which sets 99 itself when there is no picture left to show.
    if (intHelpControl == finished) HelpControlsFinished();
    hub.PrefsUpdated(GameManager::rereadAll, true);
    hub.ViewportUpdated(GameManager::viewNone, false);

    SendUsageEvent("stepControl", {{"started", 1}, {"stepInt", intHelpControl}});
    CountStart(*this, "StepControl", intHelpControl);
}

void StepControls::ShowDrill() {
    // `ShowBeenHereBefore` reads this flag, so from drill 6 on the player is recommended the
    // lessons instead of the drills.
    if (intHelpControl == doubleTapDrill) Prefs::SetFlag(prefkey::stepControlsFin0, true);
    if (intHelpControl == practiseDrill) practiseTimer = practiseSeconds;
    SetActive(PanelOfDrill(intHelpControl), true);
    SetActive(goStepInfo, true);
    SetText(goStepInfo, drills[intHelpControl - 1].caption);
}

void StepControls::ShowDemoPage() {
    const int page = intHelpControl - firstDemoPage;
    // With six pictures, numbers 10 to 15 show pages 0 to 5, and 16 gives page 6 and finishes.
    // With no pictures, or without the panel, number 10 finishes at once.
    if (!panDemoButs || page >= std::ssize(butSprites)) {
        intHelpControl = finished;
        return;
    }
    SetActive(panDemoButs, true);
    SetActive(goDemBut, true);
    for (int i = 0; i < std::ssize(butSprites); ++i) SetActive(butSprites[i], i == page);
    SetText(textDemBut, fmt::format("{} of {}", page + 1, butSprites.size()));
}

void StepControls::HelpControlSuccess() {
    // Has to come first, because it hides `goSuccess` and clears the countdown that are set below.
    // The caption and the practice time are left alone, which `ShowAllHelpControls` would clear.
    ShowDrillPanels(false);
    SetActive(goSuccess, true);
    SetActive(goButControlPan, true);
    PlayPassChime();
    displayHelpFade = displayHelpFadeMax;
    CountPass(*this, "StepControl", intHelpControl);
}

// The panel on show is the only record of how far drill 6 has come. The `else` keeps one double
// tap from passing through both stages, since the first branch shows the panel that the second one
// tests.
void StepControls::HelpControlDoubleTaped() {
    if (IsActive(goStepDoubleTap)) {
        SetActive(goStepDoubleTap, false);
        SetActive(goStepDoubleTap2, true);
        GetComponent<CameraControl>()->CycleCameraPosition();
    } else if (IsActive(goStepDoubleTap2)) {
        SetActive(goStepDoubleTap2, false);
        SetActive(goStepCameraDrag, true);
    }
}

void StepControls::HelpControlsFinished() {
    SetActive(goTopLeftPanel, true);
    Prefs::SetFlag(prefkey::stepControlsFin0, true);
    if (panDemoButs) panDemoButs->Destroy();
    Hub().GoTimeTrial();
    GetComponent<TTSelection>()->LoadThisTT(firstTrial);
}

void StepControls::Update() {
    if (intHelpControl <= 0 || !setupComplete) return;
    if (RunsOut(displayHelpFade)) {
        SetActive(goSuccess, false);
        SetActive(goNextHand, true);
        // The written prompt beside the hand appears after the first drill only.
        if (intHelpControl == 1) SetActive(goNextHandTextPrompt, true);
    }
    if (practiseTimer > 0) RunPractiseTimer();
}

void StepControls::RunPractiseTimer() {
    // The next button is there from the start of the practice, so the player may leave early. The
    // hand that points to it waits until the time is up.
    SetActive(goButControlPan, true);
    if (RunsOut(practiseTimer)) {
        SetActive(goNextHand, true);
        SetText(txtPractiseTimer, "Nice work, \n Keep going, Nearly there");
    } else {
        // The cast drops the fraction, so 19.9 seconds left reads as 19.
        SetText(txtPractiseTimer, fmt::format("Practise Time: \n{} secs", static_cast<int>(practiseTimer)));
    }
}

// Every change of activity comes through here, so nothing of the drills may be left showing or counting.
void StepControls::ShowAllHelpControls(bool show) {
    ShowDrillPanels(show);
    practiseTimer = 0;
    SetActive(goStepInfo, false);
    SetActive(panDemoButs, false);
}

// `show` applies to the drill panels alone. The success display and the prompts are hidden either
// way.
void StepControls::ShowDrillPanels(bool show) {
    // A countdown left running would bring up the next hand over a drill that has not been passed.
    displayHelpFade = 0;
    for (const ObjectHandle& prompt : {goSuccess, goButControlPan, goNextHand, goNextHandTextPrompt}) {
        SetActive(prompt, false);
    }
    for (const Drill& drill : drills) SetActive(this->*drill.panel, show);
    for (const ObjectHandle& panel :
         {goStepDoubleTap2, goStepDoubleTap3, goStepCameraDrag, goStepVang, goStepTrainBut, goStepLearnChoice}) {
        SetActive(panel, show);
    }
}

// A first-time player gets the large button, and the method returns before it touches the
// recommendations. With both arguments false the whole welcome is hidden, marks included.
void StepControls::ShowBeenHereBefore(bool showButs, bool firstTime) {
    SetActive(goBeenHereBefore, showButs || firstTime);
    SetActive(butStepThroughControlsLarge, firstTime);
    if (firstTime) return;

    const bool drillsDone = Prefs::GetFlag(prefkey::stepControlsFin0);
    SetActive(goRecControls, showButs && !drillsDone);
    SetActive(goRecTuts, showButs && drillsDone);
    if (!showButs) return;

    const ColourMe& palette = *GetComponent<ColourMe>();
    if (!drillsDone) SetActive(goConTick, false);
    // The bright tint goes to the recommended button and the dull one to the other, in step with
    // the marks above.
    Tint(butStepThroughControls, drillsDone ? palette.blueDull : palette.blueBright);
    Tint(butStepTuts, drillsDone ? palette.blueBright : palette.blueDull);
    Tint(butGoSailing, palette.blueDull);
    Tint(butGoRacing, palette.blueDull);
}

void StepControls::ButContinueLearning() {
    Hub().ButGoFirstStep();
}

void StepControls::HelpControlTrainBut() {
    SetActive(goTopLeftPanel, true);
    // Leaving by this button counts as having done the drills, just as reaching drill 6 does.
    Prefs::SetFlag(prefkey::stepControlsFin0, true);
    Hub().ButAskQuestionSail();
    for (const ObjectHandle& button : {goRaceBut, goTrainBut}) Tint(button, GetComponent<ColourMe>()->blueDull);
}

void StepControls::HelpControlVang() {
    SetActive(goStepVang, true);
}

}  // namespace Kestrane::sail

// The go menu, and the buttons that start the activities.

#include "game/WidgetAccess.h"
#include "game/boat/BoatManager.h"
#include "game/camera/CameraControl.h"
#include "game/hub/DisplayController.h"
#include "game/hub/GameManager.h"
#include "game/hub/SetupSteps.h"
#include "game/training/CanYouSail.h"
#include "game/training/StepControls.h"
#include "game/training/StepLearner.h"
#include "game/training/StepSelection.h"
#include "online/front/NewsScene.h"
#include "sailing/course/PathFollowerT.h"
#include "sailing/environment/EnviromentWindEtc.h"
#include "timetrial/TimeTrial.h"

namespace Kestrane::sail {

namespace {

/// What a room's race bonus, 1 to 9, announces. The dinghy is given all of them at once.
constexpr const char* raceBonuses[] = {
    "Centreboard Control",
    "Vang (kicker)",
    "Mainsail Halyard",
    "Added Difficulty... \n Boat Sails Backwards",
    "Added Difficulty... \n Sailor movement",
    " \n Going faster Tips: \n body weight forward",
    " \n Stronger wind",
    " \n Huge startline bias",
    " \n Huge Tide",
};

}  // namespace

// Switches the background and the four entries together. ButGoMenu relies on this when it takes
// the state of goMenuTT for the state of the whole list.
void GameManager::ShowGoMenuList(bool show) {
    for (const auto& item : {goMenuBackground, goMenuTT, goMenuTrain, goMenuExplore, goMenuRace}) SetActive(item, show);
}

void GameManager::HideGoMenuTopRows() {
    for (const auto& row : {goTopRowTT, goTopRowTrain, goTopRowExplore, goTopRowRace}) SetActive(row, false);
}

// Hides everything before it shows the one row, so the list and the other three rows cannot stay
// open beside it.
void GameManager::ShowOnlyTopRow(const ObjectHandle& row) {
    ShowGoMenuList(false);
    HideGoMenuTopRows();
    SetActive(row, true);
}

void GameManager::ButGoMenu() {
    // Pressing the button again closes the list. The top rows are hidden either way, so closing
    // the list here leaves no row showing; ButGoMenuBack is the way to return to one.
    ShowGoMenuList(!IsActive(goMenuTT));
    HideGoMenuTopRows();
}

void GameManager::ButGoMenuBack() {
    const bool learning = mode == Activity::Drills || Partner<StepLearner>().intStepLearn != 0;
    // Race and trial are tested before the learning state, so a lesson number that is still set
    // does not bring up the training row during either of them.
    if (mode == Activity::Race) {
        ShowOnlyTopRow(goTopRowRace);
    } else if (mode == Activity::TimeTrial) {
        ShowOnlyTopRow(goTopRowTT);
    } else {
        ShowOnlyTopRow(learning ? goTopRowTrain : goTopRowExplore);
    }
}

void GameManager::CloseChoicePanels() {
    SetActive(goPanCheat, false);
    SetActive(goPanBoatSel, false);
    Partner<CanYouSail>().ShowQuestionPanel(false);
}

// Kept apart from CloseChoicePanels because GoTimeTrial closes the choice panels but leaves these
// trial panels as they are.
void GameManager::CloseTrialPanels() {
    auto& display = Partner<DisplayController>();
    display.ShowTTPanCreateUpdate(false);
    display.ShowTTResults(false);
    display.ShowTTDescription(false);
    SetActive(panTTSelect, false);
}

void GameManager::CloseWelcomePanels() {
    Partner<StepControls>().ShowBeenHereBefore(false, false);
    Partner<CanYouSail>().ShowQuestionPanel(false);
}

// The common start of sailing, racing and the step list: one top row stays, and the panels of the
// other activities are closed.
void GameManager::ClosePanelsFor(const ObjectHandle& topRow) {
    ShowOnlyTopRow(topRow);
    CloseChoicePanels();
    CloseTrialPanels();
}

void GameManager::ShowBoatControls() {
    Partner<TimeTrial>().ResetTTObjects();
    auto& display = Partner<DisplayController>();
    display.ShowJoyBoatControlsAll(true);
    display.ShowShowButton(true);
}

// Shared by the sailing button and StepControlStuff; the second leaves menus and panels untouched.
// The settings are sent out after SetMode because the refresh includes the coach button, which
// depends on the mode.
void GameManager::StartFreeSailing(int insetView) {
    ShowBoatControls();
    SetMode(Activity::Sailing);
    GoSailingSetup();
    SetVars(true);
    PrefsUpdated(rereadAll, true);
    ViewportUpdated(insetView, false);
}

void GameManager::ButGoSailing() {
    ClosePanelsFor(goTopRowExplore);
    StartFreeSailing(viewHigh);
    // Sets the time for the promo panel but does not open it. From 4 seconds, a showing panel is
    // hidden on the ninth slow tick.
    ShowPromo(4);
    FirebaseAnalyticsLog("ButGoSailing");
}

void GameManager::StepControlStuff() {
    StartFreeSailing(viewNone);
}

void GameManager::ButGoRacing() {
    ClosePanelsFor(goTopRowRace);
    ShowBoatControls();
    SetMode(Activity::Race);
    SetUpRaceCourse();
    FirebaseAnalyticsLog("ButGoRacing");
}

// Unlike the sailing and racing buttons, this does not call ShowBoatControls, which would reset
// the trial's objects.
void GameManager::GoTimeTrial() {
    ShowOnlyTopRow(goTopRowTT);
    CloseChoicePanels();
    SetMode(Activity::TimeTrial);
    SetUpRaceCourse();
    FirebaseAnalyticsLog("ButGoTT");
    SetActive(goTTPlay, true);
}

void GameManager::ButGoSteps() {
    ClosePanelsFor(goTopRowTrain);
    CloseWelcomePanels();
    ChooseTrainingDinghy();
    ShowButGoSteps();
    FirebaseAnalyticsLog("ButGoSteps");
}

// The common part of both ways into the lessons. Callers choose what to show only afterwards, once
// SetupLearner has run: ShowButGoSteps opens the list, ButGoFirstStep goes straight to one lesson.
void GameManager::StartLearning() {
    NewsScene::isNewVersion = false;
    // A race or a trial may have hidden the controls and the scenery that the lessons need.
    ShowBoatControls();
    SetActive(goTrainingArea, true);
    SetActive(goRaceArea, false);
    SetMode(Activity::StepSelection);
    Partner<StepLearner>().SetupLearner();
}

void GameManager::ShowButGoSteps() {
    StartLearning();
    Partner<StepSelection>().ShowStepSelection(true);
    SetActive(Partner<DisplayController>().goTopLeftPan, true);
}

void GameManager::ButGoFirstStep() {
    ShowOnlyTopRow(goTopRowTrain);
    CloseWelcomePanels();
    StartLearning();
    Partner<StepSelection>().StepSelectedName("SelFindingWind");
}

void GameManager::UpdateStepDisplay() {
    const auto& lessons = Partner<StepLearner>();
    SetActive(stepLevelGroup, true);
    SetText(stepLevel, fmt::format("{} / {}", lessons.intStepLearn, lessons.intStepLearnLast));
}

void GameManager::ButAskQuestionSail() {
    Partner<CanYouSail>().ShowQuestionPanel(true);
    Partner<StepControls>().ShowBeenHereBefore(false, false);
    FirebaseAnalyticsLog("ButAskSail");
}

void GameManager::ButGoPromo() {
    NewsScene::isNewVersion = false;
    SetMode(Activity::StepSelection);
    FirebaseAnalyticsLog("ButGoPromo");
}

// Hiding only switches the objects off. Showing also puts the follower back to the start of the
// path before the path camera begins, so each showing runs from the beginning.
void GameManager::ShowRacePath(bool showPath) {
    for (const auto& item : {pathHotdog, pathTarget, pathCameraPosition}) SetActive(item, showPath);
    if (!showPath) return;
    if (pathFollower) pathFollower->GetComponent<PathFollowerT>()->ResetPathDistance();
    Partner<CameraControl>().StartPathCamera();
}

void GameManager::ShowRaceBonus() {
    // The boat sailed, which is the dinghy for a player who has chosen none.
    const auto* manager = OnMyBoat<BoatManager>();
    // With no boat manager the hub's own choice decides, and NotChosen does not pass as the dinghy
    // here.
    if ((manager ? manager->boatType : boatType) != BoatType::Dinghy) {
        Log::Debug("The race bonus is for the dinghy only");
        return;
    }
    SetupSteps s(*this, false);
    // The aids are granted before the mode is tested, so a dinghy gets them outside a race too;
    // only the announcement below belongs to races.
    s.Coach({topic::basic, topic::trim, topic::balance, topic::telltales, topic::twist});
    s.Boat([](MyBoatCalcs& boat) { boat.coachTMax = 5; });
    s.On({stick::centreboard, stick::vang, stick::halyard}).Halyard(1).WindLimits(3).MinSpeed(3).SailorRange(3);
    if (mode != Activity::Race) return;

    const int bonus = Partner<EnviromentWindEtc>().bonus;
    // Bonuses count from 1 and the array from 0: bonus 4 shows "4 of 9" and takes raceBonuses[3].
    // The range check keeps the index inside the array; the 9 in the text is fixed and must be
    // changed along with the list.
    if (bonus >= 1 && bonus <= std::ssize(raceBonuses)) {
        SetText(bonusText, fmt::format("Bonus this Race: \n ({} of 9) \n {}", bonus, raceBonuses[bonus - 1]));
    }
    // While the race path is on show the bonus panel stays closed, though its text has been set.
    if (IsActive(pathHotdog)) return;
    SetActive(goBonusPanel, true);
    // Restarted at each showing, since CountDown leaves it below zero. From 3 seconds the panel
    // goes on the seventh slow tick.
    bonusT = 3;
    PrefsUpdated(aidChanged, false);
}

}  // namespace Kestrane::sail

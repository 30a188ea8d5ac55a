// Switching activities, and the frame around the set-up tables.

#include "game/WidgetAccess.h"
#include "game/boat/BoatManager.h"
#include "game/camera/CameraControl.h"
#include "game/hub/BoatUI.h"
#include "game/hub/DisplayController.h"
#include "game/hub/GameManager.h"
#include "game/hub/SetupSteps.h"
#include "game/training/ColourMe.h"
#include "game/training/StepControls.h"
#include "game/training/StepLearner.h"
#include "game/training/StepSelection.h"
#include "online/chat/Chat.h"
#include "online/front/NewsScene.h"
#include "online/front/WelcomeScreen.h"
#include "online/streams/NetUp5.h"
#include "sailing/aids/BarIndicator.h"
#include "sailing/aids/SailorControls.h"
#include "sailing/environment/EnviromentWindEtc.h"
#include "timetrial/TimeTrial.h"

namespace Kestrane::sail {

namespace {

/// On the player's second day, and on the first return after the day of the install.
bool IsPromoDay() {
    // With 5 days since the load and 5 since the last play the answer is yes, as the player has
    // not been back since that first day. With 5 and 2 it is no, and on day 0 it is no as well.
    const int days = WelcomeScreen::daysSinceLoad;
    return days == 1 || (days > 1 && days == WelcomeScreen::daysSincePlayed);
}

// Undoes whatever a drill or lesson left on the boat: it may move and turn again, is off its
// mooring and has no coach flags set. ResetVars hands this to SetupSteps as a callback. The flick
// flag is cleared before ReadFlickVars runs, so keep that call last.
void ReleaseBoat(MyBoatCalcs& boat) {
    SetActive(boat.goMySailor, true);
    boat.goMySailorTimer = 0;
    boat.allowMove = boat.allowRotate = true;
    boat.onMooring = false;
    boat.useCoachBasic = boat.useCoachTrim = boat.useCoachBalance = boat.useCoachTelltales = false;
    boat.flickOn = false;
    boat.ReadFlickVars();
}

}  // namespace

// The mode is stored first because ResetMenusForMode, SetVars and the set-ups beneath them read
// the member, not the argument. Calling this again with the current mode is not a no-op: menus,
// chat and set-up are all gone through once more.
void GameManager::SetMode(Activity newMode) {
    mode = newMode;
    Log::Debug("SetMode: {}", static_cast<int>(mode));
    // A camera that is following its path is brought to an end for every mode but the race, which
    // may keep it running.
    if (auto& camera = Partner<CameraControl>(); camera.watchPath && mode != Activity::Race) camera.FinishPathCamera();
    ResetMenusForMode();
    auto& chat = Partner<Chat>();
    // Chat is off while the activity changes. The sailing, step selection and race cases switch it
    // on again at the end, the trial does so in its own case, and None and Drills leave it off.
    chat.MakeChatAvailable(false, false);
    TTInEditMode = false;
    // On a new version this block is skipped and promo 4 comes up at the end instead. On a promo
    // day the panel is left as it is.
    if (!NewsScene::isNewVersion && !IsPromoDay()) {
        if (NewsScene::firstLoadToday) {
            ShowPromo(3);
        } else {
            SetActive(goNewPromo, false);
        }
    }

    auto& lessons = Partner<StepLearner>();
    switch (mode) {
        case Activity::Sailing:
        case Activity::StepSelection:
            // True lets SetVars move the boat to its starting place. Only Sailing gets a lesson
            // set-up from it; StepSelection gets the common reset and the boat's own settings.
            SetVars(true);
            if (lessons.intStepLearn != 0) UpdateStepDisplay();
            break;
        case Activity::Race:
            // The lesson is reset before SetVars, which reads the lesson's step to decide whether
            // the boat goes to a spawn area.
            lessons.ResetStepLearn();
            SetMainsailVisibility();
            SetVars(true);
            break;
        case Activity::TimeTrial:
            lessons.ResetStepLearn();
            SetMainsailVisibility();
            chat.MakeChatAvailable(true, false);
            // A trial leaves here without SetVars, so its boat and conditions are not reset, and
            // without the new version promo.
            return;
        case Activity::None:
        case Activity::Drills:  // The drills run their own set-ups.
            return;
    }
    chat.MakeChatAvailable(true, false);
    if (NewsScene::isNewVersion) ShowPromo(4);
}

// Reads the stored mode, so SetMode must have assigned it already. The level groups and the step
// selection are closed for every mode; an activity that wants them opens them afterwards.
void GameManager::ResetMenusForMode() {
    SetActive(raceClock, mode == Activity::Race);
    Partner<DisplayController>().SetDisplay(DisplayController::levelFull);
    for (const auto& button : {butGoRacing, butGoTraining, butGoSteps}) Tint(button, Partner<ColourMe>().blueBright);
    // A trial chooses its own boat and conditions.
    for (const auto& button : {butGoBoatSel, butGoCheat}) SetUsable(button, mode != Activity::TimeTrial);
    SetActive(trainLevelGroup, false);
    SetActive(stepLevelGroup, false);
    Partner<StepSelection>().ShowStepSelection(false);
}

// Lays out the course for the mode already stored and does not change it. A race and a trial
// differ in the race area, the path and the identity sent to others; in another mode the identity
// stays as it was.
void GameManager::SetUpRaceCourse() {
    SetActive(goTrainingArea, false);
    SetActive(goRaceArea, mode == Activity::Race);
    CloseWelcomePanels();
    Partner<DisplayController>().ShowAllHiddenPanels(true);
    // Stored ahead of the PrefsUpdated call below. The wind and throttle sliders store false ahead
    // of theirs.
    Prefs::SetFlag(prefkey::relocateAfter, true);
    if (mode == Activity::TimeTrial) {
        ShowRacePath(false);
        SetOn(togWindOverride, false);
        gameIdent = "TimeTrial";
    } else if (mode == Activity::Race) {
        ShowRacePath(true);
        gameIdent = "racing";
    }
    SetupSteps(*this, false).NormalWind();
    PrefsUpdated(rereadAll, true);
    if (MyBoat()) ViewportUpdated(viewHigh, false);
}

// Brings the player back to free sailing from a lesson, a race or a closed panel. The area and the
// panels change first, then the mode, and the lesson is cleared last.
void GameManager::GoSailingSetup() {
    SetActive(goTrainingArea, true);
    SetActive(goRaceArea, false);
    gameIdent = "goSail";
    CloseWelcomePanels();
    // A trial keeps its mode and its objects here. Callers that want to leave it change the mode
    // beforehand, as PrepareChoicePanel does.
    if (mode != Activity::TimeTrial) {
        Partner<TimeTrial>().ResetTTObjects();
        SetMode(Activity::Sailing);
    }
    Partner<StepSelection>().ShowStepSelection(false);

    auto& lessons = Partner<StepLearner>();
    lessons.intStepLearn = 0;
    lessons.ShowLearnPanels(false);
    lessons.ResetStepLearnPlaySteps();
    SetActive(stepLevelGroup, false);
    if (auto* sailor = OnMyBoat<SailorControls>()) sailor->resetSailor();

    auto& display = Partner<DisplayController>();
    display.ShowAllHiddenPanels(true);
    display.ShowShowButton(true);
}

// Gives every set-up the same starting point: aids hidden, sticks off, boat released, clock
// stopped. SetVars runs it first, so a set-up needs to name only what differs from this, and
// anything added here can be overridden later.
void GameManager::ResetVars() {
    Partner<EnviromentWindEtc>().CreateLocalWindAndObjects();
    for (const auto& aid : {goPathBeginnerReach, goPathBeginnerUpwind, pontoonTrack, trackToPinkMark, trackToBeach}) {
        SetActive(aid, false);
    }
    if (auto* bar = FindComponent<BarIndicator>()) bar->barIndOn = false;

    using namespace stick;
    // False means these steps do not relocate the boat; moving it is left to the later SetupSteps
    // in SetVars.
    SetupSteps s(*this, false);
    s.PontoonLength(1).Boat(ReleaseBoat).Ident("gVar").AutoMainAvailable(false).AutoWeight(false).HideWeightButton();
    s.Off({mainsheet, vang, halyard, sailor, balance, rudder, centreboard, camera}).Jib(false).HoldCourse(false);
    if (auto* manager = OnMyBoat<BoatManager>()) manager->doYawCalcs = false;
    SetEyes(false);
    AllowCameraSlew(true);
    Tint(butSkyHook, Partner<ColourMe>().blueBright);
    for (const auto& item : {rudderTextAH, vangTextAV, throttles}) SetActive(item, false);

    ClearOnBoardCoach();
    Partner<TimeTrial>().runClock = false;
    tutStep = 0;
    ViewportUpdated(viewNone, false);
}

void GameManager::SetBoatOverrides() {
    SetupSteps s(*this, false);
    OverrideForBoat(s, boatType);
}

// Settings are laid on in layers, and a later one can overwrite an earlier one: the common reset,
// the boat's overrides, the activity's set-up, the boat's finishing touches, then the position.
// Changing the order changes which setting wins.
void GameManager::SetVars(bool relocateBoat) {
    ResetVars();
    SetBoatOverrides();

    SetupSteps s(*this, relocateBoat);
    const int step = Partner<StepLearner>().intStepLearn;
    // Someone on foot, the RIB and the ship get no race, drill or lesson set-up and no finishing
    // step, but they can still be placed below.
    if (boatType != BoatType::Person && boatType != BoatType::Rib && boatType != BoatType::Ship) {
        if (mode == Activity::Race) SetUpRace(s);
        if (mode == Activity::Drills) SetUpDrill(s, Partner<StepControls>().intHelpControl);
        if (mode == Activity::Sailing) SetUpLesson(s, step);
        FinishForBoat(s, boatType);
    }

    const auto* manager = OnMyBoat<BoatManager>();
    // Without a boat there is nothing to place and nobody to tell, though the settings above have
    // been applied.
    if (!manager) return;
    // Drills are not moved here. In a race at step 0, a sailing boat is placed at the tutorial
    // area with -80 and then headed to -90; in plain sailing it is placed without the extra
    // heading. At any other step only the heading can apply.
    if (mode != Activity::Drills && relocateBoat) {
        if (step == 0 && boatType == BoatType::Ship) s.Place("SpawnShipArea", 0);
        if (step == 0 && boatType != BoatType::Ship) s.Place("SpawnTutarea", -80);
        if (mode != Activity::Sailing && !manager->hasMotor) s.Heading(-90);
    }
    OnMyBoat<NetUp5>()->m_gameIdent = gameIdent;
    if (manager->_uiGo) manager->_uiGo->GetComponent<BoatUI>()->UpdateGameIdent(gameIdent);
}

// The mainsheet stick is wanted exactly when the sheet is not automatic, so its flag is the
// opposite of the stored aid.
void GameManager::SetMainsailVisibility() {
    Prefs::SetFlag(prefkey::showJoyMainsheet, !Prefs::GetFlag(prefkey::autoMainsailOn));
}

// This and the four setters below pass their value to the player's boat. With no boat the value is
// dropped, not kept for the next one, so call them once the boat exists.
void GameManager::SetSailorMoveMax(int moveMaxX, int moveMaxY) {
    if (auto* boat = MyBoat()) boat->SetSailorMoveMax(moveMaxX, moveMaxY);
}

void GameManager::SetMinBoatSpeed(int grade) {
    if (auto* boat = MyBoat()) boat->SetMinBoatSpeed(grade);
}

void GameManager::SetWindSpeedLimits(int grade) {
    if (auto* boat = MyBoat()) boat->SetWindSpeedLimits(grade);
}

void GameManager::SetMyMainsailHalyard(float halyard) {
    if (auto* boat = MyBoat()) boat->SetMyMainsailHalyard(halyard);
}

void GameManager::SetMyMainsailVang(float vang) {
    if (auto* boat = MyBoat()) boat->SetMyMainsailVang(vang);
}

}  // namespace Kestrane::sail

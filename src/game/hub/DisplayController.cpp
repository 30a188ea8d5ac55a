/*
 * Turns one interface level into the visibility of panels, icons, hint hands and trial controls.
 * SetDisplay looks the level up in a table and passes its columns to the Show methods, which
 * switch the scene objects. Several of these methods touch the same objects, so the later call
 * decides and their order matters. The hint hands and stick groups also have stored flags, which
 * outlast a level that hides them.
 */
#include "game/hub/DisplayController.h"

#include <algorithm>

#include "engine/ui/Toggle.h"
#include "game/PrefKeys.h"
#include "game/camera/CameraControl.h"
#include "game/hub/GameManager.h"
#include "game/training/StepControls.h"
#include "online/front/NewsScene.h"
#include "timetrial/TimeTrial.h"

namespace Kestrane::sail {

namespace {

/// What an interface level shows.
struct Level {
    int level;
    bool panels;      ///< With the large icons, the developer groups and a trial's other controls.
    bool smallIcons;  ///< With a trial's play button and clock.
    bool helpIcons;
    bool hands;  ///< Those whose flags are set.
};

// clang-format off
constexpr Level levels[] = {
    // level                                 panels small  help   hands
    {DisplayController::levelFull,           true,  true,  true,  false},
    {DisplayController::levelReduced,        false, true,  true,  true},
    {DisplayController::levelMinimal,        false, true,  false, false},
    {DisplayController::levelNone,           false, false, false, false},
    {DisplayController::levelSteeringLesson, false, true,  true,  true},
};
// clang-format on

}  // namespace

void DisplayController::Awake() {
    SetActive(goChatInputText, false);
    ShowDevIcons(false);
}

GameManager& DisplayController::Hub() const {
    return *GetComponent<GameManager>();
}

// Level 2, for example, hides the main panels, keeps small and help icons, and lets each hand
// follow its flag. A level outside the table is still stored, but the method returns before the
// table's settings are applied.
void DisplayController::SetDisplay(int setInt) {
    const bool steeringLesson = setInt == levelSteeringLesson;
    SetActive(GetComponent<StepControls>()->goStepSteering, steeringLesson);
    intDisplay = setInt;
    ShowDevIcons(NewsScene::devMode && !NewsScene::hideForVideoProd);

    const auto* shows = std::ranges::find(levels, setInt, &Level::level);
    if (shows == std::end(levels)) return;
    ShowItems(shows->panels);
    ShowBoatControlIcos(shows->panels);
    ShowBoatControlIcoSmalls(shows->smallIcons);
    SetActive(goJoyHelpIcos, shows->helpIcons);
    // Must follow ShowItems, which turns the edit choices button on in developer mode whatever the
    // level.
    if (!shows->panels) ShowDevIcons(false);
    // ShowItems has just switched every hand off, so the flagged ones can only come back after it.
    ShowHelperPointers(!shows->hands, false);
    // The steering lesson shows the rudder hand even when its flag is clear.
    if (steeringLesson) SetActive(goPointerRudder, true);
    // Outside a time trial both values are false, which hides the trial controls at every level.
    const bool inTrial = Hub().mode == Activity::TimeTrial;
    ShowTTControls(inTrial && shows->panels, inTrial && shows->smallIcons);
}

void DisplayController::ButHideCycle() {
    // Normally the level alternates 3, 2, 3; with developer mode and video production both on it
    // runs 3, 2, 1, 0, 3. The steering lesson's -2 is below either limit, so the next press gives
    // the full level.
    const int lowest = NewsScene::devMode && NewsScene::hideForVideoProd ? levelNone : levelReduced;
    const int next = intDisplay > lowest ? intDisplay - 1 : levelFull;
    // Cleared before SetDisplay, which reads the flag when it restores the hands.
    if (next == levelReduced) showPointerEyeHide = false;
    SetDisplay(next);
}

void DisplayController::ShowItems(bool show) {
    for (const auto& panel : {goMenuGroup, goLeftPanel, goCoachesPanel, goChatStart, goTopRightPan, goTopLeftPan,
                              goCourseInfoPanel, goHomeButton, goChatTextDisplay, goChatInputText}) {
        SetActive(panel, show);
    }
    SetActive(goPanelRoomInfo, show && Prefs::GetFlag(prefkey::showTopMiddle));
    GameManager& hub = Hub();
    // The ship cannot be steered without seeing its rudder angle.
    const int whenHidden = hub.boatType == BoatType::Ship ? instrumentsRudderOnly : instrumentsNone;
    ShowInstrumentPanel(show ? instrumentsAll : whenHidden);
    // Keeps the toggle in step with the panel without running its change handler.
    if (hub.togShowInstruments) hub.togShowInstruments->SetOnWithoutNotify(show);
    GetComponent<CameraControl>()->ShowViewportCamera(show);

    // While a trial is being edited, the construction panel, edit controls and crane stay up even
    // when the other panels are hidden.
    const bool editing = NewsScene::devMode && hub.TTInEditMode;
    SetActive(goPanTTConstruction, (NewsScene::devMode && show) || editing);
    SetActive(goTTButEditChoices, NewsScene::devMode);
    if (editing) {
        SetActive(goTTPanEditControls, true);
        SetActive(gV_Crane, true);
    }
    if (NewsScene::devMode) {
        // Brings the chat input back after the loop above may have hidden it, so developers keep
        // it at reduced levels too.
        if (!NewsScene::hideForVideoProd) SetActive(goChatInputText, true);
        SetActive(goFPS, show);
    }

    ShowTTPanCreateUpdate(false);
    ShowTTResults(false);
    ShowTTDescription(false);
    // Leaves all hands off; a caller that wants them must call ShowHelperPointers afterwards, as
    // SetDisplay does.
    ShowHelperPointers(true, false);
}

void DisplayController::ShowAllHiddenPanels(bool showAll) {
    GetComponent<StepControls>()->ShowAllHelpControls(false);
    SetActive(panTTSelect, false);
    for (const auto& panel : {goLeftPanel, goTopLeftPan, goWindSpeedPanel}) SetActive(panel, showAll);
    // The course panel closes whichever way the others go.
    SetActive(goCourseInfoPanel, false);
    SetActive(goPanelRoomInfo, showAll && Prefs::GetFlag(prefkey::showTopMiddle));
}

void DisplayController::ShowInstrumentPanel(int intShow) {
    // The rudder part belongs to both the rudder-only and the full setting; the other two need the
    // full one.
    SetActive(goRudderMin, intShow == instrumentsRudderOnly || intShow == instrumentsAll);
    SetActive(goRudderMax, intShow == instrumentsAll);
    SetActive(goInstrumentPanel, intShow == instrumentsAll);
}

void DisplayController::ShowBoatControlIcos(bool show) {
    for (const ControlDisplay& control : controls) {
        SetActive(control.goIco, show);
        SetActive(control.goGreen, show);
    }
}

void DisplayController::ShowBoatControlIcoSmalls(bool show) {
    for (const ControlDisplay& control : controls) SetActive(control.goIcoSmall, show);
}

void DisplayController::ShowDevIcons(bool show) {
    // Edit mode keeps the crane even when the developer icons are hidden.
    SetActive(gV_Crane, show || Hub().TTInEditMode);
    for (const auto& item : {gV_JoyCameraLeft, gV_JoyCameraRight, goTTButEditChoices}) SetActive(item, show);
}

void DisplayController::ShowShowButton(bool showeye) {
    SetActive(goButHideShow, showeye);
}

void DisplayController::ShowChatTextDisplay(bool show) {
    SetActive(goChatTextDisplay, show);
}

void DisplayController::ShowHelperPointers(bool overrideBools, bool overrideValue) {
    const auto show = [&](const ObjectHandle& hand, bool flag) {
        SetActive(hand, overrideBools ? overrideValue : flag);
    };
    show(goPointerEyeHide, showPointerEyeHide);
    show(goPointerTTPlay, showPointerTTPlay);
    show(goPointerTTRepeatNext, showPointerTTRepeatNext);
    show(goPointerRudder, showPointerRudder);
    show(goPointerSailor, showPointerSailor);
    show(goPointerMainsheet, showPointerMainsheet);
}

// Setting the flag as well as the object lets the hand return the next time the hands follow their
// flags.
void DisplayController::PointAtRepeatNext(bool show) {
    showPointerTTRepeatNext = show;
    SetActive(goPointerTTRepeatNext, show);
}

void DisplayController::ShowJoyBoatControlOverrides() {
    for (const ControlDisplay& control : controls) SetActive(control.group, control.showJoy);
}

void DisplayController::ShowJoyBoatControlsAll(bool showJoyAllControls) {
    // Overwrites every control's own setting, so earlier individual choices are lost.
    for (ControlDisplay& control : controls) control.showJoy = showJoyAllControls;
    ShowJoyBoatControlOverrides();
}

void DisplayController::ShowTTControls(bool showTTOtherControlsLoc, bool showTTPlayPause) {
    SetActive(panTTOtherControls, showTTOtherControlsLoc);
    SetActive(panTTPlayPause, showTTPlayPause);
    SetActive(panTTClock, showTTPlayPause);
}

// Uses the stored trial flags instead of the interface level and leaves the clock as it is, unlike
// ShowTTControls.
void DisplayController::ShowTTControlsDataBase() {
    SetActive(panTTOtherControls, showTTOtherControls);
    SetActive(panTTPlayPause, showTTPlayControls);
}

void DisplayController::ShowTTResults(bool show) {
    SetActive(goTTResultsPanel, show);
}

void DisplayController::ShowTTDescription(bool show) {
    SetActive(goTTDesciptionPanel, show);
}

void DisplayController::ShowTTPanCreateUpdate(bool show) {
    SetActive(goTTPanCreateUpdate, show);
}

void DisplayController::ButHideTTDescription() {
    ShowTTDescription(false);
    // The first two trials teach steering and nothing else.
    const int trial = GetComponent<TimeTrial>()->intTTID;
    if (trial == 1 || trial == 2) SetDisplay(levelSteeringLesson);
}

}  // namespace Kestrane::sail

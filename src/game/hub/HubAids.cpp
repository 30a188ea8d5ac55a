// The control aids, the options panel and the coach's tools.

#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/PrefKeys.h"
#include "game/WidgetAccess.h"
#include "game/boat/BoatManager.h"
#include "game/camera/CameraControl.h"
#include "game/hub/AudioManager.h"
#include "game/hub/DisplayController.h"
#include "game/hub/GameManager.h"
#include "game/sticks/JoystickManager.h"
#include "game/training/ColourMe.h"
#include "game/training/StepControls.h"
#include "online/front/NewsScene.h"
#include "online/launcher/LauncherT.h"
#include "online/race/RaceControl.h"
#include "online/streams/NetUpOccassional.h"
#include "sailing/boat/MyBoatCalcs.h"
#include "sailing/environment/EnviromentWindEtc.h"
#include "sailing/sails/SetMyJib.h"

namespace Kestrane::sail {

// A group shows only if it is in use and the display already shows that control's icon. This keeps
// a control that the display has hidden from returning when its aid is switched.
void GameManager::ShowIconGroup(const ObjectHandle& group, BoatControl control, bool inUse) const {
    SetActive(group, inUse && IsActive(Partner<DisplayController>().Control(control).goIco));
}

// Keeps five things in step: the aid's flag, the stick's flag with the opposite value, the two
// icon groups and the boat. With no boat the flags and icons still change.
void GameManager::SetAutoMainsail(bool setAutoMain) {
    Prefs::SetFlag(prefkey::autoMainsailOn, setAutoMain);
    Prefs::SetFlag(prefkey::showJoyMainsheet, !setAutoMain);
    ShowIconGroup(goGrAutoMain, BoatControl::MainsheetAuto, setAutoMain);
    ShowIconGroup(goGrMain, BoatControl::Mainsheet, !setAutoMain);
    if (auto* boat = MyBoat()) boat->autoMainsailOn = setAutoMain;
}

// The button and the aid go together here, so false both removes the choice and hands the sheet to
// the player. SetAutoWeight differs in leaving its button when switched off.
void GameManager::SetAutoMainsailAvail(bool setAuto) {
    SetActive(butAutoMain, setAuto);
    SetAutoMainsail(setAuto);
}

void GameManager::ToggleAutoMain() {
    SetAutoMainsail(!Prefs::GetFlag(prefkey::autoMainsailOn, true));
}

// The new state is stored before PrefsUpdated makes the rest take it up. If the drill for this
// button is on screen, pressing it counts as that drill's success, whichever way the aid was
// switched.
void GameManager::ButAutoMain() {
    PlaySound("ShortTweet");
    ToggleAutoMain();
    PrefsUpdated(aidChanged, true);
    auto& drills = Partner<StepControls>();
    if (IsActive(drills.goStepAutoMain)) drills.HelpControlSuccess();
}

void GameManager::SetMainsheetValue(float mainsheetValue) {
    if (auto* boat = MyBoat()) boat->myMainsheet = mainsheetValue;
}

void GameManager::SetAutoWeight(bool setAutoWeight) {
    Log::Debug("SetAutoWeight: {}", setAutoWeight);
    // Only switching on shows the button. Switching off leaves it, so that the player can switch
    // back; HideAutoWeight is what removes it.
    if (setAutoWeight) SetActive(butAutoWeight, true);
    Prefs::SetFlag(prefkey::useAutoWeight, setAutoWeight);
    Prefs::SetFlag(prefkey::showJoySailor, !setAutoWeight);
    ShowIconGroup(goGrAutoWeight, BoatControl::SailorAuto, setAutoWeight);
    ShowIconGroup(goGrWeight, BoatControl::Sailor, !setAutoWeight);
    if (auto* boat = MyBoat()) boat->SetAutoWeight(setAutoWeight);
}

void GameManager::ToggleAutoWeight() {
    SetAutoWeight(!Prefs::GetFlag(prefkey::useAutoWeight));
}

void GameManager::ButAutoWeight() {
    ToggleAutoWeight();
    PrefsUpdated(aidChanged, true);
}

void GameManager::HideAutoWeight() {
    SetActive(butAutoWeight, false);
}

// Works like SetAutoWeight: switching on reveals the button and switching off leaves it there. The
// two jib sheets appear when the player has to trim the sail.
void GameManager::SetAutoJib(bool setAutoJib) {
    if (setAutoJib) SetActive(butAutoJib, true);
    Prefs::SetFlag(prefkey::useAutoJib, setAutoJib);
    ShowIconGroup(goGrAutoJib, BoatControl::JibAuto, setAutoJib);
    ShowJibSheets(!setAutoJib);
    if (auto* jib = OnMyBoat<SetMyJib>()) jib->SetAutoJib(setAutoJib);
}

// Port and starboard are changed as a pair, since the jib is worked from either side.
void GameManager::ShowJibSheets(bool show) {
    Prefs::SetFlag(prefkey::showJoyJibPort, show);
    Prefs::SetFlag(prefkey::showJoyJibStar, show);
    ShowIconGroup(goGrJibPort, BoatControl::JibPort, show);
    ShowIconGroup(goGrJibStar, BoatControl::JibStarboard, show);
}

void GameManager::ToggleAutoJib() {
    SetAutoJib(!Prefs::GetFlag(prefkey::useAutoJib));
}

void GameManager::ButAutoJib() {
    ToggleAutoJib();
    PrefsUpdated(aidChanged, true);
}

// Showing the jib also makes it automatic. Hiding it passes through SetAutoJib(false), which
// brings up the sheet sticks for manual trimming, so the sheets must be hidden after that call and
// not before.
void GameManager::ShowJib(bool showJib) {
    SetAutoJib(showJib);
    if (showJib) return;
    SetActive(butAutoJib, false);
    ShowJibSheets(false);
}

// The flag and the stick change even with no boat, so ButCheat can restore the hidden stick from
// noRudderNow. The parts on the boat itself need a boat.
void GameManager::SetNoRudder(bool setNoRudder) {
    Log::Debug("No Rudder set as :{}", setNoRudder);
    noRudderNow = setNoRudder;
    Partner<JoystickManager>().ShowRudder(!setNoRudder);
    auto* manager = OnMyBoat<BoatManager>();
    if (!manager) return;
    // Holding a course ends when the rudder goes, and putting the rudder back does not start it
    // again.
    if (setNoRudder) manager->SetHoldCourse(false);
    SetActive(MyBoat()->myRudder, !setNoRudder);
    // Only boats with a wheel have one to hide.
    if (manager->hasSteeringWheel) SetActive(MyBoat()->mySteeringWheel, !setNoRudder);
}

void GameManager::ButNoRudder() {
    SetNoRudder(!noRudderNow);
}

void GameManager::ToggleNoRudderOpt() {
    ShowNoRudderBut(IsOn(noRudderAvail));
}

// Taking the button away also gives the rudder back; otherwise the player could be left without
// steering and with no button to restore it.
void GameManager::ShowNoRudderBut(bool showNoRudder) {
    SetActive(noRudderBut, showNoRudder);
    if (!showNoRudder) SetNoRudder(false);
}

void GameManager::ButNoRudderOpt() {
    SetOn(noRudderAvail, !IsOn(noRudderAvail));
}

void GameManager::ButAnchor() {
    if (auto* boat = MyBoat()) {
        boat->allowMove = !boat->allowMove;
        // Letting the boat move also frees its turning, in case a set-up had locked it. Stopping
        // it leaves turning as it was, so an anchored boat may still swing.
        if (boat->allowMove) boat->allowRotate = true;
        const auto& palette = Partner<ColourMe>();
        // Blue means free to move and orange means held; ResetVars tints the button blue to match
        // its released boat.
        Tint(butSkyHook, boat->allowMove ? palette.blueBright : palette.orangeMid);
    }
    FirebaseAnalyticsLog("ButAnchor");
}

void GameManager::ButVangPreset() {
    if (auto* boat = MyBoat()) boat->myVang = 0.5f;
}

// Both the toggle's state and a line to the room go out on each call, even if nothing changed.
// ShowCheats calls this too.
void GameManager::WindOverride() {
    const bool fakeWind = IsOn(togWindOverride);
    Prefs::SetFlag(prefkey::useWindOverride, fakeWind);
    SendLeftTextToAll(fakeWind ? "has fake wind" : "using normal wind");
}

void GameManager::setWindAdjToggle() {
    // Set without notifying, because this only brings the toggle in line with the stored value; a
    // notification would be taken for the player changing it.
    if (useWindAdjTog) useWindAdjTog->SetOnWithoutNotify(useWindAdj == 1);
    if (windAdjSlider) windAdjSlider->interactable = useWindAdj == 1;
}

void GameManager::ButUseWindAdj() {
    Prefs::SetFlag(prefkey::useWindAdj, IsOn(useWindAdjTog));
    PrefsUpdated(windAdjustChanged, true);
    FirebaseAnalyticsLog("ButFakeWind");
}

// Keeps the member, the stored value and the label equal, then has the wind adjustment reread. The
// relocate flag is cleared first.
void GameManager::SliderWindAdj() {
    if (!windAdjSlider) return;
    setWindAdj = windAdjSlider->Value();
    Prefs::SetFloat(prefkey::setWindAdj, setWindAdj);
    Prefs::SetFlag(prefkey::relocateAfter, false);
    SetText(goWindTrueAdjDis, NumberText(setWindAdj));
    PrefsUpdated(windAdjustChanged, true);
}

void GameManager::ButShowWindShadow() {
    if (auto* stream = OnMyBoat<NetUpOccassional>()) stream->ShowWindShadow(!stream->WindShadowShown());
    FirebaseAnalyticsLog("ButShowWind");
}

// Either toggle is enough: with the learning one on and the boat one off the shadow is still
// shown.
void GameManager::ShowWindShadows() {
    const bool wanted = IsOn(Partner<EnviromentWindEtc>().inTogLearn) || IsOn(togBoatWindShadow);
    if (auto* stream = OnMyBoat<NetUpOccassional>()) stream->ShowWindShadow(wanted);
}

void GameManager::SetEyes(bool seteyes) {
    Prefs::SetFlag(prefkey::showEyes, seteyes);
    SetActive(butResetEyes, seteyes);
}

void GameManager::ButResetEyes() {
    Partner<CameraControl>().ResetPositions();
}

void GameManager::ViewportUpdated(int newCamera, bool updatePrefs) {
    Partner<CameraControl>().ChangeViewportCamera(newCamera, updatePrefs);
}

void GameManager::ToggleAllowCameraSlew() {
    AllowCameraSlew(IsOn(autoCameraSlewTog));
}

void GameManager::ButSlewCamera() {
    SetOn(autoCameraSlewTog, !IsOn(autoCameraSlewTog));
}

void GameManager::ButCheat() {
    // Read before PrepareChoicePanel, which closes panels and could make an open one look shut.
    // The button therefore opens the panel on one press and closes it on the next.
    const bool wasOpen = IsActive(goPanCheat);
    PrepareChoicePanel();
    if (wasOpen) {
        GoSailingSetup();
        // The set-up has switched the automatic aids back on, and their sticks must go with that.
        auto& sticks = Partner<JoystickManager>();
        sticks.ShowHideJoysticks();
        // Bringing the sticks back could bring the rudder's as well, so it is hidden again if the
        // player is sailing without one.
        if (noRudderNow) sticks.ShowRudder(false);
        ShowPromo(3);
    } else {
        SetActive(goPanCheat, true);
        FirebaseAnalyticsLog("ButCheat");
    }
}

// Carries the panel's toggles out to the scene, the wind and the boat. The preferences are read
// last, after WindOverride has stored its flag.
void GameManager::ShowCheats() {
    Partner<EnviromentWindEtc>().ShowIslands(IsOn(togTideShadow), IsOn(togWindDirections), IsOn(togSuggestedTracks));
    ShowWindShadows();
    WindOverride();
    if (auto* boat = MyBoat()) boat->UIDetailed = IsOn(togShowDetailedUI);
    ReadPlayerPrefs();
}

void GameManager::ButCoachHat() {
    SetActive(panCoachGroup, !IsActive(panCoachGroup));
    FirebaseAnalyticsLog("ButCoachHat");
}

// Hands the race control the position and heading of the player's own boat as the reference for
// the others. The two rack buttons differ only in the last arguments: 0 and 0 for the plain one, 1
// and -45 for the other.
void GameManager::RelocateOthers(int toWind, float toWindAngle) {
    if (!MyBoat()) return;
    const Vec3 here = myBoatInstance->Position();
    Partner<RaceControl>().RelocateOtherBoats(here.x, here.z, myBoatInstance->Euler().y, toWind, toWindAngle);
}

void GameManager::ButCoachRack() {
    Log::Debug("button rack");
    RelocateOthers(0, 0);
    FirebaseAnalyticsLog("ButCoachRack");
}

void GameManager::ButCoachRack45() {
    RelocateOthers(1, -45);
    FirebaseAnalyticsLog("ButRack45");
}

void GameManager::ButFreeze() {
    // Freezing affects the whole room, so outside a private room only a developer may do it;
    // others get a message and nothing is sent. The request is for the opposite of the current
    // state, so the same button thaws.
    if (!LauncherT::privateRoom && !NewsScene::devMode) {
        UpdateLeftText("Frozen only avail in private room", false, false, false);
        return;
    }
    auto& environment = Partner<EnviromentWindEtc>();
    environment.FreezeRoomSend(!environment.frozenRoom);
}

}  // namespace Kestrane::sail

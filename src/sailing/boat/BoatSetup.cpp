// Binding the boat model to its scene and models, and to the stored preferences.

#include "engine/ui/Label.h"
#include "game/PrefKeys.h"
#include "game/PrefLimits.h"
#include "game/boat/BoatManager.h"
#include "game/hub/AudioManager.h"
#include "game/hub/GameManager.h"
#include "online/race/RaceControl.h"
#include "sailing/aids/CutDownVer.h"
#include "sailing/boat/ModelParts.h"
#include "sailing/boat/MyBoatCalcs.h"
#include "sailing/environment/EnviromentWindEtc.h"
#include "sailing/sails/SetMyJib.h"
#include "sailing/sails/SetMySail.h"

namespace Kestrane::sail {
namespace {

// Connects the boat to what it works with: its sibling components, the labels on screen, the named
// parts of its model and the stored preferences. Awake has to run first, because the later methods
// use manager_ without testing it. FindSceneItems then supplies scripts, which the wind flicks and
// the cut-down setup are reached through, and SetBoatTypeParts finds the parts of the model now in
// place. OnStartSetup works out the force limits from the sail area and then reads the
// preferences, which PrefsUpdated does again after a change.
ui::Label* FindLabel(std::string_view name) {
    return ComponentOf<ui::Label>(GameObject::Find(name));
}

}  // namespace

void MyBoatCalcs::Awake() {
    manager_ = GetComponent<BoatManager>();
    setMySail = GetComponent<SetMySail>();
    jib_ = GetComponent<SetMyJib>();
}

GameManager& MyBoatCalcs::Hub() const {
    return Partner<GameManager>();
}

// Copies of other players' boats need scripts too, so it is found before the early return. The
// labels and the panel serve the own boat alone, and on a copy those handles stay as they were.
void MyBoatCalcs::FindSceneItems() {
    scripts = GameObject::Find(scriptsObjectName);
    if (!manager_->isMyBoat) return;

    BoatSpeedUI = FindLabel("BoatSpeedUI");
    WindSpeedUI = FindLabel("WindSpeedUI");
    tackUI = FindLabel("TackUI");
    tackDescriptionUI = FindLabel("TackDescriptionUI");
    countdownTimeDisplay = FindLabel("CountdownTimeDisplay");
    txtCountdownHeading = FindLabel("CountdownHeading");
    countdownPanel = GameObject::Find("CountdownPanel");
    audioManager = FindComponent<AudioManager>();
}

// Parts are found from the parent down: the rig leads to the mast and boom, and those lead to the
// sail, so each handle must be set before the line that searches under it. After a change of model
// this has to run again, or the handles still name parts of the old one.
void MyBoatCalcs::SetBoatTypeParts() {
    const ObjectHandle onBoard = ModelIn(myOnBoard);
    myRudder = FindPart(onBoard, "Rudder");
    mySailor = goMySailor = FindPart(onBoard, "Sailor");
    myCentreboard = FindPart(onBoard, "Centreboard");
    myRig = FindPart(onBoard, "Rig");
    myMainsailMB = FindPart(myRig, "MainsailMastBoom");
    myMainsail = FindPart(myMainsailMB, "ScaledMainSail");
    myWindIndicator = FindPart(myRig, "WindIndicator");
    myWindIndicatorDS = FindPart(onBoard, "WindIndicatorDS");
    myWindIndicatorDP = FindPart(onBoard, "WindIndicatorDP");

    const ObjectHandle around = ModelIn(myAround);
    wakeBubble = FindPart(around, "WakeBubbleGen");
    wakeStream = FindPart(around, "WakeStreamGen");
    wakePlanning = FindPart(around, "WakePlanningGen");
    windShadow = FindPart(around, "windShadow");
    if (!windShadow) Log::Debug("windShadow       oops");
    WindRayStart = FindPart(windShadow, "WindDetectionRayStart");

    // These calls come last because they search under myMainsailMB and myRudder, which are found
    // above.
    if (manager_->boatType == BoatType::YachtForces) FindYawParts(around, onBoard);
    FitSteering(onBoard);
}

void MyBoatCalcs::FindYawParts(const ObjectHandle& around, const ObjectHandle& onBoard) {
    arrowMainsail = FindPart(around, "arrowMainsail");
    arrowJib = FindPart(around, "arrowJib");
    // Only the own boat works out forces, so on a copy the arrows would point at nothing.
    SetActive(arrowMainsail, manager_->isMyBoat);
    SetActive(arrowJib, manager_->isMyBoat);
    goYachtCOR = FindPart(onBoard, "YachtCOR");
    goMainsailCOE = FindPart(myMainsailMB, "MainsailCOE");
    goJibCOE = FindPart(onBoard, "Jib/jib11/JibCOE");
    goYachtCORActing = FindPart(around, "BoatCORAct");
    goMainsailCOEActing = FindPart(around, "MainsailCOEAct");
    goJibCOEActing = FindPart(around, "JibCOEAct");
}

// The three yachts share one model, which carries both a wheel and a tiller.
void MyBoatCalcs::FitSteering(const ObjectHandle& onBoard) {
    const BoatType type = manager_->boatType;
    const bool wheel = manager_->hasSteeringWheel;
    // Types outside this test leave with no part switched. A YachtTiller without a wheel goes on:
    // SteeringWheel, SteeringPedestal and RudderYacht are hidden and RudderTiller is shown.
    if (!wheel && type != BoatType::YachtTiller && type != BoatType::YachtForces) return;

    const ObjectHandle steeringWheel = FindPart(onBoard, "SteeringWheel");
    if (wheel) mySteeringWheel = steeringWheel;
    SetActive(steeringWheel, wheel);
    SetActive(FindPart(onBoard, "SteeringPedestal"), wheel);
    SetActive(FindPart(myRudder, "RudderYacht"), wheel);
    SetActive(FindPart(myRudder, "RudderTiller"), !wheel);
}

void MyBoatCalcs::OnStartSetup() {
    IsMineInstance = true;
    // The dinghy's sail area of 8 and the default 30 knots give 8 * 30 * 1.5 = 360, the same
    // figure that gripWithoutSails stands in with. SetBoatTypeValues must have set the area before
    // this runs.
    totalSailForceMax = mainSailArea * windSpeedMaxCalcs * 1.5f;
    // A hull with no sail area still grips the water; otherwise windage would blow it sideways as fast as the wind.
    constexpr float gripWithoutSails = 360;
    totalSailForceMaxS = totalSailForceMax > 0 ? totalSailForceMax : gripWithoutSails;
    // Copies skipped this lookup in FindSceneItems. It also has to precede PrefsUpdated, since
    // ReadPartPrefs silences the flapping sail only when it has an audio manager.
    audioManager = FindComponent<AudioManager>();
    boatSpeedThrottle = 80;
    ReadFlickVars();
    PrefsUpdated(GameManager::rereadAll, true);
    if (auto* cutDown = ComponentOf<CutDownVer>(scripts)) cutDown->initCutDown();
    holdCourseMilliDelay = holdCourseMilliDelayStart;
}

// The stored values are read again on each call, but they are acted on only if scripts is set and
// upAction is above windAdjustChanged.
void MyBoatCalcs::PrefsUpdated(int upAction, bool doBoatDifficulty) {
    ReadPartPrefs();
    if (!scripts) return;
    const Activity mode = Hub().mode;
    Log::Debug("myBoatCalcs updating prefs, upAction: {}, mode: {}, tutstep: {}", upAction, static_cast<int>(mode),
               tutStep);
    if (upAction <= GameManager::windAdjustChanged) return;

    const bool onCourse = mode == Activity::Race || mode == Activity::TimeTrial;
    // relocateAfterPref was read a moment ago, and the store is put back to 1 just below. A stored
    // 0 therefore prevents the move only until the first update that gets this far.
    if (onCourse && relocateAfterPref == 1) Partner<RaceControl>().NewJoinedRaceSetupBoat();
    // Clears the member alone. The stored step is untouched, so the next ReadPartPrefs brings it
    // back.
    if (onCourse || mode == Activity::Drills || mode == Activity::Sailing) tutStep = 0;
    Prefs::SetInt(prefkey::relocateAfter, 1);
    if (doBoatDifficulty && !manager_->loadingNewBoatType) UpdateBoatDifficulty();
}

void MyBoatCalcs::ReadPartPrefs() {
    helpStep = Prefs::GetInt(prefkey::helpStep, 999);
    tutStep = Prefs::GetInt(prefkey::tutStep, 801);
    // Replaces the 3 that ResetDynamics puts in at a rebuild.
    boatDifficulty = ChosenBoatDifficulty();
    sensitivityMaster = Prefs::GetFloat(prefkey::sensitivity, 1);
    useWindAdj = Prefs::GetInt(prefkey::useWindAdj, 0);
    setWindAdj = Prefs::GetFloat(prefkey::setWindAdj, 5);
    useTideAdj = Prefs::GetInt(prefkey::useTideAdj, 0);
    tideAdjTide = Prefs::GetFloat(prefkey::setTideAdj, 0);
    relocateAfterPref = Prefs::GetInt(prefkey::relocateAfter, 1);
    autoMainsailOn = Prefs::GetFlag(prefkey::autoMainsailOn, true);
    autoWeight = Prefs::GetFlag(prefkey::useAutoWeight, true);
    boatSounds = Prefs::GetInt(prefkey::soundBoat, 1);
    playerSounds = Prefs::GetInt(prefkey::soundPlayer, 1);
    raceSounds = Prefs::GetInt(prefkey::soundRace, 1);

    successCounter = 0;
    if (audioManager) audioManager->Volume("SailFlapping", 0);
}

void MyBoatCalcs::ReadFlickVars() {
    // Without an environment the boat keeps the flick limits it already has.
    if (const auto* environment = ComponentOf<EnviromentWindEtc>(scripts)) {
        SetFlickVars(environment->flickSecsMin, environment->flickSecsMax, environment->flickDirMax,
                     environment->flickSpeedMax);
    }
}

void MyBoatCalcs::SetFlickVars(float inFlickSecsMin, float inFlickSecsMax, float inFlickDirMax, float inFlickSpeedMax) {
    flickTimerMin = inFlickSecsMin;
    flickTimerMax = inFlickSecsMax;
    flickDirMax = inFlickDirMax;
    flickSpeedMax = inFlickSpeedMax;
}

// Puts the trim back to a known start, with the sailor amidships, the centreboard fully down and
// the vang half on. The position is set before PlaceSailor, which takes no arguments. PrefsUpdated
// leaves this out while a new type is loading.
void MyBoatCalcs::UpdateBoatDifficulty() {
    mySailorAcross = mySailorAcrossPrev = 0;
    mySailorForeAft = 0.2f;
    PlaceSailor();
    PlaceCentreboard(myCentreboardPositionMax);
    myVang = 0.5f;
    RedrawMainsail();
}

}  // namespace Kestrane::sail

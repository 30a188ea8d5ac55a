/*
 * Runs a boat, either the player's own or the copy of someone else's, and passes settings and race
 * changes on to its parts. Awake settles which of the two it is and finds the components on the
 * boat; Start then adds the name tag and looks up the scene's objects, which needs `_myBoatCalcs`
 * from Awake. From there FixedUpdate drives timed ticks: the own boat calculates and fills its
 * network streams, while a copy only refreshes its wind shadow.
 */
#include "game/boat/BoatManager.h"

#include "game/Countdown.h"
#include "game/WidgetAccess.h"
#include "game/camera/CameraControl.h"
#include "game/hub/BoatUI.h"
#include "game/hub/GameManager.h"
#include "game/sticks/JoystickManager.h"
#include "game/training/StepSelection.h"
#include "online/race/RaceProgress.h"
#include "online/streams/NetUp5.h"
#include "online/streams/NetUpOccassional.h"
#include "online/streams/NetUpOften.h"
#include "sailing/aids/WindwardFacing.h"
#include "sailing/boat/ModelParts.h"
#include "sailing/boat/MyBoatCalcs.h"
#include "sailing/sails/SetMyJib.h"
#include "sailing/wind/WaveletSensor.h"
#include "services/rooms/Network.h"

namespace Kestrane::sail {
namespace {

constexpr float tTrig01Max = 0.1f;
constexpr float tTrig05Max = 0.5f;
constexpr float tTrig50Max = 5.1f;
constexpr float tTrig10OthersMax = 1.1f;

}  // namespace

void BoatManager::Awake() {
    // Without a connection the boat counts as the player's own, whatever IsMine says.
    isMyBoat = IsMine() || !services::Network::IsConnected();
    if (isMyBoat) LocalPlayerInstance = Object();
    SetActive(waveletSensorsGroup, isMyBoat);
    Object().KeepAcrossScenes();
    _myBoatCalcs = GetComponent<MyBoatCalcs>();
    _raceProgress = GetComponent<RaceProgress>();
}

void BoatManager::Start() {
    InstantiateUI();
    FindSceneItems();
    // A copy may already have heard from its owner.
    if (boatType == BoatType::NotChosen) SetBoatType(BoatType::Dinghy);
}

void BoatManager::InstantiateUI() {
    const Template* nameTag = Templates::Find(BoatUI::templateName);
    if (!nameTag) {
        // The boat carries on without a name tag, and `_uiGo` stays unset.
        Log::Warning("<Color=Red><a>Missing</a></Color> {} template", BoatUI::templateName);
        return;
    }
    _uiGo = nameTag->Instantiate();
    _uiGo->GetComponent<BoatUI>()->SetTarget(this);
}

void BoatManager::FindSceneItems() {
    scripts = GameObject::Find(scriptsObjectName);
    _joystickManager = ComponentOf<JoystickManager>(scripts);
    _cameraControl = ComponentOf<CameraControl>(scripts);
    setPrefs = GameObject::Find("TopRightPan");
    _myBoatCalcs->FindSceneItems();
}

void BoatManager::FixedUpdate() {
    // While a new type of boat is loading, the other ticks stand still. The boat is created on the
    // step that takes the count-down below zero.
    if (loadingNewBoatType) {
        if (FallsOverdue(tTrigNew, Time::fixedDelta, 0)) CreateNewBoat();
    } else if (isMyBoat) {
        RunOwnTicks();
    } else {
        RunOthersTick();
    }
}

// The slower ticks count fast ones, so they always fall on a step that has just had one.
void BoatManager::RunOwnTicks() {
    // With steps of 0.02 s this passes on every sixth step. The slower count-downs drop by 0.1 for
    // each such pass, so their periods are counted in fast ticks and not in clock time.
    if (!FallsOverdue(tTrig01, Time::fixedDelta, tTrig01Max)) return;
    // `scripts` belongs to the scene while the boat is kept across scenes, so it must be checked
    // on each tick. IsMine is asked as well, because `isMyBoat` is also true offline.
    const bool sailing = scripts && IsMine();
    if (sailing) Every01();
    // The count-down stands left of `sailing` so that it runs on either way; swapped, it would
    // stop whenever the boat isn't sailing.
    if (FallsOverdue(tTrig05, tTrig01Max, tTrig05Max) && sailing) {
        _myBoatCalcs->Every05();
        EveryWaveletSensor();
    }
    if (FallsOverdue(tTrig50, tTrig01Max, tTrig50Max) && sailing) Every5();
}

void BoatManager::Every01() {
    // MyBoatCalcs goes first, as the jib is handed its wind values straight after.
    _myBoatCalcs->Every01();
    if (hasJib) GetComponent<SetMyJib>()->Every01(_myBoatCalcs->windDirectionApp, _myBoatCalcs->windSpeedApp);
    GetComponent<WindwardFacing>()->Every01();
    GetComponent<NetUpOften>()->ValueUpdates();
}

void BoatManager::EveryWaveletSensor() {
    for (const ObjectHandle& sensor : waveletSensorsList) sensor->GetComponent<WaveletSensor>()->WaveletDetection();
}

void BoatManager::Every5() {
    auto& slowStream = *GetComponent<NetUp5>();
    // The slow stream gets its values from the scene's scripts object, so this may run only while
    // `scripts` is set; RunOwnTicks sees to that.
    slowStream.m_tutsCompleted = scripts->GetComponent<StepSelection>()->stepsCompleted;
    slowStream.m_gameIdent = scripts->GetComponent<GameManager>()->gameIdent;
    GetComponent<NetUpOften>()->ValueUpdates();
}

void BoatManager::RunOthersTick() {
    if (!FallsOverdue(tTrig10Others, Time::fixedDelta, tTrig10OthersMax)) return;
    if (const auto* hub = ComponentOf<GameManager>(scripts)) {
        // The player's own toggle decides whether other boats show their wind shadow. If it isn't
        // wired, the shadow is off.
        GetComponent<NetUpOccassional>()->ShowWindShadow(IsOn(hub->togBoatWindShadow));
    }
}

void BoatManager::SetHoldCourse(bool setVal) {
    holdCourse = setVal;
    // Friction and delay start afresh whether the hold is being set or released, and the rudder
    // text is hidden in both cases.
    _myBoatCalcs->rudderFrictionEff = 0.01f;
    _myBoatCalcs->holdCourseMilliDelay = _myBoatCalcs->holdCourseMilliDelayStart;
    if (const auto* hub = ComponentOf<GameManager>(scripts)) SetActive(hub->rudderTextAH, false);
}

void BoatManager::PrefsUpdated(int upAction, bool doMyBoatDifficulty) {
    Log::Debug("boat Manager prefs reading {}", upAction);
    // The settings are those of this device's player, so copies of other boats ignore them.
    if (!isMyBoat) return;
    _myBoatCalcs->PrefsUpdated(upAction, doMyBoatDifficulty);
    if (_joystickManager) _joystickManager->PrefsUpdated(upAction);
}

void BoatManager::PrepareForNewRace(float newWindDirection) {
    if (!IsMine()) return;
    _myBoatCalcs->PrepareForNewRace(newWindDirection);
    if (_raceProgress) _raceProgress->PrepareForNewRace(newWindDirection);
}

void BoatManager::RaceStageUpdate(int inRaceStage) {
    // Unlike PrepareForNewRace this has no ownership check, so copies follow the race stage too.
    if (_raceProgress) _raceProgress->RaceStageUpdate(inRaceStage);
}

}  // namespace Kestrane::sail

/*
 * Finds one stick per table row, gives each a handler that carries its own enum value, and routes
 * the reported amounts through a single switch to the camera, boat, jib or time trial. The sticks
 * sit in one array indexed by that value, and a stick that was not found is passed over when
 * binding. Awake fills the array, so it has to run before OnStartSetup, which looks up the boat's
 * parts and binds. Visibility is handled apart from this, from stored preferences and the hub's
 * rudder flag.
 */
#include "game/sticks/JoystickManager.h"

#include <algorithm>

#include "engine/ui/Control.h"
#include "game/PrefKeys.h"
#include "game/camera/CameraControl.h"
#include "game/hub/GameManager.h"
#include "game/sticks/SailJoystickScript.h"
#include "game/training/StepControls.h"
#include "sailing/boat/MyBoatCalcs.h"
#include "sailing/sails/SetMyJib.h"
#include "timetrial/TimeTrial.h"

namespace Kestrane::sail {
namespace {

struct StickRow {
    Stick stick;
    const char* objectName;
    const char* logName;
    /// The preference that shows it; the trial editor shows those that have none.
    const char* shownKey = nullptr;
    // Counts only while the preference has no stored value.
    bool shownByDefault = false;
};

/// By `Stick`.
constexpr StickRow stickRows[] = {
    {Stick::Camera, "JoystickCamera", "Camera", prefkey::useJoyCamera},
    {Stick::Rudder, "JoystickRudder", "Rudder", prefkey::showJoyRudder, true},
    {Stick::JibPort, "JoystickJibPort", "JibPort", prefkey::showJoyJibPort, true},
    {Stick::JibStar, "JoystickJibStar", "JibStar", prefkey::showJoyJibStar, true},
    {Stick::Sailor, "JoystickSailor", "Sailor", prefkey::showJoySailor, true},
    {Stick::SailorBal, "JoystickSailorBal", "Sailor Balance", prefkey::showJoySailorBal, true},
    {Stick::Eyes, "JoystickEyes", "GoEyes", prefkey::showEyes},
    {Stick::TTCrane, "JoystickTTCrane", "GoTTCrane", prefkey::showTTCrane},
    {Stick::TTObjCrane, "JoystickTTObjCrane", "GoTTObjCrane"},
    {Stick::TTObjRot, "JoystickTTObjRot", "GoTTObjRot"},
    {Stick::TTObjScale, "JoystickTTObjScale", "GoTTObjScale"},
    {Stick::CameraLeft, "JoystickCameraLeft", "GoCameraLeft", prefkey::showCameraLeft},
    {Stick::CameraRight, "JoystickCameraRight", "GoCameraRight", prefkey::showCameraRight},
    {Stick::Centreboard, "JoystickCentreboard", "Centreboard", prefkey::showJoyCB},
    {Stick::Mainsheet, "JoystickMainsheet", "Mainsheet", prefkey::showJoyMainsheet, true},
    {Stick::VangOut, "JoystickVangOut", "Vang Outhaul", prefkey::showJoyVang},
    {Stick::MainHalyard, "JoystickMainHalyard", "Main Halyard", prefkey::showJoyMainHal},
};
// This catches a missing or extra row but not a swapped one. ObjectName indexes the table by enum
// value, so the rows must also stay in the order of the enum.
static_assert(std::size(stickRows) == static_cast<std::size_t>(Stick::Count));

/// While one of these is held, a second finger on the water is no pinch.
constexpr Stick boatSticks[] = {Stick::Mainsheet,   Stick::Rudder,      Stick::Sailor, Stick::SailorBal,
                                Stick::Centreboard, Stick::MainHalyard, Stick::VangOut};

// Calls the given member function only if the handle still points at something, so a stick whose
// target is absent does nothing.
template <class Target>
void Move(const Handle<Target>& target, void (Target::*control)(float, float), Vec2 amount) {
    if (target) ((*target).*control)(amount.x, amount.y);
}

}  // namespace

const char* JoystickManager::ObjectName(Stick stick) {
    return stickRows[static_cast<std::size_t>(stick)].objectName;
}

void JoystickManager::Awake() {
    FindSceneItems();
    if (auto* hub = GetComponent<GameManager>()) hub->ShowTTConstructPanels(false);
}

// Overwrites each slot, with null where the object is not in the scene, so a repeated call leaves
// no handle from an earlier lookup.
void JoystickManager::FindSceneItems() {
    for (const StickRow& row : stickRows) {
        const GameObject* object = GameObject::Find(row.objectName);
        Script(row.stick) = object ? object->GetComponent<SailJoystickScript>() : nullptr;
    }
    timeTrial_ = GetComponent<TimeTrial>();
}

void JoystickManager::OnStartSetup() {
    const auto* hub = GetComponent<GameManager>();
    // Without a hub or a boat both boat handles become null, and the boat and jib sticks then
    // report to nothing.
    const GameObject* boat = hub ? hub->myBoatInstance.Get() : nullptr;
    myBoatCalcs_ = boat ? boat->GetComponent<MyBoatCalcs>() : nullptr;
    setMyJib_ = boat ? boat->GetComponent<SetMyJib>() : nullptr;
    cameraControl_ = GetComponent<CameraControl>();

    for (const StickRow& row : stickRows) {
        if (!Script(row.stick)) {
            Log::Debug("joystick not found: {}", row.logName);
            continue;
        }
        // The camera stick counts as an area and gets the smaller factor: a stick 100 wide has a
        // hit zone 130 wide for the camera and 200 for the others.
        const float factor =
            row.stick == Stick::Camera ? SailJoystickScript::areaZoneFactor : SailJoystickScript::controlZoneFactor;
        // The handler holds a handle rather than a bare pointer, so a report that arrives after
        // this component is gone is dropped.
        Script(row.stick)->Bind(factor, [self = Handle<JoystickManager>(this), stick = row.stick](Vec2 amount) {
            if (self) self->JoystickExecuted(stick, amount);
        });
    }
    // Has to follow the loop, because Bind sets the camera pan's mask that the double tap and the
    // pinch copy.
    AddGestures();
}

void JoystickManager::AddGestures() {
    doubleTap_.tapsRequired = 2;
    doubleTap_.stateUpdated = [this] { DoubleTapGesture_StateUpdated(); };
    pinch_.threshold = 0;
    pinch_.stateUpdated = [this] { Scale_Updated(); };
    // The camera's pan gives way to a pinch, and both gestures listen in the same zone as that
    // pan. Without a camera stick their masks stay as they are.
    if (const auto& camera = Script(Stick::Camera)) {
        camera->PanGesture.yieldsToPinch = true;
        doubleTap_.mask = pinch_.mask = camera->PanGesture.mask;
    }
    engine::Gestures::Add(doubleTap_);
    engine::Gestures::Add(pinch_);
}

void JoystickManager::PrefsUpdated(int /*upAction*/) {
    Log::Debug("joystick updating prefs");
    ShowHideJoysticks();
}

void JoystickManager::ShowHideJoysticks() {
    // A boat sailed without its rudder has no stick for it, whatever the activity shows.
    const auto* hub = GetComponent<GameManager>();
    const bool rudderRemoved = hub && hub->noRudderNow;
    for (const StickRow& row : stickRows) {
        // Sticks without a key keep whatever visibility they have.
        if (!row.shownKey) continue;
        const int stored = Prefs::GetInt(row.shownKey, row.shownByDefault ? 1 : 0);
        // The camera stick needs exactly 1, while the others take any value but 0: a stored 2
        // shows the rudder stick and hides the camera stick.
        const bool shown = row.stick == Stick::Camera ? stored == 1 : stored != 0;
        SetActive(Script(row.stick), shown && !(row.stick == Stick::Rudder && rudderRemoved));
    }
}

// Sets the stick directly, without looking at the preference or the hub's rudder flag. The next
// ShowHideJoysticks decides anew from those two and may undo it.
void JoystickManager::ShowRudder(bool showRudderControl) {
    SetActive(Script(Stick::Rudder), showRudderControl);
}

void JoystickManager::JoystickExecuted(Stick stick, Vec2 amount) {
    switch (stick) {
        case Stick::Camera: return Move(cameraControl_, &CameraControl::CameraJoystickMoved, amount);
        case Stick::Eyes: return Move(cameraControl_, &CameraControl::EyesJoystickMoved, amount);
        case Stick::CameraLeft: return Move(cameraControl_, &CameraControl::CameraLeftJoystickMoved, amount);
        case Stick::CameraRight: return Move(cameraControl_, &CameraControl::CameraRightJoystickMoved, amount);
        case Stick::Rudder: return Move(myBoatCalcs_, &MyBoatCalcs::RudderJoystickMoved, amount);
        case Stick::Sailor: return Move(myBoatCalcs_, &MyBoatCalcs::SailorJoystickMoved, amount);
        // Shares the sailor's control but passes on the sideways part only: (0.4, 0.7) arrives as
        // (0.4, 0).
        case Stick::SailorBal: return Move(myBoatCalcs_, &MyBoatCalcs::SailorJoystickMoved, {amount.x, 0});
        case Stick::Centreboard: return Move(myBoatCalcs_, &MyBoatCalcs::CentreboardJoystickMoved, amount);
        case Stick::Mainsheet: return Move(myBoatCalcs_, &MyBoatCalcs::MainsheetJoystickMoved, amount);
        case Stick::VangOut: return Move(myBoatCalcs_, &MyBoatCalcs::VangOutJoystickMoved, amount);
        case Stick::MainHalyard: return Move(myBoatCalcs_, &MyBoatCalcs::MainHalJoystickMoved, amount);
        case Stick::JibPort: return Move(setMyJib_, &SetMyJib::JibPortJoystickMoved, amount);
        case Stick::JibStar: return Move(setMyJib_, &SetMyJib::JibStarJoystickMoved, amount);
        case Stick::TTCrane: return Move(timeTrial_, &TimeTrial::TTCraneJoystickMoved, amount);
        case Stick::TTObjCrane: return Move(timeTrial_, &TimeTrial::TTObjCraneJoystickMoved, amount);
        case Stick::TTObjRot: return Move(timeTrial_, &TimeTrial::TTObjRotJoystickMoved, amount);
        case Stick::TTObjScale: return Move(timeTrial_, &TimeTrial::TTObjScaleJoystickMoved, amount);
        // Marks the end of the enum and has no row, so no handler carries it.
        case Stick::Count: return;
    }
}

void JoystickManager::DoubleTapGesture_StateUpdated() {
    // The gesture calls this at its other state changes too; only the end counts, so one double
    // tap moves the camera on by one position.
    if (doubleTap_.State() != engine::GestureState::Ended || !cameraControl_) return;
    cameraControl_->CycleCameraPosition();
    auto* drills = GetComponent<StepControls>();
    // The drill hears of the double tap only while one of its three double tap steps is showing,
    // and after the camera has moved.
    if (drills && (IsActive(drills->goStepDoubleTap) || IsActive(drills->goStepDoubleTap2) ||
                   IsActive(drills->goStepDoubleTap3))) {
        drills->HelpControlDoubleTaped();
    }
}

// Zooms the camera by the pinch's multiplier at each update, unless a boat stick is held. The jib
// sticks are not on that list, so holding one does not stop the zoom.
void JoystickManager::Scale_Updated() {
    const auto held = [this](Stick stick) { return Script(stick) && Script(stick)->Executing; };
    if (std::any_of(std::begin(boatSticks), std::end(boatSticks), held)) return;
    if (pinch_.State() == engine::GestureState::Executing && cameraControl_) {
        cameraControl_->CameraScale(pinch_.ScaleMultiplier());
    }
}

}  // namespace Kestrane::sail

// Following the target: where the camera stands, and how it eases back.

#include "game/camera/CameraControl.h"

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "game/PrefKeys.h"
#include "game/boat/BoatManager.h"
#include "game/camera/CameraFraming.h"
#include "game/hub/GameManager.h"
#include "sailing/boat/MyBoatCalcs.h"
#include "timetrial/TimeTrial.h"

namespace Kestrane::sail {
namespace {

// Keeps the main camera on its target. Each frame Update eases the mount's angles, then LateUpdate
// has Apply add them to the target's heading, pose the hidden mount and copy that pose to the
// camera. SetCameraTarget decides what is followed, and the course fly-over takes the target over
// for a while before handing it back to the own boat. Most steps wait for BoatValidInstance, as
// they use the own boat without further checks.
constexpr float slewRate = 0.3f;                  // per second, of the swipe and the windward bias
constexpr float angleMountTurningMultipler = 12;  // degrees of lead per degree turned in a step
constexpr float angleMountTurningSlew = 2;        // per second

constexpr Vec3 targetOnBoat{0, 1.3f, 0};
constexpr Vec3 targetOnShip{0, 12, -32};

constexpr float flyOverSeconds = 10;
constexpr float flyOverDistance = -180;
constexpr float flyOverHeight = 30;
constexpr int presetAfterFlyOver = 3;

/// By the entries of the target chooser.
constexpr int chooserTargets[] = {cameraTarget::ownBoat, 1, 2, 3, cameraTarget::drone};

// Moves a share of the remaining way, then wraps the result into (-180, 180]. At 0.02 s a frame
// and a rate of 0.3 the share is 0.006, so a swipe of 100 degrees becomes 99.4: fast at first,
// slower near the end.
float Eased(float angle, float target, float share) {
    return engine::DeltaAngle(0, Lerp(angle, target, share));
}

// Null for an empty handle or a boat without that child, which Apply treats as having nothing to
// follow.
GameObject* TargetOn(const ObjectHandle& boat) {
    return boat ? boat->FindChild("camTarget") : nullptr;
}

}  // namespace

void CameraControl::Awake() {
    hub_ = GetComponent<GameManager>();
}

void CameraControl::Start() {
    if (!Prefs::HasKey(prefkey::camViewport)) Prefs::SetInt(prefkey::camViewport, insetView::high);
    ResetVars();
    cameraViewport = Prefs::GetInt(prefkey::camViewport, insetView::high);
    if (auto* button = goViewport ? goViewport->GetComponent<ui::Button>() : nullptr) {
        button->onClick.Add(BIND(this, ViewportNext));
    }
}

void CameraControl::Update() {
    // Also stops the fly-over's clock while the boat is being rebuilt.
    if (!BoatValidInstance()) return;
    if (watchPath) {
        tWatchPath_ -= Time::Delta();
        if (tWatchPath_ < 0) FinishPathCamera();
    }
    EaseAngles(Time::Delta());
}

void CameraControl::LateUpdate() {
    // Finds the main camera again if its handle has become empty since following began.
    if (isFollowing && !cameraTransform_) OnStartFollowing();
    if (isFollowing) Apply();
    PlaceInsetCameras();
}

BoatManager* CameraControl::OwnBoat() const {
    return hub_ && hub_->myBoatInstance ? hub_->myBoatInstance->GetComponent<BoatManager>() : nullptr;
}

MyBoatCalcs* CameraControl::OwnBoatCalcs() const {
    return hub_ ? hub_->MyBoat() : nullptr;
}

GameObject* CameraControl::OwnBoatTarget() const {
    return hub_ ? TargetOn(hub_->myBoatInstance) : nullptr;
}

bool CameraControl::BoatValidInstance() const {
    const BoatManager* boat = OwnBoat();
    return boat && !boat->loadingNewBoatType && hub_->myBoatInitialised;
}

bool CameraControl::TestNullReferenceOK(const ObjectHandle& goParent, std::string_view findString) {
    return goParent && goParent->FindChild(findString);
}

// An unclear side gives 0, which makes the bias ease back to straight behind.
float CameraControl::WindwardSign() const {
    const MyBoatCalcs* boat = OwnBoatCalcs();
    if (!boat || boat->windwardSide == WindwardSide::WindwardUnClear) return 0;
    return boat->windwardSide == WindwardSide::PortSide ? 1 : -1;
}

void CameraControl::EaseAngles(float seconds) {
    const bool onOwnBoat = intCamTargetNumber == cameraTarget::ownBoat;
    // With automatic slewing off the timer is held at 1, so the swipe and the bias stay put;
    // switched on, it needs a second to run out. The lower limit makes it land on exactly 0, which
    // the next test relies on.
    MilliDelaySlew = hub_->autoCameraSlew ? std::max(MilliDelaySlew - seconds, 0.0f) : 1;
    if (MilliDelaySlew == 0) {
        const float windward = onOwnBoat ? WindwardSign() * OwnBoat()->camWindwardAngle : 0;
        angleMountSwipe = Eased(angleMountSwipe, 0, slewRate * seconds);
        angleMountWindwardCurrent = Eased(angleMountWindwardCurrent, windward, slewRate * seconds);
    }
    if (onOwnBoat) {
        // A turn of 0.5 degrees in a step asks for a lead of -6. This does not wait for the timer,
        // and with another target the last lead is kept.
        const float lead = -angleMountTurningMultipler * OwnBoatCalcs()->yawAngleChTime;
        angleMountTurning = Eased(angleMountTurning, lead, angleMountTurningSlew * seconds);
    }
}

void CameraControl::Apply() {
    if (!BoatValidInstance() || !cameraTransform_ || !tempMount) return;
    if (!camTarget) {
        // A recorded boat has left with its trial.
        intCamTargetNumber = cameraTarget::ownBoat;
        camTarget = OwnBoatTarget();
        if (!camTarget) return;
    }

    float yaw = camTarget->Euler().y;
    // The fly-over writes its distance and height into the mount itself, so they outlast it until
    // a preset or a reset replaces them. The player's angles are left out of its heading.
    if (watchPath) {
        distanceMount = flyOverDistance;
        heightMount = flyOverHeight;
    } else {
        yaw += angleMountSwipe + angleMountWindwardCurrent + angleMountTurning;
    }
    const Vec3 target = camTarget->Position();
    // The offset is turned with the heading: a boat on 40 degrees with a swipe of 90 is seen as if
    // from behind a boat on 130. A distance of -7 puts the mount 7 units back along that line.
    tempMount->SetPosition(target + engine::FromYaw(yaw) * Vec3(0, heightMount, distanceMount));
    tempMount->LookAt(target);

    Quat look = tempMount->Rotation();
    // The eyes' turn lapses with their stick, so that the next boat is not left out of view.
    if ((eyesAround != 0 || eyesUp != 0) && Prefs::GetInt(prefkey::showEyes) != 0) {
        // The sideways turn is applied on the left, about the world's vertical, and the tilt on
        // the right, about the camera's own axis. Swapped, looking around would tip the horizon.
        look = engine::FromYaw(eyesAround) * look * engine::FromEuler({eyesUp, 0, 0});
    }
    cameraTransform_->SetPosition(tempMount->Position());
    cameraTransform_->SetRotation(look);
    FramePicture();
}

void CameraControl::FramePicture() {
    auto* camera = cameraTransform_->GetComponent<engine::Camera>();
    if (!camera) return;
    // Recorded boats are of the own boat's type.
    const bool onBoat = !watchPath && intCamTargetNumber != cameraTarget::drone && camTarget->Parent();
    // Looked up when the handle is empty, as the framing sits on the on-board model that a rebuild
    // replaces.
    if (!framing_) framing_ = OwnBoat()->Object().GetComponentInChildren<CameraFraming>();
    const Vec3 mount = tempMount->Position();
    // Frame reads the target's parent, hence the test for one above.
    const CameraFraming::Shot shot = onBoat && framing_ ? framing_->Frame(mount, *camTarget)
                                                        : CameraFraming::FrameHorizon(mount, camTarget->Position());
    camera->eyeOffset = shot.eyeOffset;
    camera->tilt = shot.tilt;
}

// Without a valid boat nothing changes, not even isFollowing. The camera must be found before Cut,
// since Apply gives up without it.
void CameraControl::OnStartFollowing() {
    if (!BoatValidInstance()) return;
    cameraTransform_ = GameObject::Find("Main Camera");
    isFollowing = true;
    ReadPartPrefs();
    Cut();
}

void CameraControl::SetCameraTarget() {
    startPosTarget_ = targetOnBoat;
    startRotTarget_ = {};
    const int number = intCamTargetNumber;
    const auto* trial = GetComponent<TimeTrial>();
    if (number == cameraTarget::ownBoat) {
        camTarget = OwnBoatTarget();
    } else if (number >= cameraTarget::firstRecordedBoat && number <= cameraTarget::lastRecordedBoat && trial) {
        // Recorded boats count from 1 and the array from 0, so target 2 is otherBoats[1].
        camTarget = TargetOn(trial->otherBoats[static_cast<std::size_t>(number - 1)].object);
    } else if (const GameObject* own = OwnBoatTarget(); own && number == cameraTarget::drone) {
        camTarget = GameObject::Find("camTargetDrone");
        // The drone starts where the own boat's target is at this moment, and does not travel with
        // the boat afterwards.
        startPosTarget_ = own->Position();
        startRotTarget_ = own->Euler();
    }
    // The drone's place is in the world, and already that of the ship's bridge.
    if (hub_ && hub_->boatType == BoatType::Ship && number != cameraTarget::drone) startPosTarget_ = targetOnShip;

    PutTargetAtStart();
    if (followOnStart) OnStartFollowing();
}

void CameraControl::PutTargetAtStart() {
    if (!camTarget) return;
    camTarget->SetLocalPosition(startPosTarget_);
    camTarget->SetLocalEuler(startRotTarget_);
}

void CameraControl::NewCameraTarget() {
    // Comes before the choice is read, because it sets the target number back to the own boat.
    ResetVars();
    if (!targetDropdown) return;
    if (!hub_ || hub_->mode != Activity::TimeTrial) targetDropdown->SetValueWithoutNotify(0);
    // Entry 4 gives the drone's number, 9. A negative value turns into a huge one here and so ends
    // up at the own boat.
    const auto entry = static_cast<std::size_t>(targetDropdown->Value());
    intCamTargetNumber = entry < std::size(chooserTargets) ? chooserTargets[entry] : cameraTarget::ownBoat;
    SetCameraTarget();
}

void CameraControl::ResetVars() {
    static_cast<CameraMount&>(*this) = {};
    // The first test matters when there is no target and no boat: two nulls would otherwise count
    // as a match and SetCameraTarget would be skipped.
    const bool wasOnOwnBoat = camTarget && camTarget.Get() == OwnBoatTarget();
    intCamTargetNumber = cameraTarget::ownBoat;
    // An own-boat target just returns to its start, undoing any shift by the sailor. Another
    // target is exchanged for the own boat's, except during the fly-over, which keeps its own.
    if (wasOnOwnBoat) {
        PutTargetAtStart();
    } else if (!watchPath) {
        SetCameraTarget();
    }
}

void CameraControl::ResetPositions() {
    if (MyBoatCalcs* boat = OwnBoatCalcs()) boat->ResetSailorPosition();
    ResetVars();
    if (targetDropdown) targetDropdown->SetValueWithoutNotify(0);
    Log::Debug("++++++++ ResetPositions()");
}

// Shifts the own boat's target even while the camera follows something else. PutTargetAtStart
// overwrites the shift once that target is chosen again.
void CameraControl::MoveCameraWithSailor(float mySailorAcross, float mySailorHeight, float mySailorForeAft) {
    if (GameObject* target = OwnBoatTarget())
        target->SetLocalPosition({mySailorAcross, mySailorHeight, mySailorForeAft});
}

void CameraControl::StartPathCamera() {
    // If no such object is found, Apply falls back to the own boat's target.
    camTarget = GameObject::Find("pathTarget");
    watchPath = true;
    tWatchPath_ = flyOverSeconds;
    if (MyBoatCalcs* boat = OwnBoatCalcs()) boat->relocateCount = 0;
}

void CameraControl::FinishPathCamera() {
    // First, or placing the camera would put the fly-over's height and distance back over the preset's.
    watchPath = false;
    intCamTargetNumber = cameraTarget::ownBoat;
    SetCameraTarget();
    SetCameraPosition(presetAfterFlyOver);
    // The boat is moved before OnStartFollowing, which places the camera immediately.
    if (MyBoatCalcs* boat = OwnBoatCalcs()) boat->RelocateToStartArea();
    OnStartFollowing();
    if (hub_) hub_->ShowRacePath(false);
}

}  // namespace Kestrane::sail

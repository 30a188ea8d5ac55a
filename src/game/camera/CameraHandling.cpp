// What the player does to the camera: presets, dragging, pinching and the further sticks.

#include "game/PrefKeys.h"
#include "game/boat/BoatManager.h"
#include "game/camera/CameraControl.h"
#include "game/hub/AudioManager.h"
#include "game/hub/GameManager.h"
#include "game/training/HelpIcons.h"
#include "game/training/StepControls.h"
#include "game/training/StepLearner.h"
#include "sailing/boat/MyBoatCalcs.h"

namespace Kestrane::sail {
namespace {

// Seconds before the swipe and the windward bias ease.
constexpr float milliDelaySlewStart = 3;
// Two minutes, so that a view chosen on purpose is not pulled away after the usual three seconds.
constexpr float longSlewDelay = 120;

// Applies to dragging, in height and swipe, but not to pinching or the drone's sticks.
constexpr float sensitivityCameraFudge = 1.5f;
constexpr float dragHeightRate = 0.1f;
// A boat's camHeightMin can raise this floor.
constexpr float lowestHeight = -0.8f;
constexpr float greatestHeight = 350;
constexpr float distancePerHeight = 1.25f;
constexpr float droneSpeed = 0.3f;
constexpr float droneTurnRate = 0.5f;

constexpr int noHelpScreen = 999;
constexpr int cameraHelpScreen = 100;
constexpr int helpScreenAfterCamera = 101;
constexpr int lookAroundStep = 20;

struct Preset {
    float height;
    /// Unset: the distance that goes with the height.
    std::optional<float> distance{};
    /// Degrees round the target with the wind on the port side; mirrored on the starboard side.
    float windwardBias = 0;
    // Asks the boat to put its sailor back in place when the preset is chosen.
    bool centresSailor = false;
};
// The index is the preset's number. Negative distances are behind the target, so presets 0 and 7
// stand on its far side before their bias is added.
constexpr Preset presets[] = {
    {.height = -0.5f, .distance = 1, .windwardBias = -90},
    {.height = 0.8f},
    {.height = 2.5f},
    {.height = 5},
    {.height = 8},
    {.height = 20},
    {.height = 2.5f},
    {.height = 12, .distance = 18, .windwardBias = 100},
    {.height = 1.5f, .distance = -4},
    {.height = 1.5f, .centresSailor = true},
    {.height = 12, .centresSailor = true},
};
constexpr int onBoardPreset = 0;
constexpr int lowPreset = 1;
constexpr int standardPreset = 2;
constexpr int lastCycledPreset = 4;

struct StartSpot {
    BoatType type;
    int preset;
};
// A type without a row, such as Helicopter, leaves the camera as it is in CameraStartSpot.
constexpr StartSpot startSpots[] = {
    {BoatType::Person, 0},     {BoatType::Dinghy, 2},      {BoatType::Rib, 2},
    {BoatType::YachtWheel, 6}, {BoatType::YachtTiller, 6}, {BoatType::SuperYacht, 8},
    {BoatType::Catamaran, 9},  {BoatType::Ship, 10},       {BoatType::YachtForces, 7},
};

/// A stored sensitivity that is out of all reason would stop the camera or throw it away.
float ReadSensitivity(const char* key) {
    return Clamp(Prefs::GetFloat(key, 1), 0.1f, 10);
}

}  // namespace

void CameraControl::SetCameraPosition(int cameraPosition) {
    if (!BoatValidInstance()) return;
    Log::Debug(" ^^^^^^^^^^^^^^^ cameraPosition: {}", cameraPosition);
    // Also returns the target to its start. With followOnStart set this places the camera on the
    // old mount values; those set below show at the next Apply.
    SetCameraTarget();

    // An unknown number takes the low preset's values, yet is remembered unchanged in
    // lastCameraPosition.
    const bool known = cameraPosition >= 0 && cameraPosition < std::ssize(presets);
    const Preset& preset = presets[known ? cameraPosition : lowPreset];
    // The distance below follows from the raised height: preset 1 with a camHeightMin of 1.5 and a
    // camBaseDistance of 1 stands at 1.5 and -2.875.
    heightMount = std::max(preset.height, OwnBoat()->camHeightMin);
    distanceMount = preset.distance.value_or(SetDistanceOnHeight(heightMount));
    // The on-board view alone keeps the direction the player has swiped to.
    if (cameraPosition != onBoardPreset) angleMountSwipe = 0;
    // Set at once, not eased: preset 7 gives 100 with the wind to port, -100 to starboard and 0 if
    // the side is unclear.
    angleMountWindwardCurrent = preset.windwardBias * WindwardSign();
    // Once the delay is over, EaseAngles draws the bias towards the boat's own camWindwardAngle,
    // so a preset with a bias gets the long one.
    MilliDelaySlew = preset.windwardBias != 0 ? longSlewDelay : milliDelaySlewStart;
    if (preset.centresSailor) OwnBoatCalcs()->ResetSailorPosition();

    lastCameraPosition = cameraPosition;
    RewardPresetOnHelpScreen();
}

void CameraControl::CameraStartSpot() {
    for (const StartSpot& spot : startSpots) {
        if (hub_ && hub_->boatType == spot.type) SetCameraPosition(spot.preset);
    }
}

void CameraControl::CycleCameraPosition() {
    // Goes 1, 2, 3, 4 and back to 1. From the on-board view it moves to 1, as it does from the
    // presets above 4.
    SetCameraPosition(lastCameraPosition < lastCycledPreset ? lastCameraPosition + 1 : lowPreset);
    if (hub_) {
        hub_->UpdateLeftText(
            "<#F80E09><size=+4><b>Tip: </b></size></color> <#000000>Also drag up or sideways\n"
            " from roughly near centre of screen</color>",
            true, true, false);
    }
    RewardPresetOnHelpScreen();
}

void CameraControl::RewardPresetOnHelpScreen() const {
    if (helpStep_ == cameraHelpScreen && initLoaded) PlaySound("SuccessSmall");
}

// Computes the distance without storing it: a height of 2.5 with a camBaseDistance of 3 gives
// -6.125. Zero means there is no valid boat.
float CameraControl::SetDistanceOnHeight(float height) const {
    return BoatValidInstance() ? -(distancePerHeight * height + OwnBoat()->camBaseDistance) : 0;
}

void CameraControl::CameraScale(float scaleHeight) {
    SetCameraHeightDistance(scaleHeight, true);
}

// A pinch multiplies the height and a stick adds to it. At sensitivity 2 a pinch of 1.1 takes
// height 10 to 12.1; at sensitivity 1 a stick amount of 2 adds 0.3. The distance is then derived
// afresh, so a preset's own distance is lost.
void CameraControl::SetCameraHeightDistance(float moveAmount, bool scaleMode) {
    if (!BoatValidInstance()) return;
    // The sensitivity scales how far a pinch's factor lies from 1: a pinch that stands still moves nothing.
    const float height = scaleMode ? heightMount * std::pow(moveAmount, Sensitivity())
                                   : heightMount + moveAmount * dragHeightRate * Sensitivity() * sensitivityCameraFudge;
    heightMount = Clamp(height, std::max(lowestHeight, OwnBoat()->camHeightMin), greatestHeight);
    distanceMount = SetDistanceOnHeight(heightMount);
    // A view from above the own boat's target eases back soon; a low one, or one of another
    // target, is held. Each call restarts the wait.
    const bool easesSoon = heightMount > 0 && intCamTargetNumber == cameraTarget::ownBoat;
    MilliDelaySlew = easesSoon ? milliDelaySlewStart : longSlewDelay;
}

void CameraControl::CameraJoystickMoved(float moveX, float moveY) {
    if (!BoatValidInstance()) return;
    // On first-person boats a drag only turns the view: height, distance and the easing delay stay
    // untouched.
    if (OwnBoat()->camFirstPerson) return Swipe(moveX);
    // The drone is flown with the left and right camera sticks instead.
    if (intCamTargetNumber == cameraTarget::drone) return;

    SetCameraHeightDistance(moveY, false);
    Swipe(moveX);
    if (auto* icons = GetComponent<HelpIcons>()) icons->StartTimer(HelpIcons::HelpIcon::CameraMiddle);
    if (helpStep_ == cameraHelpScreen) PlaySound("SuccessSmall");
    // Comes after Swipe, as the lesson is judged by the new angle.
    TellTrainingOfDrag();
}

void CameraControl::Swipe(float moveX) {
    // Wrapped so that swiping on and on stays in range: 175 plus a move of 10 at sensitivity 1
    // makes 190, stored as -170.
    angleMountSwipe = engine::DeltaAngle(0, angleMountSwipe + moveX * Sensitivity() * sensitivityCameraFudge);
}

void CameraControl::TellTrainingOfDrag() {
    constexpr float leewardFrom = 60;
    constexpr float leewardTo = 100;
    // With the wind to port, a swipe of -80 counts as 80 to leeward and passes. An unclear
    // windward side gives 0, which cannot pass.
    const float toLeeward = -WindwardSign() * angleMountSwipe;
    auto* lessons = GetComponent<StepLearner>();
    if (lessons && lessons->intStepLearn == lookAroundStep && toLeeward > leewardFrom && toLeeward < leewardTo) {
        lessons->StepLearnSuccess();
    }

    auto* drills = GetComponent<StepControls>();
    if (drills && IsActive(drills->goStepCameraDrag)) {
        // Hiding the prompt keeps further drags from reporting success again until it is shown
        // anew.
        SetActive(drills->goStepCameraDrag, false);
        drills->HelpControlSuccess();
    }
}

// Takes the moves as degrees, without the sensitivity. Pushing up lowers eyesUp, which counts
// downwards and stops at straight up or down; eyesAround may grow past a full turn.
void CameraControl::EyesJoystickMoved(float moveX, float moveY) {
    eyesAround += moveX;
    eyesUp = Clamp(eyesUp - moveY, -90, 90);
}

void CameraControl::CameraLeftJoystickMoved(float moveX, float moveY) {
    if (!camTarget) return;
    camTarget->Translate({0, moveY * Sensitivity() * droneSpeed, 0});
    // Turns about the world's vertical, 5 degrees for a move of 10 at sensitivity 1. Apply reads
    // the target's heading, so the camera swings round with it.
    camTarget->SetRotation(engine::FromYaw(moveX * Sensitivity() * droneTurnRate) * camTarget->Rotation());
}

void CameraControl::CameraRightJoystickMoved(float moveX, float moveY) {
    if (camTarget) camTarget->Translate(Vec3(moveX, 0, moveY) * Sensitivity() * droneSpeed);
}

void CameraControl::ReadPartPrefs() {
    // The default matches neither help screen, so without a stored step no sound is played and no
    // preset is forced.
    helpStep_ = Prefs::GetInt(prefkey::helpStep, noHelpScreen);
    sensitivityMaster_ = ReadSensitivity(prefkey::sensitivity);
    sensitivityCamera_ = ReadSensitivity(prefkey::sensitivityCamera);
}

void CameraControl::PrefsUpdated(int /*upAction*/) {
    // Read first, so that the test below sees the new help step.
    ReadPartPrefs();
    if (helpStep_ == helpScreenAfterCamera) SetCameraPosition(standardPreset);
}

}  // namespace Kestrane::sail

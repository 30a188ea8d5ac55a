#pragma once

#include <string_view>

#include "game/Prelude.h"

namespace Kestrane::sail {

class BoatManager;
class CameraFraming;
class GameManager;
class MyBoatCalcs;

/// What the camera can follow: the values of `CameraControl::intCamTargetNumber`.
namespace cameraTarget {
constexpr int ownBoat = 0;
constexpr int firstRecordedBoat = 1;
constexpr int lastRecordedBoat = 3;
constexpr int drone = 9;
}  // namespace cameraTarget

/// The inset views: the values of `CameraControl::cameraViewport`.
namespace insetView {
constexpr int none = 0;
constexpr int upwind = 1;
constexpr int high = 2;
/// The high view as an activity's own choice, which is never stored.
constexpr int highUnstored = 3;
}  // namespace insetView

/// Where the camera stands, seen from its target. Angles are degrees clockwise around the target, in (-180, 180].
struct CameraMount {
    /// The player's own swipe.
    float angleMountSwipe = 0;
    /// A bias towards the windward side, which eases in.
    float angleMountWindwardCurrent = 0;
    /// A lead into the boat's turn.
    float angleMountTurning = 0;
    /// Negative is behind the target.
    float distanceMount = -7;
    float heightMount = 2;
    /// Seconds until the swipe and the windward bias start to ease.
    float MilliDelaySlew = 0;
    /// The first-person look: degrees down, and to the right.
    float eyesUp = 0;
    float eyesAround = 0;
};

/// The camera rig on "ScriptsGame": presets, dragging and pinching, easing, other targets, the course fly-over and the
/// inset view.
class CameraControl : public Component, public CameraMount {
public:
    ObjectHandle camTarget;
    /// Hidden; the main camera copies its pose.
    ObjectHandle tempMount;
    Handle<ui::Dropdown> targetDropdown;
    ObjectHandle goViewPortBorder;
    /// The inset view's button.
    ObjectHandle goViewport;
    ObjectHandle goCameraLookingUpwind;
    ObjectHandle goCameraUpHigh;
    bool followOnStart = false;
    /// Lets the camera's help screen reward a change of preset.
    bool initLoaded = false;

    int intCamTargetNumber = cameraTarget::ownBoat;
    int lastCameraPosition = 0;
    int cameraViewport = insetView::high;
    bool isFollowing = false;
    /// The course fly-over is running.
    bool watchPath = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    /// Presets 0 to 10.
    void SetCameraPosition(int cameraPosition);
    /// The preset of the chosen boat type.
    void CameraStartSpot();
    void CycleCameraPosition();
    float SetDistanceOnHeight(float height) const;

    void SetCameraTarget();
    /// The target chooser changed.
    void NewCameraTarget();
    void OnStartFollowing();
    /// Places the camera once.
    void Apply();
    /// Jumps to the target now, without waiting for the end of the frame.
    void Cut() { Apply(); }
    void ResetVars();
    void ResetPositions();

    void CameraJoystickMoved(float moveX, float moveY);
    void CameraScale(float scaleHeight);
    /// `moveAmount` is a pinch's factor in `scaleMode`, else a stick's amount.
    void SetCameraHeightDistance(float moveAmount, bool scaleMode);
    void EyesJoystickMoved(float moveX, float moveY);
    void CameraLeftJoystickMoved(float moveX, float moveY);
    void CameraRightJoystickMoved(float moveX, float moveY);
    void MoveCameraWithSailor(float mySailorAcross, float mySailorHeight, float mySailorForeAft);

    void StartPathCamera();
    void FinishPathCamera();

    void ShowViewportCamera(bool showCam);
    void ChangeViewportCamera(int cameraSelect, bool updatePrefs);
    void ViewportNext();
    /// Aims the upwind inset into the wind, while it is the view chosen.
    void UpdateCameraView();

    void ReadPartPrefs();
    void PrefsUpdated(int upAction);

    /// The own boat exists, is not being rebuilt, and the hub has marked it initialised.
    bool BoatValidInstance() const;
    /// Whether the object exists and has a child of that name.
    static bool TestNullReferenceOK(const ObjectHandle& goParent, std::string_view findString);

private:
    BoatManager* OwnBoat() const;
    MyBoatCalcs* OwnBoatCalcs() const;
    GameObject* OwnBoatTarget() const;
    /// +1 with the wind on the port side, -1 on the starboard side, else 0.
    float WindwardSign() const;
    float Sensitivity() const { return sensitivityMaster_ * sensitivityCamera_; }
    void FramePicture();
    void PutTargetAtStart();
    void EaseAngles(float seconds);
    void Swipe(float moveX);
    void TellTrainingOfDrag();
    void RewardPresetOnHelpScreen() const;
    void PlaceInsetCameras();

    Handle<GameManager> hub_;
    Handle<CameraFraming> framing_;
    ObjectHandle cameraTransform_;
    Vec3 startPosTarget_{};
    Vec3 startRotTarget_{};
    float tWatchPath_ = 0;
    float sensitivityMaster_ = 1;
    float sensitivityCamera_ = 1;
    int helpStep_ = 999;
};

}  // namespace Kestrane::sail

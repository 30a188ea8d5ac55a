#pragma once

#include <array>

#include "engine/input/Gestures.h"
#include "game/Prelude.h"

namespace Kestrane::sail {

class CameraControl;
class MyBoatCalcs;
class SailJoystickScript;
class SetMyJib;
class TimeTrial;

enum class Stick {
    Camera,
    Rudder,
    JibPort,
    JibStar,
    Sailor,
    SailorBal,
    Eyes,
    TTCrane,
    TTObjCrane,
    TTObjRot,
    TTObjScale,
    CameraLeft,
    CameraRight,
    Centreboard,
    Mainsheet,
    VangOut,
    MainHalyard,
    Count,
};

/// Binds the on-screen sticks to what they move, shows and hides them from the stored preferences, and listens for
/// the camera's double tap and pinch. Lives on "ScriptsGame".
class JoystickManager : public Component {
public:
    void Awake() override;

    void FindSceneItems();
    /// Binds the sticks to the own boat. Called after every build of it.
    void OnStartSetup();
    void PrefsUpdated(int upAction);
    void ShowHideJoysticks();
    void ShowRudder(bool showRudderControl);

    /// The scene object's name: "JoystickRudder".
    static const char* ObjectName(Stick stick);

private:
    void AddGestures();
    void JoystickExecuted(Stick stick, Vec2 amount);
    void DoubleTapGesture_StateUpdated();
    void Scale_Updated();
    Handle<SailJoystickScript>& Script(Stick stick) { return sticks_[static_cast<std::size_t>(stick)]; }

    std::array<Handle<SailJoystickScript>, static_cast<std::size_t>(Stick::Count)> sticks_;
    Handle<MyBoatCalcs> myBoatCalcs_;
    Handle<SetMyJib> setMyJib_;
    Handle<CameraControl> cameraControl_;
    Handle<TimeTrial> timeTrial_;

    engine::TapGesture doubleTap_;
    engine::PinchGesture pinch_;
};

}  // namespace Kestrane::sail

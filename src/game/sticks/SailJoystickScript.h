#pragma once

#include <functional>
#include <optional>

#include "engine/input/Gestures.h"
#include "engine/ui/Handler.h"
#include "engine/ui/Picture.h"
#include "game/Prelude.h"

namespace Kestrane::sail {

enum class JoystickStartModeSail {
    MustStartInside,
    MoveToPanStart,
    PanInsideOrPanMovesInside,
    /// The pan starts in `RectStartBox`, and where it starts is zero.
    StartInsideZeroReturnStart,
};

/// An on-screen stick. While a finger holds it, it reports an amount of length 0 to 1 sixty times a second.
/// Nothing is reported on release: the controls keep their last value.
class SailJoystickScript : public Component {
public:
    /// Hit zones as multiples of the stick, before their own scale: of a control, and of a stick that covers an area.
    static constexpr float controlZoneFactor = 2;
    static constexpr float areaZoneFactor = 1.3f;

    Handle<ui::Image> JoystickImage;
    ui::PictureRef JoystickSpriteIdle, JoystickSpriteActive;
    Handle<ui::Image> JoystickBackground;
    ui::PictureRef JoystickBackgroundSpriteIdle, JoystickBackgroundSpriteActive;
    bool DisplayActiveBackground = false;

    /// The stick jumps under the finger when a pan starts, and goes home when it ends.
    bool TouchIsZero = true;
    /// Shares of the radius: below x the amount is zero, above y it is full.
    Vec2 DeadZones{0.1f, 0.9f};
    /// Shapes the amount between the dead zones.
    Curve InputCurve{{0, 0}, {1, 1}};
    bool EightAxisMode = false;
    float MaxRangeRadiusMultiplier = 1;
    /// The share of its overshoot by which the stick follows a finger that is past the radius, at each report.
    float FollowSpeed = 0;
    JoystickStartModeSail StartMode = JoystickStartModeSail::MoveToPanStart;
    Handle<ui::Rect> RectStartBox;
    Handle<ui::Rect> RestrictJoystickPositionTo;
    bool ReturnToHomePosition = false;

    /// Listeners of the scene, and the manager's handler.
    ui::Event<Vec2> JoystickCallback;
    std::function<void(Vec2)> JoystickExecuted;

    Vec2 CurrentAmount{};
    bool Executing = false;
    engine::PanGesture PanGesture;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Sizes the child "HitZoneMask" to `factor` times the stick, keeps the pan to it, and sets the handler.
    void Bind(float factor, std::function<void(Vec2)> handler);
    /// The child "HitZoneMask"; null when there is none.
    ui::Rect* HitZone() const;
    /// Ends a pan at once.
    void Reset();

    Vec2 ComputeJoystickPowerCircle(Vec2 offset, Vec2 offsetNormalized, float extent) const;
    Vec2 UpdateForEightAxisMode(Vec2 amount, float maxOffset) const;

private:
    ui::Rect& OwnRect() const;
    void PanGestureUpdated();
    bool StartJoystick();
    bool MayStartAt(Vec2 point) const;
    void FollowFinger();
    void ExecuteCallback(Vec2 amount);
    void SetActiveState();
    void SetIdleState();
    void ShowPictures();

    std::optional<Vec3> home_;
};

}  // namespace Kestrane::sail

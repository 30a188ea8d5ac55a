#include "game/camera/CameraFraming.h"

#include "sailing/funcAngVec.h"

namespace Kestrane::sail {
namespace {

// Degrees from the middle of the picture. The top bar covers the rest of the sky.
constexpr float clearAbove = 26;
constexpr float clearBelow = 30;
constexpr float horizonAbove = 13;

/// A camera that looks down more steeply than this brings back is meant as a view from above.
constexpr float greatestHorizonTilt = 16;
constexpr float risePerStepBack = 0.25f;
/// A mount this far below its target is a view from on board, which is left as it is.
constexpr float onBoardHeight = -0.5f;

Vec3 Ahead(Vec3 mount, Vec3 target) {
    return engine::FromYaw(funcAngVec::DirectionOf(target - mount)) * engine::axisForward;
}

/// Degrees below the horizon, up and down the picture.
float Depression(Vec3 eye, Vec3 ahead, Vec3 point) {
    return std::atan2(eye.y - point.y, glm::dot(point - eye, ahead)) * engine::radToDeg;
}

float HorizonTilt(float lookingDown) {
    return Clamp(lookingDown - horizonAbove, 0, greatestHorizonTilt);
}

}  // namespace

CameraFraming::Shot CameraFraming::Frame(Vec3 mount, const GameObject& target) const {
    const Vec3 aim = target.Position();
    const Vec3 ahead = Ahead(mount, aim);
    const float strength = engine::InverseLerp(onBoardHeight, 0, mount.y - aim.y);
    const float stepBack = std::max(subject.roomyDistance - glm::dot(aim - mount, ahead), 0.0f) / 2;
    const Vec3 offset = (engine::axisUp * risePerStepBack - ahead) * stepBack;

    const GameObject& boat = *target.Parent();
    const Vec3 eye = mount + offset;
    const auto depressionOf = [&](Vec3 point) {
        return Depression(eye, ahead, boat.Position() + boat.Rotation() * point);
    };
    const float least = std::max(depressionOf({0, 0, subject.stern}), depressionOf({0, 0, subject.bow})) - clearBelow;
    const float most = depressionOf(subject.top) + clearAbove;
    const float toTarget = Depression(eye, ahead, aim);
    // Where both ends do not fit, each loses the same.
    const float pitch = least > most ? (least + most) / 2 : Clamp(toTarget - HorizonTilt(toTarget), least, most);
    return {offset * strength, (Depression(mount, ahead, aim) - pitch) * strength};
}

CameraFraming::Shot CameraFraming::FrameHorizon(Vec3 mount, Vec3 target) {
    return {.tilt = HorizonTilt(Depression(mount, Ahead(mount, target), target))};
}

}  // namespace Kestrane::sail

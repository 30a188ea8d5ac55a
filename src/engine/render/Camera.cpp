/*
 * Turns a camera's pose and settings into left-handed view and projection matrices, and uses them
 * to place points on the screen. It also lists the active cameras by depth.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"

namespace engine {

Vec3 Camera::Eye() const {
    return Object().Position() + eyeOffset;
}

Mat4 Camera::ViewMatrix() const {
    // A positive turn about x looks down here, hence the minus. Multiplied on the right, it turns
    // about the object's own axis.
    const Quat rotation = Object().Rotation() * FromEuler({-tilt, 0.0f, 0.0f});
    return glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -Eye());
}

Mat4 Camera::ProjectionMatrix() const {
    // At least one pixel each way keeps the aspect finite for an empty viewport.
    const Vec2 size = glm::max(Screen::Size() * Vec2(viewport.width, viewport.height), Vec2(1.0f));
    const float aspect = size.x / size.y;
    if (orthographic) {
        const float halfWidth = orthographicSize * aspect;
        return glm::orthoLH_NO(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClip, farClip);
    }
    return glm::perspectiveLH_NO(fieldOfView * degToRad, aspect, nearClip, farClip);
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec4 seen = ViewMatrix() * Vec4(point, 1.0f);
    const Vec4 clip = ProjectionMatrix() * seen;
    // A clip x of half of w gives a share of 0.75. Where w is zero there is no direction to divide
    // out, so the middle is used.
    const Vec2 share = clip.w == 0.0f ? Vec2(0.5f) : Vec2(clip) / clip.w * 0.5f + 0.5f;
    return {(Vec2(viewport.x, viewport.y) + share * Vec2(viewport.width, viewport.height)) * Screen::Size(), seen.z};
}

bool Camera::Sees(Vec3 point) const {
    const Vec4 clip = ProjectionMatrix() * (ViewMatrix() * Vec4(point, 1.0f));
    // Behind a perspective camera w is negative, so these tests fail without a separate check.
    return std::abs(clip.x) <= clip.w && std::abs(clip.y) <= clip.w && std::abs(clip.z) <= clip.w;
}

std::vector<Camera*> Camera::Active() {
    std::vector<Camera*> cameras;
    ForEachComponent<Camera>([&](Camera& camera) {
        if (camera.IsActiveAndEnabled()) cameras.push_back(&camera);
    });
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return cameras;
}

Handle<Camera> Camera::Main() {
    const std::vector<Camera*> cameras = Active();
    return cameras.empty() ? nullptr : cameras.front();
}

}  // namespace engine

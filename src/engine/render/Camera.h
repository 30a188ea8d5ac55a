#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Handle.h"

namespace engine {

/// Looks along its object's forward axis while it is enabled and its object is shown.
class Camera final : public Component {
public:
    /// Shares of the screen, from its bottom left corner.
    struct Viewport {
        float x = 0.0f;
        float y = 0.0f;
        float width = 1.0f;
        float height = 1.0f;
    };

    float fieldOfView = 60.0f;  ///< degrees, bottom to top
    float tilt = 0.0f;          ///< degrees it looks above its object's forward axis, to frame what it follows low
    Vec3 eyeOffset{0.0f};       ///< from its object, in the world, to frame what it follows from further off
    bool orthographic = false;
    float orthographicSize = 50.0f;  ///< half the height seen, in world units
    float nearClip = 0.2f;
    float farClip = 6000.0f;  ///< the sea and the sky are drawn beyond it
    Viewport viewport;
    float depth = 0.0f;  ///< a deeper camera is drawn later, over the others
    std::uint32_t cullingMask = layer::world | layer::detail | layer::outlined;

    /// Where the picture is seen from.
    Vec3 Eye() const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    /// Pixels from the bottom left of the screen; z is the distance ahead of the camera, negative behind it.
    Vec3 WorldToScreen(Vec3 point) const;
    /// Whether the point is inside all six sides of the view.
    bool Sees(Vec3 point) const;

    /// The cameras that are drawing now, in drawing order.
    static std::vector<Camera*> Active();
    /// The first of them, if any.
    static Handle<Camera> Main();
};

}  // namespace engine

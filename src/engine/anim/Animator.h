#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Curve.h"
#include "engine/scene/Component.h"

namespace engine {

/// Poses objects from a clip of curves over the phase 0..1. The phase either runs in a loop with time, or is a named
/// parameter. A disabled animator leaves its objects alone.
class Animator final : public Component {
public:
    /// A part of the target's local pose. Pitch, yaw and roll are its Euler angles about x, y and z.
    enum class Channel { X, Y, Z, Pitch, Yaw, Roll, ScaleX, ScaleY, ScaleZ };
    struct Track {
        ObjectHandle target;
        Channel channel;
        Curve curve;
    };

    std::vector<Track> tracks;
    /// The parameter that is the phase. When empty, the clip loops.
    std::string parameter;
    /// Seconds for one loop at speed 1.
    float duration = 1;
    float speed = 1;

    /// Poses the objects at once. A name other than this clip's parameter does nothing.
    void SetFloat(std::string_view name, float value);
    float Phase() const { return phase_; }

    void OnEnable() override { Pose(); }
    void Update() override;

private:
    void Pose() const;

    float phase_ = 0;
};

}  // namespace engine

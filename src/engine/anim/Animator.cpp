/*
 * Moves a phase, by time or through a named parameter, and writes each curve's value at that phase
 * into one component of its target's local pose.
 */
#include "engine/anim/Animator.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// Relies on the order of `Channel`, three to a group: `Yaw` is 4, and 4 % 3 = 1 selects y.
void SetChannel(Transform& target, Animator::Channel channel, float value) {
    const auto with = [&](Vec3 vector) {
        vector[static_cast<int>(channel) % 3] = value;
        return vector;
    };
    if (channel <= Animator::Channel::Z) {
        target.SetLocalPosition(with(target.LocalPosition()));
    } else if (channel <= Animator::Channel::Roll) {
        target.SetLocalEuler(with(target.LocalEuler()));
    } else {
        target.SetLocalScale(with(target.LocalScale()));
    }
}

}  // namespace

void Animator::SetFloat(std::string_view name, float value) {
    if (name != parameter || value == phase_) return;
    phase_ = value;
    // While disabled, just the phase is kept; `OnEnable` poses with it later.
    if (IsEnabled()) Pose();
}

void Animator::Update() {
    if (!parameter.empty() || speed == 0) return;
    phase_ += speed * Time::Delta() / duration;
    // Wraps both ways: 1.25 becomes 0.25 and, at a negative speed, -0.25 becomes 0.75.
    phase_ -= std::floor(phase_);
    Pose();
}

void Animator::Pose() const {
    for (const Track& track : tracks) {
        if (track.target) SetChannel(*track.target, track.channel, track.curve.Evaluate(phase_));
    }
}

}  // namespace engine

/*
 * Smooths motion by blending tracked objects between their poses before and after the last physics
 * step. BeforeStep and AfterStep bracket a step and record both ends. ShowBetweenSteps then writes
 * the blend into the object itself, so RestoreTruePoses has to run before the next step, or the
 * simulation would carry on from the blend.
 */
#include "engine/scene/Interpolator.h"

#include <algorithm>

namespace engine {
namespace {

/// Further than this in one step, the object was put somewhere else, and did not travel there.
constexpr float longestTravel = 5;

}  // namespace

void Interpolator::Add(GameObject& object) {
    const auto tracksIt = [&](const Track& track) { return track.object.Get() == &object; };
    if (std::none_of(tracks_.begin(), tracks_.end(), tracksIt)) {
        tracks_.push_back({object, object.local_, object.local_, object.local_});
    }
}

void Interpolator::BeforeStep() {
    for (Track& track : tracks_) {
        if (track.object) track.before = track.object->local_;
    }
}

void Interpolator::AfterStep() {
    for (Track& track : tracks_) {
        if (!track.object) continue;
        track.after = track.object->local_;
        if (glm::distance(track.before.position, track.after.position) > longestTravel) track.before = track.after;
    }
}

void Interpolator::ShowBetweenSteps(float fraction) {
    std::erase_if(tracks_, [](const Track& track) { return !track.object; });
    for (Track& track : tracks_) {
        const Transform::Pose& now = track.object->local_;
        // A position that differs from the one recorded after the step was set outside it, so the
        // blend starts at the new place. Rotation is judged separately: an object that was only
        // turned still glides in position.
        if (now.position != track.after.position) track.before.position = now.position;
        if (now.rotation != track.after.rotation) track.before.rotation = now.rotation;
        track.shown = track.after = now;
        if (track.before.SamePlaceAs(now)) continue;

        track.shown.position = Lerp(track.before.position, now.position, fraction);
        if (track.before.rotation != now.rotation) {
            track.shown.rotation = Slerp(track.before.rotation, now.rotation, fraction);
            track.shown.euler.reset();
        }
        Put(*track.object, track.shown);
    }
}

void Interpolator::RestoreTruePoses() {
    for (const Track& track : tracks_) {
        if (!track.object) continue;
        // Whatever was set while the object stood in its shown pose is kept.
        Transform::Pose pose = track.object->local_;
        // With after at x = 2 and shown at x = 1.5, an object still at 1.5 goes back to 2, while
        // one that was set to 7 meanwhile stays at 7.
        if (pose.position == track.shown.position) pose.position = track.after.position;
        if (pose.rotation == track.shown.rotation) {
            pose.rotation = track.after.rotation;
            pose.euler = track.after.euler;
        }
        Put(*track.object, pose);
    }
}

void Interpolator::Put(Transform& transform, const Transform::Pose& pose) {
    // Other angles for the same rotation leave the world matrix as it is, so they mark nothing
    // stale.
    if (!transform.local_.SamePlaceAs(pose)) transform.MarkStale();
    transform.local_ = pose;
}

}  // namespace engine

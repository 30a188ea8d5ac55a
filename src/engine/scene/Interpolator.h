#pragma once

#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"

namespace engine {

/// Shows objects between their last two physics poses. From the late update until the next frame begins they stand in
/// the shown pose; the rest of the time, in the true one. A move made outside a physics step is a jump, and is not
/// smoothed.
class Interpolator final : public System {
public:
    void Add(GameObject& object);

    void BeforeStep();
    void AfterStep();
    /// `fraction` of a step has passed since the last one.
    void ShowBetweenSteps(float fraction);
    void RestoreTruePoses();

private:
    struct Track {
        ObjectHandle object;
        Transform::Pose before, after, shown;
    };

    static void Put(Transform& transform, const Transform::Pose& pose);

    std::vector<Track> tracks_;
};

}  // namespace engine

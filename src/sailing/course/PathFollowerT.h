#pragma once

#include "engine/anim/BezierPath.h"
#include "game/Prelude.h"

namespace Kestrane::sail {

/// Carries its object along a path at a steady speed.
class PathFollowerT : public Component {
public:
    Handle<engine::BezierPath> pathCreator;
    engine::EndOfPath endOfPathInstruction = engine::EndOfPath::Loop;
    float speed = 5;            ///< Units a second.
    bool resetPath = false;     ///< While set, every frame starts over.
    ObjectHandle pathFollower;  ///< Shown until the end of the path is reached. May be left empty.

    void Start() override;
    void Update() override;

    void ResetPathDistance();

private:
    float distanceTravelled = 0;
};

}  // namespace Kestrane::sail

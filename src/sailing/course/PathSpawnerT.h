#pragma once

#include <vector>

#include "game/Prelude.h"

namespace Kestrane::sail {

/// Lays a copy of a path at each spawn point, each with a follower of its own.
class PathSpawnerT : public Component {
public:
    Template pathPrefab;      ///< Carries a `BezierPath`.
    Template followerPrefab;  ///< Carries a `PathFollowerT`.
    std::vector<ObjectHandle> spawnPoints;

    void Start() override;
};

}  // namespace Kestrane::sail

/*
 * Start makes one path for each spawn point and hands it to a new follower at once, because
 * PathFollowerT needs pathCreator in its own Start to subscribe.
 */
#include "sailing/course/PathSpawnerT.h"

#include "sailing/course/PathFollowerT.h"

namespace Kestrane::sail {

void PathSpawnerT::Start() {
    for (const ObjectHandle& point : spawnPoints) {
        GameObject& path = pathPrefab.Instantiate(*point);
        followerPrefab.Instantiate().GetComponent<PathFollowerT>()->pathCreator =
            path.GetComponent<engine::BezierPath>();
    }
}

}  // namespace Kestrane::sail

/*
 * Start hides goMoreInfo, ButMoreInfo shows it, and BackSceneHome loads the welcome scene.
 */
#include "sailing/course/FollowUp.h"

namespace Kestrane::sail {

void FollowUp::Start() {
    SetActive(goMoreInfo, false);
}

void FollowUp::ButMoreInfo() {
    SetActive(goMoreInfo, true);
}

void FollowUp::BackSceneHome() {
    Scenes::Load(SceneIndex::welcome);
}

}  // namespace Kestrane::sail

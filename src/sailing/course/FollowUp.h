#pragma once

#include "game/Prelude.h"

namespace Kestrane::sail {

/// A page that shows more on request, and leads back to the welcome scene.
class FollowUp : public Component {
public:
    ObjectHandle goMoreInfo;

    void Start() override;

    void ButMoreInfo();
    void BackSceneHome();
};

}  // namespace Kestrane::sail

#pragma once

#include "game/Prelude.h"

namespace Kestrane::sail {

class PathFollowerT : public Component {
public:
    float speed = 5;
    bool resetPath = false;
    ObjectHandle pathFollower;

    void ResetPathDistance();
};

}  // namespace Kestrane::sail

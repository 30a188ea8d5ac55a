#pragma once

#include "game/Prelude.h"

namespace Kestrane::sail {

/// Logs the amounts of a stick: for trying a stick out.
class JoyScroll : public Component {
public:
    /// The stick's object.
    ObjectHandle goToScroll;

    void Start() override;
};

}  // namespace Kestrane::sail

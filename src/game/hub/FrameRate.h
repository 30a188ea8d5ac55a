#pragma once

#include "game/Prelude.h"

namespace Kestrane::sail {

/// Writes the frames drawn in each second into the label beside it, for developers.
class FrameRate : public Component {
public:
    void OnEnable() override;
    void Update() override;

private:
    double countingSince_ = 0;
    int frames_ = 0;
};

}  // namespace Kestrane::sail

#pragma once

#include <vector>

#include "game/Prelude.h"

namespace Kestrane::sail {

/// Runs three lit lines at a time along the two sides of a gate, to show which way it is passed.
class FlashGate : public Component {
public:
    /// The lines of each side, in running order; both lists are equally long. The first line is never lit.
    std::vector<ObjectHandle> liLinesOne, liLinesOther;
    float period = 0.1f;  ///< Seconds a step.
    int nextToLight = 0;
    int nextToDark = 0;

    void Start() override;
    void Update() override;

private:
    void ShowLines(int index, bool lit);

    double nextActionTime = 0;
};

}  // namespace Kestrane::sail

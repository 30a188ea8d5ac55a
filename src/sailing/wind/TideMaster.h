#pragma once

#include "game/Prelude.h"

namespace Kestrane::sail {

/// The tide object of a time trial: one patch and its arrow.
class TideMaster : public Component {
public:
    ObjectHandle patch;    ///< Carries a `Tide`.
    ObjectHandle graphic;  ///< Its forward axis is turned to where the tide comes from.

    /// `direction` is where the tide comes from, as the trial editor shows it.
    void UpdatePatch(float direction, float strength, int priority);
};

}  // namespace Kestrane::sail

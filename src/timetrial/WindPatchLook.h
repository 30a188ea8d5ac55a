#pragma once

#include "game/Prelude.h"

namespace Kestrane::sail {

class Wind;

/// Lets a sailor read a trial's wind patch on the water: ruffled where it blows harder than the trial's own wind,
/// glassy where it blows less.
class WindPatchLook : public Component {
public:
    Handle<Wind> wind;
    ObjectHandle gust, lull;

    void Start() override;
    void Update() override;

private:
    float baseKnots_ = 0;
};

}  // namespace Kestrane::sail

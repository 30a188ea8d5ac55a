#include "timetrial/WindPatchLook.h"

#include "sailing/wind/Wind.h"
#include "timetrial/TimeTrial.h"

namespace Kestrane::sail {

void WindPatchLook::Start() {
    if (const TimeTrial* trial = FindComponent<TimeTrial>()) baseKnots_ = trial->GetTrialFloatFor("TTWindBaseKn");
}

// Each frame, since the editor may change the patch.
void WindPatchLook::Update() {
    SetActive(gust, wind->windSpeedRaw > baseKnots_);
    SetActive(lull, wind->windSpeedRaw < baseKnots_);
}

}  // namespace Kestrane::sail

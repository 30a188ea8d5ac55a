/*
 * Shows one tide on an arrow and writes it to a patch for the samplers to find.
 */
#include "sailing/wind/TideMaster.h"

#include "sailing/funcAngVec.h"
#include "sailing/wind/Tide.h"

namespace Kestrane::sail {

void TideMaster::UpdatePatch(float direction, float strength, int priority) {
    graphic->SetEuler({0, direction, 0});
    graphic->SetLocalScale({strength / 3, 1, strength});

    Tide& tide = *patch->GetComponent<Tide>();
    // The patch stores where the water flows to: a tide from 270 gives 450, wrapped to 90.
    tide.Flow(funcAngVec::ChangeWithin0To360(direction + 180), strength);
    tide.tidePri = priority;
}

}  // namespace Kestrane::sail

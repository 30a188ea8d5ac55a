#pragma once

#include "game/Prelude.h"

namespace Kestrane::sail {
struct BoatTuning;
struct JibShape;
}  // namespace Kestrane::sail

/// The response curves, which decide how the boats sail. Their keys are all in Curves.cpp.
namespace content::curves {

void Fit(BoatTuning& boat);
void Fit(JibShape& jib);

Curve VangSailCorrection();
Curve JibFlap();
/// From the throttle lever's travel, 0..1, to thrust.
Curve Throttle();
Curve ShipThrottle();

}  // namespace content::curves

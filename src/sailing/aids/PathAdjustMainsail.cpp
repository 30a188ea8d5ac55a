/*
 * Every half second turns the sail to one of three set angles, chosen by how far the boat heads
 * off the wind.
 */
#include "sailing/aids/PathAdjustMainsail.h"

#include "sailing/boat/ModelParts.h"
#include "sailing/funcAngVec.h"
#include "sailing/wind/WindDetection.h"

namespace Kestrane::sail {

void PathAdjustMainsail::Update() {
    constexpr float tTrig05Period = 0.5f;
    tTrig05 += Time::Delta();
    if (tTrig05 <= tTrig05Period || !windDetection || !boat) return;
    tTrig05 = 0;

    // The heading, measured so that the wind comes from 180.
    const float boatDirection = funcAngVec::ChangeWithin0To360(boat->Euler().y + 180 - windDetection->windDirectionG);
    // Heading 90 with the wind from 0 gives 270 and so 90 off the wind, a reach, and the sail goes
    // to -45.
    const float offWind = std::abs(180 - boatDirection);
    float sailAngleSet = sailAngleDownwind;
    if (offWind < 120) sailAngleSet = offWind < 90 ? sailAngleUpwind : sailAngleReach;
    sailAngle = boatDirection > 180 ? -sailAngleSet : sailAngleSet;
    TurnPart(sailAssy, sailAngle);
}

}  // namespace Kestrane::sail

// What the boat makes of the wind that it samples.

#include "engine/ui/Toggle.h"
#include "sailing/wind/Wind.h"
#include "support/play/BoatTest.h"

namespace {

using namespace Kestrane::sail;
using BoatWind = support::BoatTest;

TEST_F(BoatWind, ABoatNeverSamplesItsOwnShadow) {
    Launch();
    // With the scene's wind object gone, a change in the sampled speed can't come from it.
    wind->Object().Destroy();
    for (const BoatType type : {BoatType::Dinghy, BoatType::YachtWheel, BoatType::SuperYacht, BoatType::Ship}) {
        Choose(type);
        game->Wait(1);
        const float clearAir = Boat().windSpeedG;
        for (const float windAngle : {50.0f, -50.0f, -170.0f, 110.0f}) {
            Place(windAngle);
            EXPECT_FALSE(pilot->Helm(windAngle, 3, [&] { return Boat().windSpeedG != clearAir; }));
        }
        // The shadow must have been set up, or the legs above would pass for want of one.
        EXPECT_TRUE(Boat().windShadow->GetComponentInChildren<Wind>()->initComplete);
    }
}

TEST_F(BoatWind, FlicksStayWithinTheirLimitsAndTheGradeClampsTheSpeed) {
    Launch(BoatType::Dinghy, 7);
    Boat().SetWindSpeedLimits(1);
    // The second call must replace the limits of the first.
    Boat().SetWindSpeedLimits(0);
    Boat().flickOn = true;

    std::vector<float> speeds, shifts;
    game->WaitUntil(
        [&] {
            Boat().SetFlickVars(1, 1, 10, 6);  // Every new race of the room brings its own.
            speeds.push_back(Boat().windSpeedG);
            shifts.push_back(std::abs(Boat().windDirectionG - windDirection));
            // False keeps the wait going for its full 40 seconds, which makes it a sampler.
            return false;
        },
        40);
    // Exact equality at both ends shows clamping: the speed reaches 5 and 9 about a wind of 7 and
    // passes neither.
    EXPECT_EQ(std::ranges::min(speeds), 5);
    EXPECT_EQ(std::ranges::max(speeds), 9);
    EXPECT_NEAR(std::ranges::max(shifts), 8, 2);
}

TEST_F(BoatWind, PumpingPaysOnlyWhereItIsAllowedAndOnlyForAMoment) {
    Launch();
    Hub().SetAutoMainsail(false);
    // Neither the hub nor the pilot may trim, as the jump of the sheet from 0.1 to 0.4 is the
    // pump.
    pilot->worksSheet = false;
    for (const bool allowed : {false, true}) {
        Hub().togAllowPump->SetOnWithoutNotify(allowed);
        Boat().SetMyMainsheet(0.1f);
        pilot->Helm(150, 6);
        Boat().SetMyMainsheet(0.4f);
        // The gain shows as 8 knots instead of 6, and must appear exactly when pumping is allowed.
        // Three seconds later it must be gone.
        EXPECT_EQ(pilot->Helm(150, 2, [] { return Boat().windSpeedG == 8; }), allowed);
        pilot->Helm(150, 3);
        EXPECT_EQ(Boat().windSpeedG, 6);
    }
}

}  // namespace

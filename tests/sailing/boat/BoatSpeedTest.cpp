// The curves, judged by how the real boats sail.

#include "support/play/BoatTest.h"

namespace {

using namespace Kestrane::sail;
using testing::AllOf, testing::Ge, testing::Le;

// A point of sail in degrees off the wind, and the range in knots, ends included, for the settled
// speed there.
struct Leg {
    float windAngle, least, most;
};

class BoatSpeed : public support::BoatTest {
protected:
    void ExpectOnBothTacks(std::initializer_list<Leg> legs) {
        for (const Leg& leg : legs) {
            SCOPED_TRACE(leg.windAngle);
            const float starboard = SettledSpeed(leg.windAngle);
            const float port = SettledSpeed(-leg.windAngle);
            EXPECT_THAT(starboard, AllOf(Ge(leg.least), Le(leg.most)));
            // The other tack is held to the first within 3 %, not to the range: at 4.5 knots they
            // may differ by 0.135.
            EXPECT_NEAR(port, starboard, 0.03f * starboard);
        }
    }

    /// Seconds that a boat at rest takes to reach a speed at full throttle.
    float SecondsToReach(float knots) {
        // The throttle is closed before the speed is zeroed, so that no thrust is left to give the
        // boat a start.
        game->Slide("ThrottleSlider", 0);
        Boat().AllSpeedZero();
        game->Slide("ThrottleSlider", 1);
        const double start = Time::Now();
        // A boat that doesn't get there in 60 seconds must fail here: the time returned would be
        // about 60, which passes a check for slowness such as the ship's.
        EXPECT_TRUE(pilot->HoldHeading(90, 60, [&] { return Boat().boatSpeedF > knots; }));
        return static_cast<float>(Time::Now() - start);
    }
};

TEST_F(BoatSpeed, OfTheDinghyInSixKnots) {
    Launch(BoatType::Dinghy);
    ExpectOnBothTacks({{45, 2.7f, 3.6f}, {90, 4, 5}, {175, 2.8f, 3.8f}});
}

TEST_F(BoatSpeed, OfTheYachtIsNearThatOfRatedBoats) {
    // A quarter either way: 5.5 knots allows 4.125 to 6.875.
    const auto rated = [](float windAngle, float knots) { return Leg{windAngle, 0.75f * knots, 1.25f * knots}; };
    Launch(BoatType::YachtTiller);
    ExpectOnBothTacks({rated(52, 5.05f), rated(90, 5.5f), rated(150, 4)});
}

TEST_F(BoatSpeed, TheInflatablePlanesAndTheShipLumbers) {
    Launch(BoatType::Rib);
    EXPECT_LT(SecondsToReach(20), 5);
    game->Slide("ThrottleSlider", 0.4f);
    pilot->HoldHeading(90, 8);
    EXPECT_LT(Boat().pitchAngleAb, upright - 0.5f) << "the bow rides up below planing speed";
    game->Slide("ThrottleSlider", 0);
    game->Wait(4);
    EXPECT_EQ(Boat().propInGear, 0);
    EXPECT_NEAR(Boat().boatSpeedF, 0, 0.2f);
    game->Slide("ThrottleSlider", -0.5f);
    game->Wait(4);
    EXPECT_LT(Boat().boatSpeedF, -2);

    Choose(BoatType::Ship);
    Place(90);
    EXPECT_GT(SecondsToReach(8), 10);
}

}  // namespace

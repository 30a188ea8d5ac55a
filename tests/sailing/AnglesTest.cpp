/*
 * Pins down the angle helpers, the rounding and the line crossing at the inputs where they could
 * slip. The wrapping checks cover both ends of each range, and the later ones cross north or meet
 * parallel lines. Only the test with random draws runs in the engine fixture.
 */
#include "sailing/funcAngVec.h"
#include "support/basics/EngineTest.h"

namespace Kestrane::sail::funcAngVec {
namespace {

TEST(Angles, EveryFiniteAngleWrapsInsideItsRange) {
    // In float, -1e-6 + 360 is exactly 360, which the half-open range excludes, so a single plain
    // addition would fail here.
    for (const float angle : {0.0f, 360.0f, -360.0f, 540.0f, -1e-6f, 1e-6f, 179.99999f, 1e10f, -3e38f}) {
        SCOPED_TRACE(angle);
        EXPECT_TRUE(ChangeWithin0To360(angle) >= 0 && ChangeWithin0To360(angle) < 360);
        EXPECT_TRUE(ChangeWithin180To540(angle) >= 180 && ChangeWithin180To540(angle) < 540);
        EXPECT_TRUE(ChangeWithinNeg360To0(angle) > -360 && ChangeWithinNeg360To0(angle) <= 0);
    }
    EXPECT_EQ(ChangeWithin0To360(725), 5);
    EXPECT_EQ(ChangeWithin180To540(5), 365);
    EXPECT_EQ(ChangeWithinNeg360To0(5), -355);
    EXPECT_TRUE(std::isnan(ChangeWithin0To360(NAN)));
}

TEST(Angles, AngleFromV2KeepsItsSpecialCasesWhileDirectionOfIsTrue) {
    struct Case {
        float x, z, fromV2, direction;
    };
    // For (-1, 0) and (0, 3) AngleFromV2 gives 0 and -90 where DirectionOf gives 270 and 0, so
    // neither can stand in for the other.
    for (const Case c : {Case{1, 1, 45, 45}, {-1, -1, 225, 225}, {-1, 0, 0, 270}, {0, 3, -90, 0}, {0, -3, 90, 180}}) {
        EXPECT_NEAR(AngleFromV2(c.x, c.z), c.fromV2, 1e-3);
        EXPECT_NEAR(DirectionOf({c.x, 0, c.z}), c.direction, 1e-3);
    }
}

using AnglesWithChance = support::EngineTest;

TEST_F(AnglesWithChance, ComparisonsAndDrawsCrossNorthTheShortWay) {
    EXPECT_EQ(angleBetweenDeg(350, 10), 20);
    EXPECT_TRUE(AclockwiseToB(350, 10));
    EXPECT_FALSE(AclockwiseToB(10, 350));
    EXPECT_FALSE(AclockwiseToB(0, 180));
    // The short arc from 350 to 20 is 30 wide with its middle at 5, so no draw may lie more than
    // 15 from 5.
    for (int draw = 0; draw < 200; ++draw) EXPECT_LE(angleBetweenDeg(RandomDirectionBetween2Angles(350, 20), 5), 15);
}

TEST(Angles, RoundingAndLines) {
    // A half goes to the even tenth: 2.5 tenths become 2, and 3.5 become 4.
    EXPECT_EQ(Rounded(0.25f), 0.2f);
    EXPECT_EQ(Rounded(0.35f), 0.4f);
    Vec3 at;
    EXPECT_TRUE(LineLineIntersection(at, {0, 0, 0}, {1, 0, 0}, {3, 0, -2}, {0, 0, 1}));
    EXPECT_EQ(at, Vec3(3, 0, 0));
    // Parallel lines have no crossing, and the result is then reset to zero rather than left at
    // the last answer.
    EXPECT_FALSE(LineLineIntersection(at, {0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 0}));
    EXPECT_EQ(at, Vec3(0));
}

}  // namespace
}  // namespace Kestrane::sail::funcAngVec

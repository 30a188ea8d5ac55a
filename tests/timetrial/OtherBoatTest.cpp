/*
 * Moves a rival's boat along a short recorded path and checks its pose at chosen moments. `SetUp`
 * builds a bare model, reads a path of four samples and sets the boat at its start; the tests then
 * aim at a sample, ease towards it or jump.
 */
#include "timetrial/OtherBoat.h"

#include <gtest/gtest.h>

#include "support/basics/EngineTest.h"

namespace Kestrane::sail {
namespace {

class OtherBoatTest : public support::EngineTest {
protected:
    void SetUp() override {
        GameObject& model = GameObject::Create("Rival");
        onBoard = model.AddChild("OnBoardAll");
        mainsail = onBoard->AddChild("Model").AddChild("Rig").AddChild("MainsailMastBoom");
        for (const char* part : {"SailNum1", "SailNum2", "ClothSail", "GhostSail"}) mainsail->AddChild(part);

        // With no z list the whole path lies at z = 0. Headings and heels cross 0 between samples,
        // so that easing the long way round would be caught.
        boat.path = ReadPathStrings(
            {{"PPosX", "9,0,4,8"}, {"PRotY", "90,350,10,340"}, {"HrZ", "0,350,10,0"}, {"MsA", "0,0,40,0"}});
        boat.AdoptSailingBoat(model, 2, {}, false);
        boat.PlaceAtStart();
    }

    float X() const { return boat.object->LocalPosition().x; }
    // Compares round the circle, so 359.99 counts as close to 0.
    static float Off(float angle, float expected) { return std::abs(engine::DeltaAngle(angle, expected)); }

    OtherBoat boat;
    ObjectHandle onBoard, mainsail;
};

TEST_F(OtherBoatTest, WearsItsOwnNumberAndSailEvenWhenPartsAreMissing) {
    EXPECT_FALSE(mainsail->FindChild("SailNum1")->ActiveSelf());
    EXPECT_TRUE(mainsail->FindChild("SailNum2")->ActiveSelf());
    EXPECT_FALSE(mainsail->FindChild("ClothSail")->ActiveSelf());
    EXPECT_TRUE(mainsail->FindChild("GhostSail")->ActiveSelf());
}

TEST_F(OtherBoatTest, EasesTheShortWayAcrossNorthAndAcrossUpright) {
    EXPECT_EQ(X(), 0) << "it starts on sample 1";
    boat.AimAt(1);
    boat.AimAt(2);
    boat.Ease(0.5f);
    EXPECT_FLOAT_EQ(X(), 2);
    // Halfway from 350 to 10 is 0; the long way round would give 180.
    EXPECT_LT(Off(boat.object->LocalEuler().y, 0), 0.01f);
    EXPECT_LT(Off(onBoard->LocalEuler().z, 0), 0.01f);
    EXPECT_LT(Off(mainsail->LocalEuler().y, 20), 0.01f);

    boat.AimAt(3);
    boat.Ease(0.5f);
    // The new leg starts from sample 2's heading of 10, not from the 0 the boat had eased to:
    // halfway from 10 to 340 is 355, where starting at 0 would give 350.
    EXPECT_LT(Off(boat.object->LocalEuler().y, 355), 0.01f);
}

TEST_F(OtherBoatTest, SinksWhereItsPathEndsUntilTheClockIsWoundBack) {
    EXPECT_TRUE(boat.AimAt(3));
    // The samples are 0 to 3, so 4 is past the end. The boat then lies at the last position, 2
    // lower, and a later jump past the end sinks it no further.
    EXPECT_FALSE(boat.AimAt(4));
    boat.Ease(0.1f);
    EXPECT_EQ(boat.object->LocalPosition(), Vec3(8, -2, 0));

    EXPECT_FALSE(boat.JumpTo(14));
    EXPECT_EQ(boat.object->LocalPosition(), Vec3(8, -2, 0));
    EXPECT_TRUE(boat.JumpTo(2));
    EXPECT_EQ(boat.object->LocalPosition(), Vec3(4, 0, 0));
}

}  // namespace
}  // namespace Kestrane::sail

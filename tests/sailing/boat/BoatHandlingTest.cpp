// Manoeuvres and mishaps, sailed by the sticks.

#include "drive/Script.h"
#include "engine/ui/Label.h"
#include "sailing/contact/ContactTags.h"
#include "sailing/wind/Tide.h"
#include "sailing/wind/Wind.h"
#include "support/play/BoatTest.h"

namespace {

using namespace Kestrane::sail;
using drive::Autopilot;
using Course = BoatCourseDescription;
using BoatHandling = support::BoatTest;

TEST_F(BoatHandling, ATackCarriesItsWayAndHeadToWindLosesIt) {
    Launch();
    const float before = SettledSpeed(55);
    EXPECT_EQ(Boat().tackUI->Text(), "Starboard Tack");
    EXPECT_EQ(Boat().tackDescriptionUI->Text(), "'Close Hauled' perfect 'VMG'");

    float slowest = before;
    bool flapped = false;
    // The callback returns false, so the helm is held for the full 8 s while it records the lowest
    // speed and any flapping on the way through the wind.
    pilot->Helm(-55, 8, [&] {
        slowest = std::min(slowest, Boat().boatSpeedF);
        flapped |= Boat().mainSailFlapping;
        return false;
    });
    EXPECT_TRUE(flapped);
    EXPECT_GT(slowest, 0.4f * before);
    EXPECT_EQ(Boat().windwardSide, WindwardSide::PortSide);
    EXPECT_LT(Boat().myMainsailAngle, 0);

    // Ends early once the boat drifts astern; a negative boatSpeedF means sailing backwards.
    EXPECT_TRUE(pilot->Helm(0, 12, [] { return Boat().boatSpeedF < -0.2f; }));
    EXPECT_EQ(Boat().tackDescriptionUI->Text(), "Head To Wind & 'In Irons'");
    EXPECT_TRUE(pilot->Helm(90, 25, [] { return Boat().boatSpeedF > 3; })) << "backs out of irons";
}

TEST_F(BoatHandling, TheAidsKeepTheDinghyUprightThroughTacksInARacingBreeze) {
    Launch(BoatType::Dinghy, 12);
    Boat().SetWindSpeedLimits(3);
    for (const float windAngle : {52.0f, -52.0f, 52.0f}) {
        // Helm returns false when 15 s pass without a capsize. The angle changes sign from one leg
        // to the next, so the boat has to tack twice.
        EXPECT_FALSE(pilot->Helm(windAngle, 15, [] { return Boat().capsized; }));
    }
    // Shows that the boat really met the full 12 knots, without which staying upright would prove
    // little.
    EXPECT_EQ(Boat().windSpeedG, 12);
}

TEST_F(BoatHandling, TheBoomGybesOnlyWellByTheLeeAndThenAtOnce) {
    Launch();
    pilot->Helm(160, 15);
    // The stern passes through the wind, from 160 to -165, yet the boom stays out at 70 on its old
    // side.
    pilot->Helm(-165, 5);
    EXPECT_EQ(Boat().boatCourse, Course::ByTheLee);
    EXPECT_FLOAT_EQ(Boat().myMainsailAngle, 70);

    // Stops at the first sign that the boom has changed sides. The angle must already read -70
    // then, so the swing takes no time, and the apparent wind must be past 240.
    ASSERT_TRUE(pilot->Helm(-120, 5, [] { return !Boat().boomOnPortSide; }));
    EXPECT_GT(Boat().windDirectionApp, 240);
    EXPECT_FLOAT_EQ(Boat().myMainsailAngle, -70);
}

TEST_F(BoatHandling, ASheetHauledInTheMomentOfAGybeDoesNotHangTheBoom) {
    Launch();
    pilot->Helm(170, 15);
    // With the automatic sheet on, the 0.8 set next would not be left as it is.
    Hub().SetAutoMainsail(false);
    Boat().SetMyMainsheet(0.8f);
    Boat().PutMyBoatOnCourse(140);
    game->Wait(0.3f);
    // A sheet hauled in to 0.8 leaves a fifth of the full 70 degrees, 70 * 0.2 = 14, and the minus
    // sign puts the boom on the new side.
    EXPECT_NEAR(Boat().myMainsailAngle, -14, 0.1f);
}

TEST_F(BoatHandling, SheetedInWithTheSailorToLeewardItCapsizesAndRecovers) {
    Launch(BoatType::Dinghy, 18);
    Boat().SetWindSpeedLimits(3);
    game->Tap("ButAutoMain");
    game->Tap("ButAutoWeight");
    // Neither the game's aids nor the pilot may work the sheet or the weight now, or they would
    // counter the two thumbs that bring about the capsize.
    pilot->worksSheet = pilot->worksWeight = false;
    {
        drive::Thumb sheet(*game, "JoystickMainsheet");
        drive::Thumb sailor(*game, "JoystickSailor");
        game->Frame();
        sheet.Push({1, 0});
        sailor.Push({-1, 0});
        ASSERT_TRUE(pilot->Helm(70, 20, [] { return Boat().capsized; }));
    }
    pilot->Release();
    game->Wait(1);
    EXPECT_GT(Boat().heelAngleA, 90);
    EXPECT_EQ(Boat().boatSpeedF, 0);
    EXPECT_EQ(Boat().tackDescriptionUI->Text(), "Oops!");
    EXPECT_TRUE(IsActive(Boat().countdownPanel));

    // The boat is still over 3.5 s after the capsize and must be up again within the next 4 s. It
    // comes back at a wind angle of 40, nearly upright and with the sheet let right out.
    game->Wait(2.5f);
    EXPECT_TRUE(Boat().capsized);
    ASSERT_TRUE(game->WaitUntil([] { return !Boat().capsized; }, 4));
    game->Wait(0.05f);
    EXPECT_NEAR(Autopilot::WindAngle(), 40, 2);
    EXPECT_NEAR(Boat().heelAngleAb, upright, 10);
    EXPECT_EQ(Boat().myMainsheet, 0);
    EXPECT_FALSE(IsActive(Boat().countdownPanel));
}

TEST_F(BoatHandling, WithTheBoardUpItSlipsToLeeward) {
    Launch();
    pilot->Helm(60, 10);
    // Negative boatSpeedS is a slip to leeward; with the board down it lies between 0 and -0.3.
    EXPECT_NEAR(Boat().boatSpeedS, -0.15f, 0.15f);
    drive::Thumb board(*game, "JoystickCentreboard");
    game->Frame();
    // The thumb keeps pushing until the end of the test, so the board stays up while the pilot
    // helms.
    board.Push({0, 1});
    pilot->Helm(60, 6);
    EXPECT_EQ(Boat().myCentreboardPosition, 0);
    EXPECT_LT(Boat().boatSpeedS, -1);
}

TEST_F(BoatHandling, AGustSpeedsItUpAndACalmPatchlessSeaGivesTwoKnots) {
    Launch();
    const float steady = SettledSpeed(90);
    EXPECT_TRUE(game->Shows("Wind: 6 kn"));
    // The wind is from dead south, and must still arrive from starboard.
    EXPECT_NEAR(Boat().windDirectionApp, 53, 4);

    // Laid 45 units ahead of the bow, with a priority above that of the wind already there, so
    // that the boat sails into it, gains speed and comes out again on one heading.
    Wind& gust = LayWind(Boat().Object().TransformPoint({0, 0, 45}), 60, 9, 101);
    gust.windDirectionRaw += 10;
    ASSERT_TRUE(pilot->HoldHeading(90, 10, [] { return Boat().windSpeedG == 9; }));
    EXPECT_EQ(Boat().windDirectionG, 190);
    EXPECT_TRUE(pilot->HoldHeading(90, 10, [&] { return Boat().boatSpeedF > 1.25f * steady; }));
    EXPECT_TRUE(pilot->HoldHeading(90, 15, [] { return Boat().windSpeedG == 6; }));

    // So far out that no patch of wind covers the boat, which leaves it the fallback of 2 knots.
    Boat().Object().SetPosition({9000, 0, 0});
    game->Wait(1);
    EXPECT_EQ(Boat().windSpeedG, 2);
}

TEST_F(BoatHandling, TheTideCarriesItAndChangesTheWindItFeels) {
    Launch();
    auto& tide = LayPatch("tide", Vec3{0}, 1000).AddComponent<Tide>();
    tide.tidePri = 100;
    tide.Flow(windDirection, 2);  // Into the wind.
    // Lets the speed settle before the drift is measured. A tide of 2 then carries the boat 2 * 10
    // = 20 units towards the south in 10 s, which lowers y.
    pilot->HoldHeading(90, 20);
    const Vec2 from = Autopilot::Position();
    pilot->HoldHeading(90, 10);
    EXPECT_NEAR(Autopilot::Position().y - from.y, -20, 2.5f);
    EXPECT_GT(Boat().boatSpeedF, 5) << "eight knots of wind over the water";
}

TEST_F(BoatHandling, AMarkStopsItUntilItIsBumpedClearOnce) {
    Launch();
    GameObject& mark = GameObject::Create("TestMark");
    mark.SetTag(tag::mark);
    mark.SetPosition({20, 0, 0});
    mark.AddComponent<Collider>(engine::Shape::Cylinder, Vec3{2});

    ASSERT_TRUE(pilot->SailTo({20, 0}, 20, [] { return Boat().hitHardBow; }));
    pilot->Release();
    EXPECT_TRUE(game->Shows("Oops, bad idea to hit rounding marks"));
    // Lets the impact play out before the position is noted, since the next check allows a drift
    // of just 0.05 units in 3 s.
    game->Wait(0.1f);
    const Vec2 stuckAt = Autopilot::Position();
    game->Wait(3);
    EXPECT_LT(glm::distance(Autopilot::Position(), stuckAt), 0.05f);

    ASSERT_TRUE(game->WaitUntil([] { return !Boat().InHardContact(); }, 5));
    game->Wait(0.05f);
    // One bump moves the boat 5 units; a second would show as about 10.
    EXPECT_NEAR(glm::distance(Autopilot::Position(), stuckAt), 5, 0.2f);
    EXPECT_TRUE(pilot->SailTo({25, 20}, 40));
}

TEST_F(BoatHandling, AMotorBoatBacksOffTheShoreAtAWalkingPace) {
    Launch(BoatType::Rib);
    GameObject& shore = GameObject::Create("TestShore");
    shore.SetTag(tag::land);
    shore.SetPosition({40, 0, 0});
    shore.AddComponent<Collider>(engine::Shape::Box, Vec3{20, 4, 200});
    ASSERT_TRUE(pilot->HoldHeading(90, 20, [] { return Boat().hitHardBow; }));

    game->Slide("ThrottleSlider", -0.5f);
    ASSERT_TRUE(game->WaitUntil([] { return !Boat().InHardContact(); }));
    game->Wait(0.1f);
    EXPECT_NEAR(Boat().boatSpeedF, -5, 2);
}

TEST_F(BoatHandling, TheInflatableFlipsInAHardTurnOnlyInATimeTrial) {
    Launch(BoatType::Rib);
    for (const Activity mode : {Activity::Sailing, Activity::TimeTrial}) {
        // The throttle is closed before the mode changes, and the type's values are set again
        // afterwards. Plain sailing comes first, so the boat is still upright when the time trial
        // starts.
        game->Slide("ThrottleSlider", 0);
        Hub().mode = mode;
        Boat().SetBoatTypeValues(BoatType::Rib);
        game->Slide("ThrottleSlider", 1);
        game->Hold("JoystickRudder", {1, 0}, 4);
        EXPECT_EQ(Boat().capsized, mode == Activity::TimeTrial);
    }
    // An up vector pointing down means that the hull lies upside down; the propeller has to stop
    // as well.
    EXPECT_LT(Boat().myOnBoard->Up().y, -0.99f);
    EXPECT_EQ(Hub().propellorSpeed, 0);
    ASSERT_TRUE(game->WaitUntil([] { return !Boat().capsized; }));
    game->Wait(0.1f);
    EXPECT_GT(Boat().myOnBoard->Up().y, 0.99f);
}

TEST_F(BoatHandling, EveryTypeSailsOutAndBackIntoTheWind) {
    Launch();
    // Walks through the numeric values of the enum, so a type placed between the first and
    // YachtForces is tested without a change here.
    for (int type = 0; type <= static_cast<int>(BoatType::YachtForces); ++type) {
        if (static_cast<BoatType>(type) == BoatType::None) continue;
        SCOPED_TRACE(type);
        Choose(static_cast<BoatType>(type));
        Place(120);
        const bool ship = Manager().boatType == BoatType::Ship;
        // The ship gets a wider circle of arrival and a mark 200 units away instead of 45. The way
        // back leads south into the wind, hence 150 s against 90.
        pilot->arrivalRadius = ship ? 30 : 4;
        EXPECT_TRUE(pilot->SailTo({0, ship ? 200 : 45}, 90));
        EXPECT_TRUE(pilot->SailTo({0, 0}, 150));
        pilot->Helm(90, 10);
        EXPECT_NEAR(Boat().boatSpeedS, 0, 0.7f) << "leeway";
    }
}

TEST_F(BoatHandling, TillerAndWheelTurnOppositeWaysAndTheRudderCentresItself) {
    Launch();
    // The second value is the sign of the turn expected from the same push of the stick to the
    // right. Multiplying by it lets one comparison demand more than 10 degrees the proper way for
    // both.
    for (const auto& [type, turn] : {std::pair{BoatType::YachtTiller, -1.0f}, {BoatType::YachtWheel, 1.0f}}) {
        Choose(type);
        pilot->Helm(110, 15);
        pilot->Release();
        const float before = Boat().boatHeadingWorld;
        game->Hold("JoystickRudder", {0.6f, 0}, 0.5f);
        game->Wait(0.6f);
        EXPECT_GT(engine::DeltaAngle(before, Boat().boatHeadingWorld) * turn, 10);
        EXPECT_EQ(Boat().myRudderAngle, 0);
    }
}

TEST_F(BoatHandling, TheAutoHelmHoldsAYachtThatItsSailsWouldTurn) {
    Launch(BoatType::YachtForces);
    pilot->Helm(100, 20);
    pilot->Release();
    EXPECT_TRUE(game->WaitUntil([] { return Autopilot::WindAngle() < 70; }, 15)) << "left alone, it rounds up";

    // The yacht has rounded up by now and must be brought back to 100 before the auto helm takes
    // over.
    pilot->Helm(100, 10);
    pilot->Release();
    Manager().SetHoldCourse(true);
    game->Wait(20);
    EXPECT_TRUE(IsActive(Hub().rudderTextAH));
    EXPECT_NEAR(Autopilot::WindAngle(), 100, 25);
    // The rudder has to stay over to keep the course, since the sails go on turning the yacht
    // towards the wind.
    EXPECT_GT(Boat().myRudderAngle, 1) << "weather helm";
}

TEST_F(BoatHandling, TheScriptCommandsSteerAndReportIt) {
    Launch();
    // Collects the output of all three commands, so the state is looked for as a part of the text.
    std::ostringstream out;
    drive::RunLine(*game, "helm -100 15", out);
    EXPECT_NEAR(Autopilot::WindAngle(), -100, 2);
    drive::RunLine(*game, "steer 10 -20 90", out);
    EXPECT_LT(glm::distance(Autopilot::Position(), Vec2{10, -20}), 2.5f);
    drive::RunLine(*game, "state", out);
    EXPECT_THAT(out.str(), testing::HasSubstr(R"("windDirection":180.0,"windSpeed":6.0)"));
}

}  // namespace

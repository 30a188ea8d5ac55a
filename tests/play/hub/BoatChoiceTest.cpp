/*
 * Play tests for choosing a boat: the choice has to build the right type, show a throttle only
 * where the table says so, move and answer the helm. A parameterised suite runs the same test for
 * each toggle in the table. The other tests follow what has to change along with the boat, such as
 * the gear lamps, the throttle lever, the way of steering and the camera flag on the hub.
 */
#include "drive/Autopilot.h"
#include "engine/ui/Widgets.h"
#include "play/hub/HubTest.h"

namespace Kestrane::sail {
namespace {

struct Choice {
    const char* toggle;
    BoatType type;
    bool throttle;
};

constexpr Choice choices[] = {
    {"TogBoatPerson", BoatType::Person, false},           {"TogBoatOrigReef", BoatType::Dinghy, false},
    {"TogBoatOrigFull", BoatType::Dinghy, false},         {"TogBoatRIB", BoatType::Rib, true},
    {"TogBoatYachtJib", BoatType::YachtWheel, false},     {"TogBoatLargeYacht", BoatType::SuperYacht, false},
    {"TogBoatCatamaran", BoatType::Catamaran, false},     {"TogBoatShip", BoatType::Ship, true},
    {"TogBoatRC", BoatType::SpeedMachine, true},          {"TogBoatPowerCruiser", BoatType::PowerCruiser, true},
    {"TogBoatHelicopter", BoatType::Helicopter, true},    {"TogBoatYachtJibTiller", BoatType::YachtTiller, false},
    {"TogBoatYachtForces", BoatType::YachtForces, false},
};

class FirstBoatChosen : public HubTest, public testing::WithParamInterface<Choice> {};

TEST_P(FirstBoatChosen, MovesAndSteers) {
    ChooseBoat(GetParam().toggle);
    ASSERT_EQ(Hub().OnMyBoat<BoatManager>()->boatType, GetParam().type);
    EXPECT_EQ(game->CanTap("SliderThrottlesAdj"), GetParam().throttle);

    const Vec3 start = Hub().myBoatInstance->Position();
    // The person gets a one-second push on the sailor stick first; the other types set off without
    // it.
    if (GetParam().type == BoatType::Person) game->Hold("JoystickSailor", {0, 1}, 1);
    // A newly built sailing boat lies close to the wind.
    drive::Autopilot(*game).Helm(80, 12);
    EXPECT_GT(glm::distance(Hub().myBoatInstance->Position(), start), 5);
    EXPECT_GT(Boat().boatSpeedF, 1);

    const float heading = Boat().boatHeadingWorld;
    drive::Thumb rudder(*game, "JoystickRudder");
    rudder.Push({1, 0});
    // A turn to either side counts. The difference is taken as an angle, so a swing from 355 to 5
    // degrees is 10 and not 350.
    EXPECT_TRUE(
        game->WaitUntil([&] { return std::abs(engine::DeltaAngle(heading, Boat().boatHeadingWorld)) > 10; }, 20));
}

// The toggle names the test because GoogleTest needs unique names, and two rows share
// BoatType::Dinghy.
INSTANTIATE_TEST_SUITE_P(EveryToggle, FirstBoatChosen, testing::ValuesIn(choices),
                         [](const auto& row) { return row.param.toggle; });

using BoatChoiceTest = HubTest;

TEST_F(BoatChoiceTest, TheThrottleWorksTheGearsAndLeavesWithTheMotor) {
    ChooseBoat("TogBoatRIB");
    const struct {
        float lever;
        ObjectHandle lamp;
    } gears[] = {{1, Hub().goPropF}, {0, Hub().goPropN}, {-1, Hub().goPropR}};
    for (const auto& gear : gears) {
        game->Slide("SliderThrottlesAdj", gear.lever);
        game->Wait(1);
        // Comparing addresses picks out the one row under test, so with the lever at 0 only
        // goPropN may be lit. Both loops must take the rows by reference for this.
        for (const auto& other : gears) EXPECT_EQ(IsActive(other.lamp), &other == &gear) << gear.lever;
    }
    // The last gear left the lever at -1, so the boat ends up going astern.
    EXPECT_TRUE(game->WaitUntil([] { return Boat().boatSpeedF < 0; }));

    ChooseBoat("TogBoatOrigFull");
    game->Wait(1);
    EXPECT_FALSE(IsActive(Hub().throttles));
    EXPECT_FALSE(IsActive(Hub().goPropDial));
}

TEST_F(BoatChoiceTest, TheMotorButtonStopsTheDriveUntilItStartsTheMotorAgain) {
    ChooseBoat("TogBoatRIB");
    ASSERT_TRUE(game->WaitUntil([] { return Boat().boatSpeedF > 3; }));

    game->Tap("ButPropellor");
    EXPECT_EQ(Hub().propellorSpeed, 0);
    EXPECT_EQ(Hub().throttleSlider->Value(), 0) << "the lever shows neutral";
    EXPECT_FALSE(game->CanTap("SliderThrottlesAdj"));
    // The slider can no longer be tapped, so the test moves it silently and calls its handler
    // directly.
    Hub().throttleSlider->SetValueWithoutNotify(1);
    Hub().SliderThrottlesAdj();
    EXPECT_EQ(Boat().boatSpeedThrottle, 0) << "a lever moved anyhow drives nothing";
    EXPECT_TRUE(game->WaitUntil([] { return Boat().boatSpeedF < 0.1f; }, 10));
    // Reaching a low speed once is not enough; the boat has to stay slow.
    game->Wait(2);
    EXPECT_LT(Boat().boatSpeedF, 0.1f);

    game->Tap("ButPropellor");
    EXPECT_EQ(Hub().throttleSlider->Value(), 0.5f);
    EXPECT_TRUE(game->WaitUntil([] { return Boat().boatSpeedF > 3; }));
    game->Slide("SliderThrottlesAdj", -1);
    EXPECT_TRUE(game->WaitUntil([] { return Boat().boatSpeedF < 0; }));
}

TEST_F(BoatChoiceTest, ClosingThePanelOnFootGivesTheDinghy) {
    ChooseBoat("TogBoatPerson");
    // The helper opens the panel and taps the name it is given, so a close button works here as
    // well as a toggle.
    ChooseBoat("ButBoatClose");
    EXPECT_EQ(Hub().OnMyBoat<BoatManager>()->boatType, BoatType::Dinghy);
    EXPECT_FALSE(IsActive(Hub().goPanBoatSel));
}

TEST_F(BoatChoiceTest, TheNextSetUpEndsSteeringBySails) {
    ChooseBoat("TogBoatYachtForces");
    // Read again after the next choice, so the test relies on the same BoatManager serving both
    // boats.
    const auto& manager = *Hub().OnMyBoat<BoatManager>();
    EXPECT_TRUE(manager.doYawCalcs);
    EXPECT_FALSE(Hub().autoCameraSlew);

    ChooseBoat("TogBoatYachtJib");
    EXPECT_FALSE(manager.doYawCalcs);
    EXPECT_FALSE(manager.holdCourse);
    EXPECT_TRUE(Hub().autoCameraSlew);
}

}  // namespace
}  // namespace Kestrane::sail

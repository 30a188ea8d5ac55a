/*
 * Play tests that work the running sailing scene through its on-screen controls, then compare what
 * a finger can reach with the state of the hub, the display and the boat. They start from HubTest,
 * on the water with no boat chosen, and go on mostly by taps. The order of taps matters, since a
 * menu or panel has to be open before a button in it can be tapped. The table of drills and
 * lessons goes another way: it sets the mode and number directly and then asks the hub to set
 * itself up.
 */
#include "engine/ui/Widgets.h"
#include "game/camera/CameraControl.h"
#include "game/training/StepLearner.h"
#include "game/training/StepSelection.h"
#include "online/front/NewsScene.h"
#include "play/hub/HubTest.h"

namespace Kestrane::sail {
namespace {

using testing::UnorderedElementsAreArray;

class ActivityTest : public HubTest {
protected:
    /// The boat controls that a finger can reach, without "Joystick".
    std::vector<std::string> Controls() {
        // Sticks are listed without their prefix, so "Rudder" stands for the widget
        // "JoystickRudder", while buttons keep their full names. The tables in the tests have to
        // follow the same convention.
        std::vector<std::string> found;
        for (const std::string stick : {"Rudder", "Mainsheet", "Sailor", "SailorBal", "Centreboard", "MainHalyard",
                                        "VangOut", "JibPort", "JibStar"}) {
            if (game->CanTap("Joystick" + stick)) found.push_back(stick);
        }
        for (const char* button : {"ButAutoMain", "ButAutoWeight", "ButAutoJib"}) {
            if (game->CanTap(button)) found.emplace_back(button);
        }
        return found;
    }
};

TEST_F(ActivityTest, EachDrillAndLessonGetsItsControlsAndHeading) {
    // Lies far outside the angles in the table, so it marks a row whose heading is not checked.
    constexpr float any = 999;
    const struct {
        Activity mode;
        int number;
        std::vector<std::string> controls;
        // Signed turn in degrees from windDirectionG to the boat's yaw: with the wind value at 0,
        // a row of -90 expects a yaw of 270.
        float offWind;
    } rows[] = {
        {Activity::Drills, 1, {"Rudder"}, -90},
        {Activity::Drills, 2, {"SailorBal"}, -90},
        {Activity::Drills, 5, {"Mainsheet", "ButAutoMain"}, -60},
        {Activity::Drills, 6, {}, any},
        {Activity::Drills, 8, {"Centreboard"}, -120},
        {Activity::Drills, 10, {"VangOut"}, 45},
        {Activity::Sailing,
         0,
         {"Rudder", "Centreboard", "MainHalyard", "VangOut", "ButAutoMain", "ButAutoWeight"},
         -80},
        {Activity::Sailing, 1, {}, -80},
        {Activity::Sailing, 9, {"Rudder"}, 100},
        {Activity::Sailing, 10, {"Rudder", "ButAutoMain"}, 100},
        {Activity::Sailing, 14, {"Rudder", "Mainsheet"}, -120},
        {Activity::Sailing, 15, {"Rudder"}, -150},
        {Activity::Sailing, 34, {"Rudder", "Mainsheet", "MainHalyard", "Centreboard"}, 30},
        {Activity::Sailing, 35, {"Rudder", "Mainsheet", "Sailor"}, 35},
        {Activity::Sailing, 38, {"Rudder", "Mainsheet", "VangOut", "ButAutoWeight"}, 35},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "activity " << static_cast<int>(row.mode) << ", number " << row.number);
        Hub().mode = row.mode;
        // The number goes to both partners, so they cannot disagree, and it has to be in place
        // before the two set-up calls below.
        Hub().Partner<StepControls>().intHelpControl = row.number;
        Hub().Partner<StepLearner>().intStepLearn = row.number;
        Hub().SetVars(true);
        Hub().PrefsUpdated(GameManager::rereadAll, true);
        EXPECT_THAT(Controls(), UnorderedElementsAreArray(row.controls));
        // An exact comparison is enough, as the value is copied from the same constant. The
        // controls have already been compared by now.
        if (row.offWind == any) continue;
        EXPECT_NEAR(engine::DeltaAngle(Boat().windDirectionG, Hub().myBoatInstance->Euler().y), row.offWind, 0.1);
    }
}

TEST_F(ActivityTest, TheGoMenuLeadsFromAnyActivityToAnyOther) {
    ChooseBoat("TogBoatYachtJib");
    Go("ButGoRacing");
    EXPECT_EQ(Hub().mode, Activity::Race);
    EXPECT_TRUE(game->CanTap("ButCoachHat"));
    EXPECT_TRUE(Boat().flickOn);

    Go("ButGoSteps");
    game->Wait(0.5f);
    // The yacht chosen at the start is gone: going to the steps has built a dinghy in its place.
    EXPECT_EQ(Hub().OnMyBoat<BoatManager>()->boatType, BoatType::Dinghy);
    EXPECT_TRUE(Hub().Partner<StepSelection>().showStepSelection) << "the rebuild leaves the list open";

    game->Press("LeaveMyRoom");
    // Long enough for a scene change to show up in the next check, and for the boat to gather the
    // speed checked at the end.
    game->Wait(5);
    EXPECT_EQ(Scenes::ActiveIndex(), SceneIndex::sailing) << "with the list open, leaving only closes it";
    EXPECT_EQ(Hub().gameIdent, "explore");
    EXPECT_FALSE(game->CanTap("ButCoachHat"));
    EXPECT_GT(Boat().boatSpeedF, 1);
}

TEST_F(ActivityTest, TheRaceBonusIsForTheDinghyEvenBeforeABoatIsChosen) {
    ASSERT_EQ(Hub().boatType, BoatType::NotChosen);
    // ASSERT_TRUE needs a function that returns void, and on failure it leaves only this lambda,
    // not the whole test.
    const auto bonusAfterFlyOver = [this] {
        Go("ButGoRacing");
        // The bonus is tapped only once pathHotdog has gone inactive, which may take up to 30
        // seconds.
        ASSERT_TRUE(game->WaitUntil([] { return !IsActive(Hub().pathHotdog); }, 30));
        game->Tap("RaceBonus");
    };
    bonusAfterFlyOver();
    EXPECT_TRUE(IsActive(Hub().goBonusPanel));
    EXPECT_TRUE(game->Shows("Bonus this Race:"));
    EXPECT_TRUE(game->CanTap("JoystickVangOut"));
    game->Wait(4);
    EXPECT_FALSE(IsActive(Hub().goBonusPanel));

    Go("ButGoSailing");
    ChooseBoat("TogBoatRIB");
    bonusAfterFlyOver();
    EXPECT_FALSE(IsActive(Hub().goBonusPanel)) << "a motor boat has no bonus";
}

TEST_F(ActivityTest, LessonsGetBackWhatARaceOrATrialHid) {
    ChooseBoat("TogBoatOrigFull");
    Go("ButGoRacing");
    // Puts the sticks away by hand, so that the mainsheet stick checked at the end can only be
    // there because the lessons brought it back.
    Display().ShowJoyBoatControlsAll(false);
    Go("ButGoSteps");
    game->Tap("SelPontoonReturn");
    EXPECT_TRUE(Hub().pontoon->ActiveInHierarchy());
    EXPECT_FALSE(IsActive(Hub().goRaceArea));
    EXPECT_FALSE(Hub().Partner<CameraControl>().watchPath);
    EXPECT_TRUE(game->CanTap("JoystickMainsheet"));
}

TEST_F(ActivityTest, EachAidTradesPlacesWithItsSticks) {
    ChooseBoat("TogBoatYachtJibTiller");
    const std::pair<const char*, const char*> aids[] = {
        {"ButAutoMain", "JoystickMainsheet"}, {"ButAutoWeight", "JoystickSailor"}, {"ButAutoJib", "JoystickJibStar"}};
    for (const auto& [button, stick] : aids) {
        // The aids are on at the start, so the stick is out of reach until the tap switches its
        // aid off.
        EXPECT_FALSE(game->CanTap(stick)) << stick;
        game->Tap(button);
        EXPECT_TRUE(game->CanTap(stick)) << stick;
    }
    EXPECT_FALSE(Boat().autoMainsailOn);
    EXPECT_FALSE(Boat().autoWeight);
    // By now all three aids are off together; the second round switches them on again one by one
    // and expects each stick to go.
    for (const auto& [button, stick] : aids) {
        game->Tap(button);
        EXPECT_FALSE(game->CanTap(stick)) << stick;
    }
}

TEST_F(ActivityTest, TwoFingersWorkRudderAndSheetAtOnce) {
    game->Wait(3);
    // Without this tap the sheet is worked automatically and its stick cannot be reached.
    game->Tap("ButAutoMain");
    const float sheet = Boat().myMainsheet;
    drive::Thumb left(*game, "JoystickRudder");
    drive::Thumb right(*game, "JoystickMainsheet");
    left.Push({1, 0});
    // The direction that raises myMainsheet depends on the side of the boom: 1 with the boom to
    // port, -1 otherwise.
    right.Push({Boat().boomOnPortSide ? 1 : -1, 0});
    // Both thumbs are pushed during the same half second, so a stick that lost its touch to the
    // other would leave its value behind.
    game->Wait(0.5f);
    EXPECT_GT(Boat().myRudderAngle, 10);
    EXPECT_GT(Boat().myMainsheet, sheet + 0.05f);
}

TEST_F(ActivityTest, TheAnchorHoldsAndReleasesTheBoat) {
    game->Wait(3);
    game->Tap("ButAnchor");
    // Both distances are measured from this point: under 0.3 after two seconds at anchor, over 2
    // after four more seconds without it.
    const Vec3 held = Hub().myBoatInstance->Position();
    game->Wait(2);
    EXPECT_LT(glm::distance(Hub().myBoatInstance->Position(), held), 0.3f);
    game->Tap("ButAnchor");
    game->Wait(4);
    EXPECT_GT(glm::distance(Hub().myBoatInstance->Position(), held), 2);
}

TEST_F(ActivityTest, OptionsGiveOwnWindAndSailingWithoutARudder) {
    // The first ButCheat opens the options for the two toggles and the second closes them again
    // before the wind button is tapped.
    for (const char* name : {"ButCheat", "TogWindOverride", "ToggleNoRudderOpt", "ButCheat", "ButUseWindAdj"})
        game->Tap(name);
    game->Slide("SliderWindAdj", 14);
    EXPECT_TRUE(game->WaitUntil([] { return Boat().windSpeedG == 14; }));
    EXPECT_TRUE(game->Shows("has fake wind"));

    // Neither an aid nor a settings row brings back the stick of a rudder that is gone.
    for (const char* name :
         {"ButNoRudder", "ButAutoMain", "ButSettings", "ButPmR1B2", "ButSettings", "ButAutoWeight"}) {
        // Checked after each tap, the first of which takes the rudder off. ButSettings comes
        // twice, to open the panel for ButPmR1B2 and to close it again.
        game->Tap(name);
        EXPECT_FALSE(game->CanTap("JoystickRudder")) << name;
        EXPECT_FALSE(IsActive(Boat().myRudder)) << name;
    }
    game->Press("ToggleNoRudderOpt");
    EXPECT_TRUE(game->CanTap("JoystickRudder"));
    EXPECT_TRUE(IsActive(Boat().myRudder));
}

TEST_F(ActivityTest, ClosingTheOptionsLeavesOnlyTheSticksThatWork) {
    for (const char* name : {"ButCheat", "ToggleNoRudderOpt", "ButCheat", "ButAutoMain", "ButNoRudder"})
        game->Tap(name);
    ASSERT_TRUE(game->CanTap("JoystickMainsheet"));
    // Opening and closing the options once more switches the automatic mainsail back on, so the
    // sheet stick goes, while the rudder stick stays away.
    game->Tap("ButCheat");
    game->Tap("ButCheat");
    EXPECT_TRUE(Boat().autoMainsailOn);
    EXPECT_FALSE(game->CanTap("JoystickMainsheet"));
    EXPECT_FALSE(game->CanTap("JoystickRudder"));
}

TEST_F(ActivityTest, VideoProductionReachesEveryInterfaceLevel) {
    NewsScene::devMode = NewsScene::hideForVideoProd = true;
    const struct {
        int level;
        bool menus, smallIcons, helpIcons;
    } cycle[] = {{2, false, true, true}, {1, false, true, false}, {0, false, false, false}, {3, true, true, true}};
    // Each tap goes one level down, and from 0 back to 3, so four taps visit every level and end
    // where they began.
    for (const auto& expected : cycle) {
        SCOPED_TRACE(expected.level);
        game->Tap("ButHideShow");
        EXPECT_EQ(Display().intDisplay, expected.level);
        EXPECT_EQ(game->CanTap("ButGoMenu"), expected.menus);
        EXPECT_EQ(Display().Control(BoatControl::Rudder).goIcoSmall->ActiveSelf(), expected.smallIcons);
        EXPECT_EQ(Display().goJoyHelpIcos->ActiveSelf(), expected.helpIcons);
    }
}

TEST_F(ActivityTest, TheEyeClearsTheScreenButKeepsWhatSteeringNeeds) {
    ChooseBoat("TogBoatShip");
    game->Tap("ButHideShow");
    EXPECT_FALSE(game->CanTap("ButGoMenu"));
    EXPECT_FALSE(IsActive(Display().goInstrumentPanel));
    EXPECT_TRUE(IsActive(Display().goRudderMin));
    EXPECT_TRUE(game->CanTap("JoystickRudder"));
    // Here, without the flags for video production, a single further tap leads straight back to
    // the full display.
    game->Tap("ButHideShow");
    EXPECT_EQ(Display().intDisplay, DisplayController::levelFull);
    EXPECT_TRUE(game->CanTap("ButGoMenu"));
}

}  // namespace
}  // namespace Kestrane::sail

/*
 * Plays a running game by touch and reads back from its live components what moved: the boat's
 * controls, the camera rig, the inset view or a lesson's success panel. Every test begins on the
 * water, and the static accessors look their component up afresh on each call, so nothing needs
 * keeping across a change of boat. Gestures go in through named widgets or as raw touches, and
 * game time has to pass before their effect is read. Exact comparisons mark a value that must stay
 * untouched or has reached a limit; the others allow for motion in progress.
 */
#include "content/boats/BoatDesign.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Rect.h"
#include "game/PrefKeys.h"
#include "game/boat/BoatManager.h"
#include "game/camera/CameraControl.h"
#include "game/hub/GameManager.h"
#include "game/training/StepLearner.h"
#include "sailing/boat/MyBoatCalcs.h"
#include "sailing/sails/SetMyJib.h"
#include "support/play/GameTest.h"

namespace Kestrane::sail {
namespace {

using engine::Input;

// Where pinches put their first finger and where the wheel turns. With spans up to 200 the second
// finger reaches x 622 at the same height, so that stretch is what the gestures touch.
constexpr Vec2 openWater{422, 200};

class SticksAndCamera : public support::GameTest {
protected:
    void SetUp() override {
        StartOnWater();
        game->Wait(0.5f);
    }

    // These dereference what they find without a check, so they are for use only after SetUp has
    // put the game on the water.
    static GameManager& Hub() { return *FindComponent<GameManager>(); }
    static MyBoatCalcs& Boat() { return *Hub().MyBoat(); }
    static CameraControl& Rig() { return *FindComponent<CameraControl>(); }
    static GameObject& Eye() { return *GameObject::Find("Main Camera"); }

    // The second of waiting is for the new boat to take its place, as callers read its components
    // straight afterwards.
    void ChooseBoat(std::string_view toggle) {
        game->Tap("ButBoatSel");
        game->Tap(toggle);
        game->Wait(1);
    }

    // The whole gesture is given before a single frame. Only the second finger's place changes:
    // Pinch(100, 200) puts it down 100 from the first and lifts it at 200, which doubles the span.
    void Pinch(float fromSpan, float toSpan) {
        const int first = game->NextFinger();
        const int second = game->NextFinger();
        Input::TouchDown(first, openWater);
        Input::TouchDown(second, openWater + Vec2(fromSpan, 0));
        Input::TouchUp(second, openWater + Vec2(toSpan, 0));
        Input::TouchUp(first, openWater);
        game->Frame();
    }

    // The wait keeps this pair of taps apart from the next pair, so that four calls count as four
    // double taps.
    void DoubleTap() {
        for (int tap = 0; tap < 2; ++tap) game->Tap("JoystickCamera");
        game->Wait(0.5f);
    }
};

TEST_F(SticksAndCamera, EachStickMovesItsOwnControlAndNotTheCamera) {
    ChooseBoat("TogBoatYachtJibTiller");
    // With the automatic helpers on, a control could move without its stick, and the checks below
    // would prove nothing.
    Hub().SetAutoMainsail(false);
    Hub().SetAutoWeight(false);
    Hub().SetAutoJib(false);
    Prefs::SetFlag(prefkey::showJoySailorBal, true);
    Hub().PrefsUpdated(GameManager::aidChanged, true);

    const SetMyJib& jib = *Hub().OnMyBoat<SetMyJib>();
    // Each push points the way that raises its control, and `control` is a reference to the live
    // field, so it shows later changes. The boat must therefore not be replaced while the loop
    // runs.
    const struct {
        const char* stick;
        Vec2 push;
        const float& control;
    } cases[] = {
        {"JoystickSailor", {0, 1}, Boat().mySailorForeAft},
        {"JoystickSailorBal", {1, 0}, Boat().mySailorAcross},
        {"JoystickCentreboard", {0, -1}, Boat().myCentreboardPosition},
        {"JoystickVangOut", {0, -1}, Boat().myVang},
        {"JoystickJibPort", {1, 0}, jib.jSheetPort},
        {"JoystickJibStar", {-1, 0}, jib.jSheetStar},
        {"JoystickMainsheet", {1, 0}, Boat().myMainsheet},
        {"JoystickRudder", {1, 0}, Boat().myRudderAngle},
    };
    const float height = Rig().heightMount;
    for (const auto& c : cases) {
        drive::Thumb thumb(*game, c.stick);
        // The opposite push comes first, so that a control which starts at its upper end still has
        // room to rise by more than 0.02.
        thumb.Push(-c.push);
        game->Wait(0.4f);
        const float before = c.control;
        thumb.Push(c.push);
        game->Wait(0.4f);
        EXPECT_GT(c.control, before + 0.02f) << c.stick;
    }
    EXPECT_EQ(Rig().heightMount, height);
    EXPECT_EQ(Rig().angleMountSwipe, 0);
}

TEST_F(SticksAndCamera, DraggingSwingsAndLiftsTheCameraWhichEasesBack) {
    const float height = Eye().Position().y;
    game->Hold("JoystickCamera", {0.7f, 0.7f}, 1);
    const float swipe = Rig().angleMountSwipe;
    EXPECT_GT(swipe, 50);
    EXPECT_GT(Eye().Position().y, height + 5);
    EXPECT_TRUE(engine::Camera::Main()->Sees(Hub().myBoatInstance->Position()));

    // The angle holds still for the first 2.5 seconds after the drag and eases back only later: a
    // swipe of 60 must be below 6 after ten seconds more.
    game->Wait(2.5f);
    EXPECT_EQ(Rig().angleMountSwipe, swipe);
    game->Wait(10);
    EXPECT_LT(Rig().angleMountSwipe, swipe / 10);

    game->Hold("JoystickCamera", {0, -1}, 3);
    // Three seconds downwards are enough to reach the floor, which is the higher of the boat's own
    // minimum and -0.8.
    EXPECT_EQ(Rig().heightMount, std::max(Hub().OnMyBoat<BoatManager>()->camHeightMin, -0.8f));
}

TEST_F(SticksAndCamera, APinchZoomsWithinLimitsUnlessABoatStickIsHeld) {
    Rig().SetCameraPosition(4);
    Pinch(100, 200);
    EXPECT_FLOAT_EQ(Rig().heightMount, 4);
    {
        // The thumb lives only in this block, so the later pinches are made with no stick held.
        // The frame lets the game notice the held rudder before the fingers land.
        drive::Thumb rudder(*game, "JoystickRudder");
        game->Frame();
        Pinch(100, 200);
        EXPECT_FLOAT_EQ(Rig().heightMount, 4);
    }

    Prefs::SetFloat(prefkey::sensitivity, 2);
    // The rig works from its own copy of the preference, so it has to read the new sensitivity
    // before the pinch.
    Rig().ReadPartPrefs();
    Pinch(100, 101);
    EXPECT_NEAR(Rig().heightMount, 4, 0.1f) << "a sensitive pinch that hardly moves must not double the height";

    Input::Wheel(-100, openWater);
    game->Frame();
    EXPECT_EQ(Rig().heightMount, 350);
}

TEST_F(SticksAndCamera, ADoubleTapCyclesThePresets) {
    Rig().SetCameraPosition(2);
    std::vector<int> presets;
    for (int i = 0; i < 4; ++i) {
        DoubleTap();
        presets.push_back(Rig().lastCameraPosition);
    }
    // From preset 2 the cycle goes on to 3 and 4, then wraps to 1 and not to a preset 0.
    EXPECT_THAT(presets, testing::ElementsAre(3, 4, 1, 2));
    EXPECT_TRUE(game->Shows("Also drag up or sideways"));
}

TEST_F(SticksAndCamera, TheBowViewHoldsItsWindwardBias) {
    // The -100 below belongs to wind from starboard, so the test stops here if the start gives
    // another side.
    ASSERT_EQ(Boat().windwardSide, WindwardSide::StarboardSide);
    Rig().SetCameraPosition(7);
    game->Wait(20);
    EXPECT_EQ(Rig().angleMountWindwardCurrent, -100);
}

TEST_F(SticksAndCamera, OnBoardTheDragOnlyTurnsAndTheEyesLookAround) {
    ChooseBoat("TogBoatLargeYacht");
    ASSERT_TRUE(Hub().OnMyBoat<BoatManager>()->camFirstPerson);
    const float height = Rig().heightMount;
    game->Hold("JoystickCamera", {0, 1}, 0.5f);
    EXPECT_EQ(Rig().heightMount, height);

    const float yaw = Eye().Euler().y;
    game->Hold("JoystickEyes", {1, 0}, 0.5f);
    // DeltaAngle takes the short way round, so a turn from 350 to 20 degrees still counts as 30.
    EXPECT_NEAR(engine::DeltaAngle(yaw, Eye().Euler().y), 30, 4);
    game->Hold("JoystickEyes", {0, 1}, 2);
    EXPECT_EQ(Rig().eyesUp, -90);
    game->Tap("ButResetEyes");
    EXPECT_EQ(Rig().eyesUp, 0);
}

TEST_F(SticksAndCamera, TheCameraReturnsToTheOwnBoatFromOtherTargets) {
    const GameObject* own = Rig().camTarget.Get();
    Rig().intCamTargetNumber = cameraTarget::drone;
    Rig().SetCameraTarget();
    game->Wait(0.1f);
    const Vec3 hovering = Eye().Position();
    Rig().MilliDelaySlew = 100;
    game->Hold("JoystickCamera", {1, 1}, 1);
    EXPECT_LT(glm::distance(Eye().Position(), hovering), 0.01f);
    Rig().ResetPositions();
    EXPECT_EQ(Rig().camTarget.Get(), own);

    // With nothing recorded there is no such target, and the rig must stay on the player's boat
    // instead of losing its target.
    Rig().intCamTargetNumber = cameraTarget::firstRecordedBoat;
    Rig().SetCameraTarget();
    game->Frame();
    EXPECT_EQ(Rig().camTarget.Get(), own) << "there is no recorded boat";
}

TEST_F(SticksAndCamera, TheFlyOverLastsTenSecondsAndEndsBehindTheBoat) {
    game->Press("ButGoRacing");
    game->Wait(1);
    Hub().ShowRacePath(true);
    game->Wait(9.5f);
    // Half a second before the end the camera is still at its fly-over distance, about 182.5 from
    // the target; the next second passes the ten-second mark.
    EXPECT_NEAR(glm::distance(Eye().Position(), GameObject::Find("pathTarget")->Position()), std::hypot(180, 30), 2);
    game->Wait(1);
    EXPECT_FALSE(Rig().watchPath);
    EXPECT_EQ(Rig().heightMount, 5);
    EXPECT_LT(glm::distance(Eye().Position(), Hub().myBoatInstance->Position()), 20);
}

TEST_F(SticksAndCamera, TheInsetButtonCyclesViewsThatFillTheirFrame) {
    const struct {
        int from;
        const char* camera;
        int stored;
    } cases[] = {{0, "CameraLookingUpwind", 1}, {1, "CameraUpHigh", 2}, {3, nullptr, 2}, {2, nullptr, 0}};
    for (const auto& c : cases) {
        Rig().ChangeViewportCamera(c.from, false);
        game->Tap("Viewport");
        ui::LayOut();
        EXPECT_EQ(Prefs::GetInt(prefkey::camViewport, -1), c.stored) << c.from;
        const auto cameras = engine::Camera::Active();
        ASSERT_EQ(cameras.size(), c.camera ? 2u : 1u) << c.from;
        if (!c.camera) continue;

        EXPECT_EQ(cameras.back()->Object().Name(), c.camera);
        const engine::Camera::Viewport view = cameras.back()->viewport;
        // The viewport is in fractions of the screen: on a screen 1000 wide, x 0.7 with width 0.2
        // has its centre at 0.8, or 800, which must match the frame's centre.
        const Vec2 centre = Vec2(view.x + view.width / 2, view.y + view.height / 2) * engine::Screen::Size();
        EXPECT_LT(glm::distance(centre, ui::Rect::Of(*Rig().goViewPortBorder).ScreenBox().Centre()), 1);
    }
}

TEST_F(SticksAndCamera, TheLookAroundLessonPassesOnlyInsideTheLeewardBand) {
    auto& lessons = *FindComponent<StepLearner>();
    game->Press("ButGoSteps");
    lessons.intStepLearn = 20;
    lessons.StepLearnPlay();
    game->Wait(1.5f);
    ASSERT_NE(Boat().windwardSide, WindwardSide::WindwardUnClear);
    const float leeward = Boat().windwardSide == WindwardSide::StarboardSide ? 1 : -1;
    // In turn: the right size on the windward side, too little, too much, and inside the band. The
    // passing angle comes last, so a success panel that stays open cannot spoil the other checks.
    for (const float swipe : {-80.0f, 60.0f, 100.0f, 80.0f}) {
        Rig().angleMountSwipe = swipe * leeward;
        Rig().CameraJoystickMoved(0, 0);
        game->Wait(0.2f);
        EXPECT_EQ(IsActive(lessons.goSuccess), swipe == 80) << swipe;
    }
}

TEST_F(SticksAndCamera, EachBoatIsSeenWholeFromItsOwnStartSpot) {
    const auto& camera = *Eye().GetComponent<engine::Camera>();
    for (const char* toggle : {"TogBoatOrigFull", "TogBoatYachtJib", "TogBoatRIB", "TogBoatPowerCruiser"}) {
        ChooseBoat(toggle);
        if (game->CanTap("ButBoatClose")) game->Tap("ButBoatClose");
        game->Wait(1);
        GameObject& boat = *Hub().myBoatInstance;
        const content::HullShape& hull = content::DesignOf(Hub().boatType).hull;
        for (const float end : {hull.stern, hull.bow}) {
            // The hull's ends lie on the boat's own z axis, so they are turned with the boat
            // before its position is added.
            EXPECT_TRUE(camera.Sees(boat.Position() + boat.Rotation() * Vec3(0, 0, end))) << toggle << " at " << end;
        }
        EXPECT_TRUE(camera.Sees(Boat().myOnBoard->Child(0)->FindChild("Rig/WindIndicator")->Position())) << toggle;
    }

    ChooseBoat("TogBoatPerson");
    // Six seconds each way take the person far forward and then far back, and the same camera must
    // keep both in view.
    for (const float way : {1.0f, -1.0f}) {
        game->Hold("JoystickSailor", {0, way}, 6);
        EXPECT_TRUE(camera.Sees(Boat().mySailor->Position()));
    }
}

}  // namespace
}  // namespace Kestrane::sail

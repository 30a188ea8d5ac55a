/*
 * Drags a joystick with one finger and checks the amounts it reports, where it moves and when it
 * lets go. The callback collects each amount in a list that the tests read or clear between steps.
 * A touch has to begin in the start box, and its first point becomes the zero of the amount.
 */
#include "content/ui/KitTest.h"
#include "game/sticks/SailJoystickScript.h"

namespace content {
namespace {

/// A stick of radius 50 in the middle of the screen, with a start box a little larger.
class StickTest : public KitTest {
protected:
    StickTest() {
        stick->RectStartBox = box;
        stick->JoystickExecuted = [this](Vec2 amount) { amounts.push_back(amount); };
        Step();
    }

    const Vec2 home{422, 195};
    // The box has to be declared before the stick, which is created as its child.
    kit::Widget<> box = kit::Stack(canvas, "Box").Size(120, 120);
    kit::Widget<SailJoystickScript> stick = kit::Stack(box, "Stick").Size(100, 100).With<SailJoystickScript>();
    std::vector<Vec2> amounts;
};

TEST_F(StickTest, TheAmountCountsFromTheFirstTouchBetweenTheDeadZones) {
    // The touch is 50 off the middle but still in the box, and has to report zero rather than a
    // full push.
    const Vec2 start = home + Vec2(40, -30);
    Down(start);
    EXPECT_THAT(amounts, testing::ElementsAre(Vec2(0)));

    // With a radius of 50, 4 pixels fall in the inner dead zone, 25 give 0.5, and 46 already count
    // as full. The last is 500 long and is cut to length 1 in the same direction.
    const std::pair<Vec2, Vec2> cases[] = {
        {{4, 0}, {0, 0}}, {{0, -25}, {0, -0.5f}}, {{46, 0}, {1, 0}}, {{-300, 400}, {-0.6f, 0.8f}}};
    for (const auto& [offset, amount] : cases) {
        Move(start + offset);
        EXPECT_LT(glm::distance(amounts.back(), amount), 1e-4f) << offset.x << ", " << offset.y;
    }

    amounts.clear();
    Up(start);
    EXPECT_THAT(amounts, testing::IsEmpty()) << "the control keeps its last value";
    EXPECT_EQ(BoxOf(stick).Centre(), home);
}

TEST_F(StickTest, APanFromOutsideTheStartBoxNeverExecutes) {
    // The box reaches 60 to each side, and a touch exactly on its edge counts as outside. Moving
    // in later does not start the stick.
    Down(home + Vec2(60, 0));
    Move(home + Vec2(20, 0));
    EXPECT_THAT(amounts, testing::IsEmpty());
}

TEST_F(StickTest, HidingEndsThePanAtOnce) {
    Down(home + Vec2(10, 10));
    Move(home + Vec2(60, 10));
    stick.Hidden();
    // Shown again without a frame in between, so the pan must end in the act of hiding and not at
    // the next update.
    stick.Object().SetActive(true);
    amounts.clear();
    Move(home + Vec2(70, 10));

    EXPECT_THAT(amounts, testing::IsEmpty());
    EXPECT_FALSE(stick->Executing);
    EXPECT_EQ(BoxOf(stick).Centre(), home);
}

TEST_F(StickTest, AFollowingStickStaysInItsArea) {
    stick->FollowSpeed = 1;
    stick->RestrictJoystickPositionTo = box;
    Down(home);
    Move(home + Vec2(80, 0));
    // The finger is 80 away and the radius is 50, so the stick follows by the 30 left over. At 300
    // it would need 250, but the box stops it at 60.
    EXPECT_NEAR(BoxOf(stick).Centre().x, home.x + 30, 0.01f);
    Move(home + Vec2(300, 0));
    EXPECT_NEAR(BoxOf(stick).Centre().x, home.x + 60, 0.01f);
}

TEST_F(StickTest, EightAxisModeSnaps) {
    stick->EightAxisMode = true;
    // A smaller part of 7 against 10 snaps to the diagonal, 6 against 10 to the axis. The result
    // has the full radius even for a tiny input, as the last case shows.
    EXPECT_EQ(stick->UpdateForEightAxisMode({10, -7}, 10), Vec2(7, -7));
    EXPECT_EQ(stick->UpdateForEightAxisMode({-10, 6}, 10), Vec2(-10, 0));
    EXPECT_EQ(stick->UpdateForEightAxisMode({0, 1}, 10), Vec2(0, 10));
}

}  // namespace
}  // namespace content

/*
 * Feeds touches, wheel turns and time directly to the recognisers, without a scene or a frame
 * loop. Time moves only through Advance, so each test decides exactly how long a finger stays
 * down. A Watched gesture registers itself and notes each state it reports; tests that replace its
 * callback do their own counting.
 */
#include "engine/input/Gestures.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/input/Input.h"

namespace engine {
namespace {

/// A listening gesture and all that it has reported.
template <class Kind>
struct Watched : Kind {
    Watched() {
        Screen::SetSize(844, 390);
        // The callback and the registration both refer to this very object, so it must stay where
        // it is and not be copied.
        this->stateUpdated = [this] { reports.push_back(this->State()); };
        Gestures::Add(*this);
    }
    long Count(GestureState state) const { return std::count(reports.begin(), reports.end(), state); }

    std::vector<GestureState> reports;
};

void Tap(Vec2 point, float secondsDown, float secondsAfter) {
    Gestures::TouchDown(0, point);
    Gestures::Advance(secondsDown);
    Gestures::TouchUp(0, false);
    Gestures::Advance(secondsAfter);
}

TEST(Gestures, AHeldPanReportsSixtyTimesASecondAtAnyFrameRate) {
    for (const int framesPerSecond : {10, 30, 50, 60, 144}) {
        Watched<PanGesture> pan;
        pan.threshold = 0;
        Gestures::TouchDown(0, {10, 10});
        // Two seconds make 120 reports at any rate: six in each frame at 10 frames a second, and
        // none in some frames at 144.
        for (int frame = 0; frame < 2 * framesPerSecond; ++frame)
            Gestures::Advance(1.0f / static_cast<float>(framesPerSecond));
        Gestures::TouchUp(0, false);
        Gestures::Advance(1);

        EXPECT_EQ(pan.Count(GestureState::Executing), 120) << framesPerSecond;
        EXPECT_EQ(pan.reports.front(), GestureState::Began);
        EXPECT_EQ(pan.reports.back(), GestureState::Ended);
    }
}

TEST(Gestures, EachPanKeepsToTheFingerThatLandedInItsMask) {
    Watched<PanGesture> left;
    Watched<PanGesture> right;
    left.mask = [](Vec2 point) { return point.x < 100; };
    right.mask = [](Vec2 point) { return point.x >= 100; };

    Gestures::TouchDown(1, {50, 0});
    Gestures::TouchDown(2, {150, 0});
    Gestures::TouchMove(1, {53, 0});
    EXPECT_TRUE(left.reports.empty()) << "within the threshold";
    // The finger crosses into the other half but stays with the pan it started with. The mask is
    // asked only where a finger lands.
    Gestures::TouchMove(1, {170, 0});
    Gestures::TouchMove(2, {150, 80});
    Gestures::TouchUp(2, false);

    EXPECT_EQ(left.Focus(), Vec2(170, 0));
    // No time has passed, so the pan has begun but not yet executed; those reports come from
    // Advance.
    EXPECT_EQ(left.State(), GestureState::Began);
    EXPECT_THAT(right.reports, testing::ElementsAre(GestureState::Began, GestureState::Ended));
}

TEST(Gestures, AListenerMayRemoveItsGestureInMidReport) {
    Watched<PanGesture> pan;
    pan.threshold = 0;
    Gestures::TouchDown(0, {});
    int reports = 0;
    pan.stateUpdated = [&] {
        ++reports;
        Gestures::Remove(pan);
    };
    // Long enough for a dozen reports, but removal in the first one has to stop the rest of the
    // same call.
    Gestures::Advance(0.2f);
    EXPECT_EQ(reports, 1);
}

TEST(Gestures, TellsADoubleTapFromSingleOnes) {
    struct Case {
        const char* name;
        float secondsDown, gap, apart;
        int singles, doubles;
    };
    // After the times and the distance come the single and double taps expected. Half a second or
    // more between taps makes two singles, and a finger held for 0.8 seconds is no tap at all.
    for (const Case& c : {Case{"quick", 0.05f, 0.1f, 5, 0, 1}, Case{"slow", 0.05f, 0.6f, 5, 2, 0},
                          Case{"held", 0.8f, 0.1f, 5, 0, 0}, Case{"far apart", 0.05f, 0.1f, 200, 1, 0}}) {
        Watched<TapGesture> twice;
        Watched<TapGesture> once;
        twice.tapsRequired = 2;
        // The single tap has to wait until a double one is ruled out, or a quick pair would count
        // as both.
        once.waitsForFailureOf = &twice;
        Tap({0, 0}, c.secondsDown, c.gap);
        // The extra second lets a waiting single tap be decided before the counts are read.
        Tap({c.apart, 0}, c.secondsDown, 1);

        EXPECT_EQ(once.Count(GestureState::Ended), c.singles) << c.name;
        EXPECT_EQ(twice.Count(GestureState::Ended), c.doubles) << c.name;
    }
}

TEST(Gestures, APinchTakesOverFromAPanAndTheWheelIsAPinch) {
    Watched<PanGesture> pan;
    pan.threshold = 0;
    pan.yieldsToPinch = true;
    Watched<PinchGesture> pinch;
    float scale = 1;
    pinch.stateUpdated = [&] {
        // Each report gives only the change since the one before, so the factors are multiplied
        // together.
        if (pinch.State() == GestureState::Executing) scale *= pinch.ScaleMultiplier();
    };

    Gestures::TouchDown(0, {0, 0});
    Gestures::TouchDown(1, {100, 0});
    EXPECT_EQ(pan.reports.back(), GestureState::Ended);
    Gestures::TouchMove(1, {150, 0});
    Gestures::TouchMove(0, {-50, 0});
    Gestures::TouchUp(0, false);
    Gestures::TouchUp(1, false);
    // The fingers go from 100 apart to 150 and then 200. Spreading them makes the scale smaller:
    // 100/150 * 150/200 = 0.5.
    EXPECT_FLOAT_EQ(scale, 0.5f);

    Gestures::Wheel(1, {});
    EXPECT_LT(scale, 0.5f);
    // A turn back has to undo the turn forward exactly, so that the zoom does not creep.
    Gestures::Wheel(-1, {});
    EXPECT_FLOAT_EQ(scale, 0.5f);
}

}  // namespace
}  // namespace engine

// The tests of those lessons that are passed or failed by how the boat is sailed.

#include "game/WidgetAccess.h"
#include "game/hub/GameManager.h"
#include "game/training/StepLearner.h"
#include "sailing/aids/BarIndicator.h"
#include "sailing/aids/WindwardFacing.h"
#include "sailing/boat/MyBoatCalcs.h"

namespace Kestrane::sail {
namespace {

using Course = BoatCourseDescription;

// Down means a tenth of the hoist or less. Lesson 28 and the mooring and pontoon arrivals share
// this limit.
constexpr float sailDown = 0.1f;  // Of the halyard.
constexpr float stopped = 0.1f;   // Knots.

// The same pair of steps that LearnerSteps sends to CheckUpwindLegs. The two must agree, or the
// legs would advance in a lesson that the finish marker ignores.
bool IsUpwindLesson(int step) {
    return step == 21 || step == 22;
}

}  // namespace

// Does nothing unless a lesson step is active. A lesson can pass at once by its state, fill a bar
// while the state lasts, or go to a Check method that remembers earlier calls or can also fail it.
void MyBoatCalcs::LearnerSteps() {
    auto& lessons = Partner<StepLearner>();
    if (!lessons.learnStepActive) return;
    // Copied once, so if StepLearnSuccess moves on to another lesson, the bar and the switch below
    // still judge the one this call began with.
    const int step = lessons.intStepLearn;
    if (MeetsLessonGoal(step)) lessons.StepLearnSuccess();
    if (FillsLessonBar(step)) Partner<BarIndicator>().ChangeIndicatorBar(1);
    // Cleared after FillsLessonBar has read it. The flag has to be set again before the next call
    // for the bar of lesson 16 to go on filling.
    nearYellowTail = false;

    // clang-format off
    switch (step) {
        case 8: case 9:            return CheckTack();
        case 10:                   return CheckGybe();
        case 21: case 22:          return CheckUpwindLegs();
        case 29:                   return CheckMooringArrival();
        case 30: case 31: case 32: return CheckPontoonArrival();
        case 34:                   return CheckBeachArrival();
        default:                   return;
    }
    // clang-format on
}

// The lessons that pass as soon as the boat is in the right state.
bool MyBoatCalcs::MeetsLessonGoal(int step) const {
    // clang-format off
    switch (step) {
        case 5: case 6: case 7:    return boatCourse == Course::Reach;
        case 11: case 13: case 14: return telltalesPerfect;
        case 12: return myMainsheet < 0.3f;
        case 17: return myMainsheet < 0.2f && (boatCourse == Course::Run || boatCourse == Course::ByTheLee);
        case 18: return telltalesPerfect && boatCourse == Course::Reach;
        case 19: return BeatsWell();
        case 28: return myMainsailHal <= sailDown;
        // Sliding to either side counts, so 1.2 and -1.2 both pass.
        case 33: return std::abs(boatSpeedS) > 1;
        // WindDetection fixes the wind at 4 knots for this lesson and at 13 for the next, so these
        // two speeds have to be within the boat's reach in those winds.
        case 35: return boatSpeedF > 1.3f;
        case 36: return boatSpeedF > 4.6f;
        case 38: return myVang > 0.8f;
        case 39: return myVangIncMainsheet > 0.8f;
        case 40: return myVang < 0.2f && myMainsheet < 0.8f && myVangIncMainsheet < 0.5f;
        // A narrow window around the half setting: 0.5, which RelocateToStartArea also gives the
        // vang, lies in the middle of it.
        case 41: return BeatsWell() && myVang > 0.45f && myVang < 0.55f;
        default: return false;
    }
    // clang-format on
}

// The lessons whose bar fills for as long as the boat is in the right state.
bool MyBoatCalcs::FillsLessonBar(int step) const {
    // clang-format off
    switch (step) {
        case 16: return nearYellowTail;
        case 24: return telltalesPerfect;
        // Stricter than lesson 17, which also accepts sailing by the lee and a mainsheet of up to
        // 0.2.
        case 25: return boatCourse == Course::Run && myMainsheet < 0.1f;
        case 26: case 27: return BeatsWell();
        default: return false;
    }
    // clang-format on
}

// Compares the boom's side with the side stored when the check was armed. If it was on port and is
// now on starboard, the boat has tacked or gybed, and goingDownwind tells which. On a course that
// fits neither branch the check stays armed, so the tack can still pass once the boat settles
// close-hauled on the new side.
void MyBoatCalcs::CheckTack() {
    auto& lessons = Partner<StepLearner>();
    if (!tackingReady) boomOnPortSidePrevious = boomOnPortSide;
    tackingReady = true;

    const bool crossed = boomOnPortSide != boomOnPortSidePrevious;
    if (crossed && goingDownwind) {
        // Disarming makes the next call store the new side. Without it the same gybe would still
        // count as a crossing, and would pass as a tack as soon as the boat came up to
        // close-hauled.
        tackingReady = false;
        SetText(lessons.txtStepsLearnSteer, "Oops, just gybed \n turn towards wind to tack");
    } else if (crossed && boatCourse == Course::CloseHauled) {
        lessons.StepLearnSuccess();
        tackingReady = false;
        SetText(lessons.txtStepsLearnSteer, "Perfect Tack");
    }
    // Comes last, so it replaces a message written earlier in the same call.
    if (PointsTooHigh()) SetText(lessons.txtStepsLearnSteer, "Keep turning \n hold steering over");
}

// The mirror of CheckTack, with its own arming flag but the same boomOnPortSidePrevious. Here a
// crossing passes when sailing downwind, and one that ends close-hauled rearms the check for
// another try.
void MyBoatCalcs::CheckGybe() {
    auto& lessons = Partner<StepLearner>();
    if (!gybingReady) boomOnPortSidePrevious = boomOnPortSide;
    gybingReady = true;
    if (boomOnPortSide == boomOnPortSidePrevious) return;

    if (goingDownwind) {
        gybingReady = false;
        lessons.StepLearnSuccess();
        SetText(lessons.txtStepsLearnSteer, "Perfect Gybe");
    } else if (boatCourse == Course::CloseHauled) {
        gybingReady = false;
        SetText(lessons.txtStepsLearnSteer, "Oops, tacked, \n try turning away from wind");
    }
}

// Close-hauled first, then on port tack; the finish marker ends the third leg.
void MyBoatCalcs::CheckUpwindLegs() {
    auto& aid = *GetComponent<WindwardFacing>();
    // With the boom on port the boat is on starboard tack. Both aids are set before the telltales
    // are tested, so they follow the tack even while the sails are badly trimmed.
    aid.ShowTargetStar(boomOnPortSide);
    aid.ShowTargetPort(!boomOnPortSide);
    if (!telltalesPerfect) return;

    auto& lessons = Partner<StepLearner>();
    // The else-if lets one call finish one leg at most, even when the first branch moves the
    // sub-step on.
    if (lessons.intStepLearnSub == 1 && boatCourse == Course::CloseHauled) {
        lessons.StepLearnGoUpwind2();
        Partner<BarIndicator>().ChangeIndicatorBar(30);
    } else if (lessons.intStepLearnSub == 2 && !boomOnPortSide) {
        lessons.StepLearnGoUpwind3();
        Partner<BarIndicator>().ChangeIndicatorBar(60);
    }
}

// Reaching the marker early has no effect: in sub-step 1 or 2 the method returns before touching
// the bar or the lesson.
void MyBoatCalcs::UpwindFinishTrigger(bool /*justHit*/, int /*hitLocation*/) {
    if (!Simulates()) return;
    auto& lessons = Partner<StepLearner>();
    if (!IsUpwindLesson(lessons.intStepLearn) || lessons.intStepLearnSub != 3) return;
    Partner<BarIndicator>().ChangeIndicatorBar(100);
    lessons.StepLearnSuccess();
}

void MyBoatCalcs::CheckMooringArrival() {
    if (myMainsailHal <= sailDown && boatSpeedF < stopped && nearMooringRope) PassLessonMoored();
    SpeedControlCoaching();
}

// The order decides. At -0.5 knots beside the pontoon with the sail down, the boat would also meet
// the test for passing, but going astern is judged first and fails it. A drift of -0.2 is
// tolerated and passes.
void MyBoatCalcs::CheckPontoonArrival() {
    if (HitBowOrStern()) {
        FailLesson("Oops, \n you just crashed into pontoon \n and broke the boat \n Try again");
    } else if (boatSpeedF < -0.3f) {
        FailLesson("Oops, \n going backwards is a great skill \n but not this time \n Try again");
    } else if (boatSpeedF < stopped && myMainsailHal <= sailDown && nearPontoon) {
        PassLessonMoored();
    } else {
        SpeedControlCoaching();
    }
}

// A crash comes first, since a lesson that has failed can no longer be passed.
void MyBoatCalcs::CheckBeachArrival() {
    if (HitBowOrStern())
        FailLesson("Oops, \n you just crashed onto the sand \n and broke the centreboard \n Try again");
    // Easier than the pontoon: anything below 0.3 knots will do, and the sail may still be up.
    if (boatSpeedF < 0.3f && nearBeach) PassLessonMoored();
}

void MyBoatCalcs::FailLesson(const char* why) {
    Partner<StepLearner>().StepLearnFail();
    Hub().OnBoardStepText(why);
}

void MyBoatCalcs::PassLessonMoored() {
    Partner<StepLearner>().StepLearnSuccess();
    onMooring = true;
}

// The first match wins: 3.5 knots near the pontoon gives the warning to slow down, 0.5 there gives
// the call to drop the sail, and 0.5 further off asks for speed. Away from the pontoon, exactly 1
// or exactly 3 knots writes nothing and leaves the last message standing.
void MyBoatCalcs::SpeedControlCoaching() {
    if (boatSpeedF > 3) {
        Hub().OnBoardStepText(
            "Slow Down, \n or steer downwind of pontoon \n to prevent overshoot \nor drop sail (let it flap first)");
    } else if (nearPontoon) {
        Hub().OnBoardStepText("Drop Sail, \n pull halyard down");
    } else if (boatSpeedF < 1) {
        Hub().OnBoardStepText("Speed up, \n need to keep control");
    } else if (boatSpeedF > 1 && boatSpeedF < 3) {
        Hub().OnBoardStepText("Steady!");
    }
}

}  // namespace Kestrane::sail

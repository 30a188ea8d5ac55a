// The on-board coach, who takes up one topic after another.

#include "game/hub/GameManager.h"
#include "online/front/NewsScene.h"
#include "sailing/boat/MyBoatCalcs.h"

namespace Kestrane::sail {
namespace {

using Course = BoatCourseDescription;

// The order is the coaching order: OnBoardCoach steps through the values by adding one, and relies
// on Telltales being first and Twist last.
enum Topic { Telltales = 1, Balance, Trim, Basic, Basic2, Twist };

/// In the order of the hub's pictures. High and low say how the boat points for its trim.
enum Pictogram { FlappingHigh, FlappingOut, Perfect, Ignore, StarboardHigh, PortHigh, StarboardLow, PortLow };

}  // namespace

// Once the wait is over, moves to the next topic and keeps doCoachTree set until a topic that is
// switched on has had its turn. Moving the sailor sets doCoachTree too, which brings the current
// topic up again without waiting.
void MyBoatCalcs::OnBoardCoach(float timeRepeated) {
    if (Hub().mode == Activity::Drills || NewsScene::hideForVideoProd) {
        // Keeping the timer full means that a whole wait passes before coaching resumes.
        coachT = coachTMax;
        return;
    }
    if (coachT > 0) {
        coachT -= timeRepeated;
    } else {
        coachT = coachTMax;
        ++currentCoachInt;
        Hub().ClearOnBoardCoach();
        doCoachTree = true;
    }
    if (!doCoachTree) return;

    // A collision or a boat stuck too close to the wind jumps the queue, whichever topic was due.
    if (useCoachBasic && (HitBowOrStern() || PointsTooHigh())) currentCoachInt = Basic;
    // Stepping on from Twist gives 7, which wraps round to 1.
    if (currentCoachInt > Twist) currentCoachInt = Telltales;
    if (Coach(currentCoachInt)) {
        doCoachTree = false;
    } else {
        // A topic that is off costs one call; the next call tries the one after it.
        ++currentCoachInt;
    }
}

// False when the topic is switched off.
bool MyBoatCalcs::Coach(int topic) {
    switch (topic) {
        case Telltales:
            if (useCoachTelltales) Hub().OnBoardCoach(TelltalesPictogram());
            return useCoachTelltales;
        case Balance:
            if (useCoachBalance) Hub().OnBoardCoachText(BalanceAdvice());
            return useCoachBalance;
        // Only raises a flag. TrimDragFactor, which knows the pitch error, picks the text and
        // lowers the flag.
        case Trim: showCoachTrim = useCoachTrim; return useCoachTrim;
        case Basic:
            if (useCoachBasic) Hub().OnBoardCoachText(SteeringAdvice(false));
            return useCoachBasic;
        case Basic2:
            if (useCoachBasic2) Hub().OnBoardCoachText(SteeringAdvice(true));
            return useCoachBasic2;
        case Twist:
            // With nothing to say, the topic still counts as done and the coach stays quiet until
            // the next turn.
            if (useCoachTwist && myVangIncMainsheet > myVang && myVangAfterWindEffect > 0.65f) {
                Hub().OnBoardCoachText(
                    "Care not to 'oversheet' \n Like having vang on too hard \n hooked sails are slow)");
            }
            return useCoachTwist;
        default: return false;
    }
}

int MyBoatCalcs::TelltalesPictogram() const {
    // The order matters: pointing too high is tested before plain flapping, so that the cause is
    // shown and not just the symptom.
    if (PointsTooHigh()) return FlappingHigh;
    if (mainSailFlapping) return FlappingOut;
    if (telltalesPerfect) return Perfect;
    if (mainSailLuffing) return boomOnPortSide ? StarboardHigh : PortHigh;
    const bool offTheWind = boatCourse == Course::BroadReach || boatCourse == Course::Run;
    // The sheet is almost fully out here, so there is little left to ease.
    if (offTheWind && myMainsheet < 0.1f) return Ignore;
    return boomOnPortSide ? StarboardLow : PortLow;
}

const char* MyBoatCalcs::BalanceAdvice() const {
    // The exact comparison works because sailing flat adds a heel of zero to upright.
    if (heelTarget == upright) {
        const bool flat = std::abs(heelAngleAb - upright) < 5;
        return flat ? "Keep it flat, \n Good Work!" : "Need to Keep it flatter, \n It's hard";
    }
    const bool heeledToLeeward = boomOnPortSide == (heelAngleAb >= upright);
    // Degrees past the target towards the boom, on either tack. Boom to port, target 370 and heel
    // 375 give 5; boom to starboard, target 350 and heel 345 give 5 as well.
    const float beyondTarget = boomOnPortSide ? heelAngleAb - heelTarget : heelTarget - heelAngleAb;
    if (heeledToLeeward && beyondTarget > 2) return "Keep boat flatter, \n Sailor: Move to windward";
    if (heeledToLeeward && beyondTarget > -2)
        return "Heel of boat\n Looks Perfect \n \n Check Trim or \n wait for speed";
    if (boatCourse == Course::Run) return "Heel boat to windward, \n Running with 1 sail: windward better than leeward";
    return "Heel boat towards sail, \n Sailor: Move to leeward side";
}

const char* MyBoatCalcs::SteeringAdvice(bool secondForm) const {
    if (HitBowOrStern()) return "Hold steering one way, \n Touch and drag bottom left 'rudder'";
    if (!PointsTooHigh()) return "";
    // The two basic topics share these texts. Head to wind, the first form explains zigzagging and
    // the second says to bear away; on other courses they swap.
    if ((boatCourse == Course::HeadToWind) != secondForm) {
        return "Hold steering one way, \n Boats can't sail directly into the wind \n try going zig zag upwind";
    }
    return "Steer more away from the wind, \n Try to get the sail full (rounded in shape)";
}

}  // namespace Kestrane::sail

// The fastest that each boat goes in each wind, which the server and the game take for the fastest that a trial or a
// race can be sailed.

#include <deque>
#include <map>

#include "content/boats/BoatDesign.h"
#include "engine/ui/Slider.h"
#include "sailing/wind/Wind.h"
#include "services/BoatSpeeds.h"
#include "support/play/BoatTest.h"

namespace {

using namespace Kestrane::sail;
namespace boats = services::boats;

/// The true winds measured, up to the strongest that the boat model takes in the wind limits of a trial's grade.
constexpr float winds[] = {2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 25, 30};
constexpr float strongestWind = 30;
/// Off the wind, from head to wind to a run.
constexpr float angles[] = {0, 30, 35, 40, 45, 50, 60, 75, 90, 105, 120, 135, 150, 165, 180};
constexpr int trialGrade = 3;
/// What a boat makes good into the wind is taken over this many physics steps, five seconds: a boat that shoots into
/// the wind makes good more for a moment, and loses it soon.
constexpr std::size_t upwindSteps = 250;

class TopSpeed : public support::BoatTest, public testing::WithParamInterface<BoatType> {
protected:
    /// The fastest over the water on any point of sail, or at full throttle, in a steady true wind of that speed.
    float Fastest(BoatType type, float knots) {
        Choose(type);
        // As in a trial.
        Hub().SetWindSpeedLimits(trialGrade);
        wind->Blow(windDirection, knots);
        // The wind's flicks are allowed for apart: the table is of the wind that the boat feels.
        Boat().flickOn = false;
        // Until the boat feels it.
        game->Wait(1);
        float fastest = 0;
        windiest = 0;
        upwind = 0;
        // Kept on open water, whatever its speed.
        // The last seconds' places, to see what it made good into the wind, whatever its helm did.
        std::deque<Vec3> last;
        const auto note = [&] {
            const Vec3 at = Boat().Object().Position();
            last.push_back(at);
            if (last.size() > upwindSteps) {
                last.pop_front();
                const float from = glm::radians(Boat().windDirectionG);
                const Vec3 move = (at - last.front()) / (upwindSteps * Time::fixedDelta);
                upwind = std::max(upwind, move.x * std::sin(from) + move.z * std::cos(from));
            }
            if (glm::length(at) > 100) {
                Boat().Object().SetPosition(Vec3{0});
                last.clear();
            }
            fastest = std::max(fastest, std::hypot(Boat().boatSpeedF, Boat().boatSpeedS));
            windiest = std::max(windiest, Boat().windSpeedG);
            return false;
        };
        if (Manager().hasMotor && !Hub().propellorOn) game->Press("ButPropellor");
        if (Manager().hasMotor && Hub().throttleSlider->Object().ActiveInHierarchy()) {
            Place(90);
            Boat().AllSpeedZero();
            last.clear();
            game->Slide("ThrottleSlider", 1);
            pilot->HoldHeading(90, 40, note);
            game->Slide("ThrottleSlider", 0);
        } else {
            for (float windAngle : angles) {
                Place(windAngle);
                // From a standstill, whatever the last boat or wind left.
                Boat().AllSpeedZero();
                last.clear();
                pilot->HoldHeading(Boat().boatHeadingWorld, 40, note);
            }
        }
        EXPECT_EQ(windiest, knots);
        return fastest;
    }

    float windiest = 0;
    float upwind = 0;
};

TEST_P(TopSpeed, OfEveryBoatIsWithinTheTableInEveryWind) {
    Launch(BoatType::Dinghy, strongestWind);
    const BoatType type = GetParam();
    const int number = static_cast<int>(type);
    std::string measured = fmt::format("{:2}:", number);
    for (float knots : winds) {
        const float fastest = Fastest(type, knots);
        measured += fmt::format(" {:5.1f}/{:4.1f}", fastest, upwind);
        EXPECT_LE(fastest, boats::TopSpeedKn(number, knots)) << number << " in " << knots << " kn";
        EXPECT_LE(fastest, boats::TopSpeedKn(boats::anyBoat, knots)) << number << " in " << knots << " kn";
        EXPECT_LE(upwind, boats::UpwindKn(number, knots)) << number << " in " << knots << " kn";
    }
    const auto& hull = content::DesignOf(type).hull;
    EXPECT_LE(std::max(hull.bow, -hull.stern), boats::ReachM(number)) << number;
    EXPECT_LE(std::max(hull.bow, -hull.stern), boats::ReachM(boats::anyBoat)) << number;
    // The measured row, top speed / made good into the wind, by wind, for the next measuring.
    RecordProperty("measured", measured);
}

// Each type in a game of its own, from the same start, so that no boat's measuring depends on the boats before it.
INSTANTIATE_TEST_SUITE_P(EveryType, TopSpeed,
                         testing::Values(BoatType::Person, BoatType::Dinghy, BoatType::Rib, BoatType::YachtWheel,
                                         BoatType::SuperYacht, BoatType::Catamaran, BoatType::Ship,
                                         BoatType::SpeedMachine, BoatType::PowerCruiser, BoatType::Helicopter,
                                         BoatType::YachtTiller, BoatType::YachtForces));

}  // namespace

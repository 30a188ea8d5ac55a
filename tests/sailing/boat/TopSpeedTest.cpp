// The fastest that each boat goes, which the server takes for the fastest that a trial can be sailed.

#include <fmt/core.h>

#include "content/boats/BoatDesign.h"
#include "engine/ui/Slider.h"
#include "server/TrialCourse.h"
#include "support/play/BoatTest.h"

namespace {

using namespace Kestrane::sail;
namespace course = server::course;

/// The strongest true wind that the boat model takes, in the wind limits of a trial's grade.
constexpr float strongestWind = 30;
constexpr int trialGrade = 3;

class TopSpeed : public support::BoatTest {
protected:
    /// The fastest over the water on any point of sail, or at full throttle.
    float Fastest(BoatType type) {
        Choose(type);
        // As in a trial.
        Hub().SetWindSpeedLimits(trialGrade);
        float fastest = 0;
        const auto note = [&] {
            fastest = std::max(fastest, std::hypot(Boat().boatSpeedF, Boat().boatSpeedS));
            windiest = std::max(windiest, Boat().windSpeedG);
            return false;
        };
        if (Manager().hasMotor && !Hub().propellorOn) game->Press("ButPropellor");
        if (Manager().hasMotor && Hub().throttleSlider->Object().ActiveInHierarchy()) {
            Place(90);
            game->Slide("ThrottleSlider", 1);
            pilot->HoldHeading(90, 40, note);
            game->Slide("ThrottleSlider", 0);
        } else {
            for (float windAngle : {60.0f, 80.0f, 100.0f, 120.0f, 140.0f, 160.0f}) {
                Place(windAngle);
                pilot->Helm(windAngle, 40, note);
            }
        }
        EXPECT_EQ(windiest, strongestWind);
        return fastest;
    }

    float windiest = 0;
};

TEST_F(TopSpeed, OfEveryBoatIsWithinWhatTheServerAllowsATrial) {
    Launch(BoatType::Dinghy, strongestWind);
    const struct {
        std::string_view trialType;
        BoatType type;
    } trialBoats[] = {
        {"Dinghy", BoatType::Dinghy},
        {"Yacht", BoatType::YachtTiller},
        {"SuperYacht", BoatType::SuperYacht},
        {"RIB", BoatType::Rib},
    };
    float fastestOfAll = 0, longestOfAll = 0;
    for (const auto& boat : trialBoats) {
        const course::TrialBoat& allowed =
            *std::ranges::find(course::trialBoats, boat.trialType, &course::TrialBoat::type);
        const float fastest = Fastest(boat.type);
        const auto& hull = content::DesignOf(boat.type).hull;
        fmt::print("{}: {:.2f} kn, hull {:.1f} m\n", boat.trialType, fastest, hull.Length());
        EXPECT_LE(fastest, allowed.knots) << boat.trialType;
        EXPECT_LE(std::max(hull.bow, -hull.stern), allowed.reach) << boat.trialType;
    }
    for (BoatType type : {BoatType::Person, BoatType::Dinghy, BoatType::Rib, BoatType::YachtWheel, BoatType::SuperYacht,
                          BoatType::Catamaran, BoatType::Ship, BoatType::SpeedMachine, BoatType::PowerCruiser,
                          BoatType::Helicopter, BoatType::YachtTiller, BoatType::YachtForces}) {
        const float fastest = Fastest(type);
        const auto& hull = content::DesignOf(type).hull;
        fmt::print("type {}: {:.2f} kn, hull {:.1f} .. {:.1f} m\n", static_cast<int>(type), fastest, hull.stern,
                   hull.bow);
        fastestOfAll = std::max(fastestOfAll, fastest);
        longestOfAll = std::max({longestOfAll, hull.bow, -hull.stern});
    }
    EXPECT_LE(fastestOfAll, course::anyBoat.knots);
    EXPECT_LE(longestOfAll, course::anyBoat.reach);
}

}  // namespace

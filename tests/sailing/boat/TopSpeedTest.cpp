// The fastest that each boat goes, which the server takes for the fastest that a trial can be sailed.

#include <map>

#include "content/boats/BoatDesign.h"
#include "engine/ui/Slider.h"
#include "services/BoatSpeeds.h"
#include "support/play/BoatTest.h"

namespace {

using namespace Kestrane::sail;
namespace boats = services::boats;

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
        // Kept on open water, whatever its speed.
        const auto note = [&] {
            if (glm::length(Boat().Object().Position()) > 100) Boat().Object().SetPosition(Vec3{0});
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
                pilot->HoldHeading(Boat().boatHeadingWorld, 40, note);
            }
        }
        EXPECT_EQ(windiest, strongestWind);
        return fastest;
    }

    float windiest = 0;
};

TEST_F(TopSpeed, OfEveryBoatIsWithinWhatTheServerAllowsATrial) {
    Launch(BoatType::Dinghy, strongestWind);
    std::map<BoatType, float> fastest;
    for (BoatType type : {BoatType::Person, BoatType::Dinghy, BoatType::Rib, BoatType::YachtWheel, BoatType::SuperYacht,
                          BoatType::Catamaran, BoatType::Ship, BoatType::SpeedMachine, BoatType::PowerCruiser,
                          BoatType::Helicopter, BoatType::YachtTiller, BoatType::YachtForces}) {
        fastest[type] = Fastest(type);
        const auto& hull = content::DesignOf(type).hull;
        EXPECT_LE(fastest[type], boats::TopSpeedKn(boats::anyBoat, strongestWind)) << static_cast<int>(type);
        EXPECT_LE(std::max(hull.bow, -hull.stern), boats::ReachM(boats::anyBoat)) << static_cast<int>(type);
    }
    // The boats that a trial's type gives the player.
    const std::pair<std::string_view, BoatType> trialBoats[] = {
        {"Dinghy", BoatType::Dinghy},
        {"Yacht", BoatType::YachtTiller},
        {"SuperYacht", BoatType::SuperYacht},
        {"RIB", BoatType::Rib},
    };
    for (const auto& [trialType, type] : trialBoats) {
        const int allowed = boats::TrialBoatType(trialType);
        const auto& hull = content::DesignOf(type).hull;
        EXPECT_LE(fastest[type], boats::TopSpeedKn(allowed, strongestWind)) << trialType;
        EXPECT_LE(std::max(hull.bow, -hull.stern), boats::ReachM(allowed)) << trialType;
    }
}

}  // namespace

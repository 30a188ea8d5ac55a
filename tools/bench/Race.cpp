/*
 * Takes the game by its own buttons into a race, and then sails a lap with the autopilot while the
 * fleet keeps it company. ComeToTheLine has to run before Sail, which allows the clock only ten
 * seconds to come within four of the gun. Missing a time limit, losing the fleet or leaving the
 * racing stage early throws drive::Failure.
 */
#include "bench/Race.h"

#include "bench/Fleet.h"
#include "content/course/Course.h"
#include "drive/Autopilot.h"
#include "game/boat/BoatManager.h"
#include "game/hub/GameManager.h"
#include "online/race/RaceControl.h"
#include "online/race/RaceProgress.h"
#include "sailing/environment/EnviromentWindEtc.h"

namespace bench {
namespace {

using namespace Kestrane::sail;

constexpr float secondsBeforeGun = 10;
constexpr float longestLeg = 180;
/// Further from the game's boat than any place in the formation.
constexpr float fleetRadius = 40;

GameManager& Hub() {
    return *GameManager::Instance;
}

GameObject& Course() {
    return *Hub().Partner<EnviromentWindEtc>().goCourseAll;
}

void Require(bool holds, const char* failure) {
    if (!holds) throw drive::Failure(failure);
}

// The count takes in the game's own boat, hence the one added to the rivals. Distance is measured
// over the water, without height.
void RequireWholeFleet() {
    int boats = 0;
    engine::ForEachComponent<BoatManager>([&](const BoatManager& boat) {
        const Vec3 position = boat.Object().Position();
        if (glm::distance(Vec2{position.x, position.z}, drive::Autopilot::Position()) < fleetRadius) ++boats;
    });
    Require(boats == 1 + Fleet::rivalCount, "the fleet is not together");
}

/// In the course's own space: over the line, round the top mark and round the bottom one.
std::vector<Vec3> Waypoints() {
    const Vec3 top = Hub().Partner<EnviromentWindEtc>().goCourseTopMark->LocalPosition();
    const Vec3 bottom = content::course::bottomMark;
    const Vec3 right{9, 0, -2}, beyond{0, 0, 8}, left{-9, 0, 2};
    return {{0, 0, 7}, top + right, top + beyond, top + left, bottom + left, bottom - beyond, bottom + right};
}

}  // namespace

// The folder is declared ahead of the game, so it exists when its path is read and outlives the
// game.
Race::Race() : game_({.dataDir = dataFolder_.Path()}) {}

void Race::ComeToTheLine() {
    for (const char* button : {"ButAccept", "ButPlay", "ButPlay", "WelcomeClose"}) game_.Tap(button);
    game_.GetEngine().Install<Fleet>(Course().Rotation());
    game_.Wait(2);
    game_.Tap("ButGoMenu");
    game_.Tap("ButGoRacing");
    const auto countingDown = [] { return Hub().Partner<RaceControl>().raceClock >= -secondsBeforeGun; };
    Require(game_.WaitUntil(countingDown, longestLeg), "no race began");
}

void Race::Sail(const std::function<void()>& afterFrame) {
    // Wraps a condition so that `afterFrame` runs before each test of it; the comma passes on the
    // result of the condition alone.
    const auto withFrames = [&afterFrame](auto done) { return [&afterFrame, done] { return afterFrame(), done(); }; };
    const auto timeToGo = [] { return Hub().Partner<RaceControl>().raceClock >= -4; };
    // From -10 to -4 is six seconds, so a limit of ten leaves four to spare.
    Require(game_.WaitUntil(withFrames(timeToGo), secondsBeforeGun), "the race clock stood still");

    drive::Autopilot pilot(game_);
    pilot.arrivalRadius = 4;
    for (const Vec3 waypoint : Waypoints()) {
        RequireWholeFleet();
        const Vec3 place = Course().TransformPoint(waypoint);
        const Vec2 point{place.x, place.z};
        const auto there = [&] { return glm::distance(pilot.Position(), point) < pilot.arrivalRadius; };
        Require(pilot.SailTo(point, longestLeg, withFrames(there)), "the boat did not reach a mark");
    }
    Require(Hub().OnMyBoat<RaceProgress>()->raceStage == racestage::racing, "the race ended before the lap");
}

}  // namespace bench

/*
 * Sails complete races in the running game and checks progress, messages and results. One test
 * steers leg by leg with the autopilot and goes on into the next race; the other steps a race
 * pilot until a condition holds, moving its boat on the way. Both must enter the room and await
 * race 1 before a pilot is made.
 */
#include "drive/Autopilot.h"
#include "drive/RacePilot.h"
#include "support/play/RaceTest.h"

namespace Kestrane::sail {
namespace {

class WholeRace : public support::RaceTest {
protected:
    // The pilot is built on the game, so it goes before the base class tears down, even when a
    // failed assertion has ended the test early.
    void TearDown() override {
        pilot.reset();
        RaceTest::TearDown();
    }

    std::optional<drive::Autopilot> pilot;
};

TEST_F(WholeRace, IsSailedByTheSticksWithNoServerAndTheNextOneFollows) {
    EnterRoom();
    GoRacing();
    ASSERT_TRUE(AwaitRace(1));
    ASSERT_TRUE(AwaitClock(-4));
    EXPECT_TRUE(game->Shows("Stay behind the line until 0"));
    pilot.emplace(*game);

    ASSERT_TRUE(CrossStartLine(*pilot));
    ASSERT_TRUE(game->Shows("First Starter:"));
    ASSERT_TRUE(RoundTopMark(*pilot));
    ASSERT_TRUE(game->Shows("Mark1:  1st"));
    ASSERT_TRUE(RoundBottomMark(*pilot));
    ASSERT_TRUE(game->Shows("Mark2:  1st"));
    ASSERT_TRUE(RoundTopMark(*pilot));
    ASSERT_TRUE(game->Shows("Mark3:  1st"));
    ASSERT_TRUE(Finish(*pilot));
    pilot.reset();

    game->Wait(0.5f);
    EXPECT_TRUE(game->Shows("Finish:  1st"));
    EXPECT_TRUE(game->Shows("1 of 1")) << "the results board opens";
    EXPECT_EQ(Hub().intRacesFinished, 1);

    ASSERT_TRUE(AwaitRace(2, 63));
    game->Frame();
    EXPECT_FALSE(game->Shows("Your place"));
    EXPECT_EQ(Progress().courseIndex, 0);
    EXPECT_LT(glm::distance(Boat().Object().Position(), GameObject::Find("RaceSpawnPoint")->Position()), 3);
}

// The benchmark's racers sail so, whatever a stranger does to their races.
TEST_F(WholeRace, IsSailedByTheRacePilotFromWhereverItsBoatIsPut) {
    EnterRoom();
    GoRacing();
    ASSERT_TRUE(AwaitRace(1));
    drive::RacePilot racer(*game);
    // Gives up after 18000 steps, five minutes at 60 frames a second. The condition is tested
    // before each step, so the racer stops as soon as it holds.
    const auto sailUntil = [&](auto done) {
        for (int frame = 0; frame < 300 * 60; ++frame) {
            if (done()) return true;
            racer.Step();
        }
        return false;
    };
    ASSERT_TRUE(sailUntil([] { return Progress().courseIndex > RaceProgress::mark1; }));
    // Beyond the line, as a coach's rack or a new race might leave it: it comes back over the line by the course.
    Boat().Object().SetPosition(Environment().goCourseAll->TransformPoint({10, 0, 10}));
    // Progress had passed mark1, so it is wound back along with the boat, and the same racer must
    // sail the course again from the start.
    Progress().courseIndex = RaceProgress::behindLine;
    ASSERT_TRUE(sailUntil([] { return Progress().raceStage == racestage::finished; }));
    game->Wait(0.5f);
    EXPECT_TRUE(game->Shows("Finish:  1st"));
}

}  // namespace
}  // namespace Kestrane::sail

#include "content/course/Course.h"
#include "drive/Autopilot.h"
#include "support/play/RaceTest.h"

namespace Kestrane::sail {
namespace {

class WholeRace : public support::RaceTest {
protected:
    /// Sails through points given in the course's own space.
    [[nodiscard]] bool Sail(Vec3 origin, std::initializer_list<Vec2> offsets) {
        return std::all_of(offsets.begin(), offsets.end(), [&](Vec2 offset) {
            const Vec3 point = Environment().goCourseAll->TransformPoint(origin + Vec3(offset.x, 0, offset.y));
            return pilot->SailTo({point.x, point.z}, 120);
        });
    }
    [[nodiscard]] bool RoundTopMark() {
        return Sail(Environment().goCourseTopMark->LocalPosition(), {{9, -2}, {0, 8}, {-9, 2}});
    }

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
    pilot.emplace(*game).arrivalRadius = 4;

    ASSERT_TRUE(Sail(Vec3{0}, {{-6, 7}}));
    ASSERT_TRUE(game->Shows("First Starter:"));
    ASSERT_TRUE(RoundTopMark());
    ASSERT_TRUE(game->Shows("Mark1:  1st"));
    ASSERT_TRUE(Sail(content::course::bottomMark, {{-9, 2}, {0, -8}, {10, -3}}));
    ASSERT_TRUE(game->Shows("Mark2:  1st"));
    ASSERT_TRUE(RoundTopMark());
    ASSERT_TRUE(game->Shows("Mark3:  1st"));
    ASSERT_TRUE(pilot->SailTo({-8, -20}, 60, [] { return Progress().raceStage == racestage::finished; }));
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

}  // namespace
}  // namespace Kestrane::sail

#include <fmt/ranges.h>

#include "drive/Monkey.h"
#include "engine/platform/Offscreen.h"
#include "game/hub/GameManager.h"
#include "soak/Length.h"
#include "support/play/GameTest.h"

namespace {

using namespace Kestrane::sail;
using drive::Place;

/// Draws a frame every few game seconds, so that the renderer meets whatever the monkey has made of the scene.
class Glances final : public engine::System {
public:
    void Run(engine::Phase phase) override {
        if (phase != engine::Phase::Deliver || Time::Now() < nextAt_) return;
        nextAt_ = Time::Now() + 10;
        screen_.Draw();
    }

private:
    engine::Offscreen screen_;
    double nextAt_ = 0;
};

/// The parameter is the seed. An even one plays in developer mode.
class Monkey : public support::GameTest, public testing::WithParamInterface<int> {};

TEST_P(Monkey, GoesEverywhereAndBreaksNothing) {
    const bool developer = GetParam() % 2 == 0;
    const float seconds = soak::ShortOrLong(150.0f, 600.0f);
    options.seed = GetParam();
    options.scene = developer ? SceneIndex::sailing : SceneIndex::welcome;
    if (GetParam() % 3 == 0) std::tie(options.width, options.height) = std::pair(1024, 768);
    Start();
    game->GetEngine().Install<Glances>();

    drive::Visits visits = drive::Monkey(*game, GetParam(), seconds);
    fmt::print("seconds ashore, sailing, in lessons, drills, races, trials, the editor: {:.0f}\n",
               fmt::join({visits[Place::Ashore], visits[Place::FreeSailing], visits[Place::Lesson],
                          visits[Place::Drill], visits[Place::Race], visits[Place::Trial], visits[Place::Editor]},
                         " "));
    EXPECT_LT(visits[Place::Ashore], seconds / 2);
    // In a short run, which places it finds time for is a matter of luck.
    const auto seen = std::ranges::count_if(visits, [](const auto& visit) { return visit.second > 0; });
    EXPECT_GE(seen, soak::ShortOrLong(4, developer ? 7 : 6));

    if (const auto& hub = GameManager::Instance; hub && hub->myBoatInstance) {
        EXPECT_TRUE(engine::IsFinite(hub->myBoatInstance->Position()));
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, testing::Range(1, 1 + soak::ShortOrLong(2, 20)),
                         testing::PrintToStringParamName());

}  // namespace

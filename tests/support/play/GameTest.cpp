#include "support/play/GameTest.h"

#include "game/hub/GameManager.h"

namespace support {

using namespace Kestrane::sail;

void GameTest::Start() {
    game.reset();
    game.emplace(options);
}

void GameTest::GoToWater() {
    game->WaitUntil([&] { return game->CanTap("ButAccept") || game->CanTap("ButPlay"); });
    if (game->CanTap("ButAccept")) game->Tap("ButAccept");
    game->Tap("ButPlay");
    game->Tap("ButPlay");
    AwaitBoat();
}

void GameTest::StartOnWater() {
    Start();
    GoToWater();
}

void GameTest::StartAsDeveloper() {
    options.scene = SceneIndex::sailing;
    Start();
    options.scene = SceneIndex::welcome;
    GoToWater();
}

void GameTest::AwaitBoat() {
    const auto afloat = [] { return GameManager::Instance && GameManager::Instance->myBoatInitialised; };
    if (!game->WaitUntil(afloat, 30)) throw drive::Failure("the boat never reached the water");
}

void GameTest::TearDown() {
    game.reset();
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

}  // namespace support

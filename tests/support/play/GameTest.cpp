/*
 * Drives the game through its own buttons from the start to a boat afloat. Both ways in, public
 * and friends, begin with SignIn and end in AwaitBoat, so a test can use the boat as soon as they
 * return.
 */
#include "support/play/GameTest.h"

#include "game/hub/GameManager.h"
#include "online/front/NewsScene.h"

namespace support {

using namespace Kestrane::sail;

void GameTest::Start() {
    game.reset();
    game.emplace(options);
}

void GameTest::SignIn() {
    game->WaitUntil([&] { return game->CanTap("ButAccept") || game->CanTap("ButPlay"); });
    if (game->CanTap("ButAccept")) game->Tap("ButAccept");
    game->Reach("ButPlay");
}

void GameTest::GoToWater() {
    SignIn();
    game->Tap("ButPlay");
    game->Tap("ButPlay");
    // Once the player has asked for friends in this run, the launcher waits to be told where to go.
    if (NewsScene::privOption) game->Tap("ButSailPublic");
    AwaitBoat();
}

void GameTest::GoToFriendsRoom(std::string_view roomName) {
    SignIn();
    game->Tap("ButPlay");
    game->Tap("ButFriends");
    game->Tap("ButSailWithFriends");
    game->Type("InRoomName", roomName);
    game->Tap("ButJoinRoom");
    AwaitBoat();
}

void GameTest::StartOnWater() {
    Start();
    GoToWater();
}

void GameTest::StartAsDeveloper() {
    options.scene = SceneIndex::sailing;
    Start();
    // Only this start skips the welcome scene; a later Start with the same options opens it.
    options.scene = SceneIndex::welcome;
    GoToWater();
}

void GameTest::AwaitBoat() {
    const auto afloat = [] { return GameManager::Instance && GameManager::Instance->myBoatInitialised; };
    // An exception, unlike an assertion, also stops the callers that rely on the boat.
    if (!game->WaitUntil(afloat, 30)) throw drive::Failure("the boat never reached the water");
    if (!keepsWelcomePanel && game->CanTap("WelcomeClose")) game->Tap("WelcomeClose");
}

void GameTest::TearDown() {
    // The game is closed first, so errors logged while it quits count too.
    game.reset();
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

}  // namespace support

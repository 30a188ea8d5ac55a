#include "game/hub/GameManager.h"
#include "harness/ServerProcess.h"
#include "online/player/FirebaseUsers.h"
#include "services/rooms/NetworkSession.h"
#include "support/play/GameTest.h"

namespace {

using namespace Kestrane::sail;

/// The front scenes against a real server, in real time.
class FrontOnServerTest : public support::GameTest {
protected:
    FrontOnServerTest() { options.server = server->Address().Url(); }

    bool Says(std::string_view text, float seconds = 10) {
        return game->WaitUntil([&] { return game->Shows(text); }, seconds);
    }

    support::TempFolder serverFolder;
    std::optional<harness::ServerProcess> server{std::in_place, serverFolder.Path()};
};

TEST_F(FrontOnServerTest, ThreeTapsLeadToTheWaterAndThePlayerIsKeptOnTheServer) {
    StartOnWater();
    game->Press("LeaveMyRoom");
    game->Type("InName1", "A/b ⛵");
    game->Tap("NewNameSave");
    GoToFriendsRoom("a/b ⛵");
    EXPECT_EQ(GameManager::Instance->myBoatNickName, "A/b ⛵");
    const int timesPlayed = FirebaseUsers::myTimes_playedInt;

    Start();
    game->Reach("ButPlay");
    EXPECT_EQ(FirebaseUsers::usr_Display, "A/b ⛵");
    EXPECT_EQ(FirebaseUsers::myTimes_playedInt, timesPlayed);

    const support::TempFolder otherDevice;
    options.dataDir = otherDevice.Path();
    Start();
    SignIn();
    EXPECT_THAT(FirebaseUsers::usr_Display, testing::MatchesRegex("[0-9]{4}"));
    game->Type("InName1", "a/B ⛵");
    EXPECT_TRUE(Says("Sorry been Taken"));
    game.reset();
}

TEST_F(FrontOnServerTest, ALauncherHeldInTheBackgroundPastTheServersPatienceStillReachesTheWater) {
    Start();
    SignIn();
    game->Tap("ButPlay");
    game->Tap("ButPlay");
    ASSERT_TRUE(game->WaitUntil([] { return !services::NetworkSession::Current().Client().IsIdle(); }));
    // No frames run, so the connection is kept up without joining a room, and the server ends it.
    std::this_thread::sleep_for(std::chrono::seconds(12));

    EXPECT_TRUE(game->WaitUntil([&] { return GameManager::Instance || game->Shows("Sorry"); }, 20));
    AwaitBoat();
    EXPECT_EQ(GameManager::Instance->myBoatNickName, FirebaseUsers::usr_Display);
}

TEST_F(FrontOnServerTest, SignInSaysThatTheServerIsDownAndWorksOnceItIsBack) {
    const std::string port = std::to_string(server->Address().port);
    server.reset();
    Start();
    ASSERT_TRUE(Says("The database could not be reached"));

    server.emplace(serverFolder.Path(), std::vector<std::string>{"--port", port});
    game->Tap("ChoosePlayer1");
    SignIn();
    EXPECT_EQ(FirebaseUsers::usr_Status, "good");
}

TEST_F(FrontOnServerTest, TheLauncherSaysThatTheServerIsDownAndLeavesAWayBack) {
    Start();
    SignIn();
    server.reset();
    game->Tap("ButPlay");
    game->Tap("ButPlay");
    EXPECT_TRUE(Says("the server could not be reached", 30));
    EXPECT_TRUE(game->CanTap("ButBack"));

    game->Tap("ButChooseAgain");
    EXPECT_TRUE(game->WaitUntil([&] { return game->CanTap("ButSailWithFriends"); }));
    game->Tap("ButSailPublic");
    EXPECT_TRUE(Says("Please wait while we connect", 1));
    EXPECT_FALSE(game->CanTap("ButChooseAgain"));
    game->Tap("ButBack");
    EXPECT_TRUE(game->WaitUntil([] { return Scenes::ActiveIndex() == SceneIndex::welcome; }));
}

}  // namespace

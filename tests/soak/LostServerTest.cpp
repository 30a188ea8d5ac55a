/*
 * Kills the server in the middle of a race and follows the game to the welcome scene, through its
 * message, and back onto the water with a new server. The case runs once with the player as the
 * room's master and once with the rival in that role.
 */
#include <csignal>

#include "harness/ServerProcess.h"
#include "support/play/RaceTest.h"

namespace Kestrane::sail {
namespace {

/// The parameter says whether the player is the room's master.
class LostServer : public support::RaceTest, public testing::WithParamInterface<bool> {
protected:
    support::TempFolder serverFolder;
    std::optional<harness::ServerProcess> server{std::in_place, serverFolder.Path()};
};

TEST_P(LostServer, InMidRaceLeadsToTheWelcomeSceneAndBackOnceItIsUp) {
    using services::Network;
    options.server = server->Address().Url();
    EnterRoom();
    InviteRival();
    RaceFrom(-1);
    if (!GetParam()) Network::SetMasterClient(Network::NextPlayer());
    ASSERT_TRUE(game->WaitUntil([] { return Network::IsMasterClient() == GetParam() && Control().raceClock > 1; }));
    ASSERT_EQ(Hub().mode, Activity::Race);

    // Noted before the kill, because the running game keeps the address from its options and the
    // new server must answer there.
    const std::string port = std::to_string(server->Address().port);
    server->Signal(SIGKILL);
    ASSERT_TRUE(game->WaitUntil([] { return Scenes::ActiveIndex() == SceneIndex::welcome; }, 60));
    ASSERT_TRUE(game->WaitUntil([&] { return game->Shows("The database could not be reached"); }));

    server.emplace(serverFolder.Path(), std::vector<std::string>{"--port", port});
    game->Tap("ChoosePlayer1");
    GoToWater();
}

INSTANTIATE_TEST_SUITE_P(Master, LostServer, testing::Bool(), testing::PrintToStringParamName());

}  // namespace
}  // namespace Kestrane::sail

#include <csignal>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "game/hub/GameManager.h"
#include "harness/ServerProcess.h"
#include "online/front/NewsScene.h"
#include "online/front/WelcomeScreen.h"
#include "online/launcher/LauncherT.h"
#include "online/player/FirebaseUsers.h"
#include "services/Names.h"
#include "services/documents/HttpStore.h"
#include "services/rooms/NetworkSession.h"
#include "support/play/GameTest.h"

namespace {

using namespace Kestrane::sail;
using services::HttpStore;
using services::Identity;
using services::Outcome;
using services::Path;
using services::Table;
using services::WriteMode;

/// The front scenes against a real server, in real time.
class FrontOnServerTest : public support::GameTest {
protected:
    FrontOnServerTest() { options.server = server->Address().Url(); }

    bool Says(std::string_view text, float seconds = 10) {
        return game->WaitUntil([&] { return game->Shows(text); }, seconds);
    }

    /// Restarts the server with an administrator's key.
    void KeepAnAdministrator() {
        const auto settings = serverFolder.Path() / "server.json";
        engine::WriteFileDurably(settings, R"({"adminKey": "key"})");
        server.reset();
        server.emplace(serverFolder.Path(), std::vector<std::string>{"--settings", settings});
        options.server = server->Address().Url();
    }

    HttpStore Administrator() const { return {server->Address(), NewInstall(), "key"}; }

    /// Somebody with a client of their own, under a name that the registry gives them.
    HttpStore Stranger(const Identity& identity) const {
        HttpStore stranger(server->Address(), identity);
        EXPECT_TRUE(
            stranger.Write({WriteMode::Create, services::NameEntry("Mallory"), {{"usr_Display", "Mallory"}}}).Ok());
        return stranger;
    }

    /// The game's own install, in a client of the player's own making.
    HttpStore PlayersOwnClient() const {
        return {server->Address(), {WelcomeScreen::userId, Identity::KeptSecret(folder.Path() / "install-secret")}};
    }

    /// Taps to save the typed name, and stops the game as a kill would once the save has gone as far as it can go
    /// without an answer from the server, which is held meanwhile. Copies what the kill left on the disk to `left`.
    /// When `serverDies`, the server is killed too, before it hears of the name.
    void KillWhileSaving(bool serverDies, const std::filesystem::path& left) {
        server->Signal(SIGSTOP);
        game->Tap("NewNameSave");
        game->Wait(2);
        if (serverDies) {
            server->Signal(SIGKILL);
        } else {
            server->Signal(SIGCONT);
        }
        // No frame runs from here on, so the game hears nothing more.
        std::filesystem::copy(options.dataDir, left, std::filesystem::copy_options::recursive);
        game.reset();
    }

    static Identity NewInstall() { return {Identity::RandomSecret(), Identity::RandomSecret()}; }
    static Path MyRecord() { return {"UsersFl", FirebaseUsers::usr_Unique}; }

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

TEST_F(FrontOnServerTest, ANameThatLooksLikeATakenOneIsTakenAndAnotherIsFree) {
    Start();
    SignIn();
    game->Type("InName1", "Alice");
    game->Tap("NewNameSave");
    ASSERT_TRUE(Says("Play on"));

    const support::TempFolder otherDevice;
    options.dataDir = otherDevice.Path();
    Start();
    SignIn();
    game->Type("InName1", "\u0410lice");  // with a Cyrillic capital A
    EXPECT_TRUE(Says("Sorry been Taken"));
    game->Type("InName1", "Alicia");
    EXPECT_TRUE(Says("Available: Alicia"));
    game->Tap("NewNameSave");
    EXPECT_TRUE(Says("Play on"));
    EXPECT_EQ(FirebaseUsers::usr_Display, "Alicia");
    game.reset();
}

// The game refuses what the server would, and says why; an accent typed on a letter that holds it already is dropped,
// where the server refused the name and the game said that it was taken.
TEST_F(FrontOnServerTest, TheGameRefusesANameForTheServersReasonAndTidiesWhatTheServerWouldRefuse) {
    Start();
    SignIn();
    const std::string name = FirebaseUsers::usr_Display;
    for (const char* refused : {"Alice\uE000", "Bob\U0010FFFD", "Eve\u0378"}) {
        game->Type("InName1", refused);
        EXPECT_TRUE(Says("Sorry, a name cannot hold icons or unassigned characters")) << refused;
        EXPECT_FALSE(game->CanTap("NewNameSave"));
    }
    for (const auto& [typed, saved] : {std::pair{"\u00C9\u0301mile", "\u00C9mile"}, {"\u1EC6\u0323n", "\u1EC6n"}}) {
        game->Type("InName1", typed);
        ASSERT_TRUE(Says(std::string("Available: ") + saved));
        game->Tap("NewNameSave");
        ASSERT_TRUE(Says("Play on (below)"));
        EXPECT_EQ(FirebaseUsers::usr_Display, saved);
        const std::string shown = saved;
        EXPECT_TRUE(
            game->WaitUntil([&] { return PlayersOwnClient().Get(MyRecord()).fields.Text("usr_Display") == shown; }));
    }
    EXPECT_NE(FirebaseUsers::usr_Display, name);
    // The launcher's boat name is a display name too.
    game->Tap("ButPlay");
    game->Wait(0.3f);
    game->Tap("ButFriends");
    game->Tap("ButSailWithFriends");
    game->Type("InBoatName", "Sea\uE000");
    EXPECT_TRUE(Says("Sorry, a name cannot hold icons or unassigned characters"));
    EXPECT_EQ(FirebaseUsers::usr_Display, "\u1EC6n");
    game.reset();
}

// An older record's name that the server would refuse gives way to another, under which the player sails.
TEST_F(FrontOnServerTest, ANewPlayerWhoseNameTheServerWouldRefuseIsGivenAnotherAndSails) {
    KeepAnAdministrator();
    Start();
    ASSERT_TRUE(Administrator()
                    .Write({WriteMode::Set,
                            {"users", "0_" + engine::Application::InstallId()},
                            {{"usr_Display", "Old\uE000Salt"}, {"times_played", 3}}})
                    .Ok());
    SignIn();
    ASSERT_TRUE(Says("Play on, button below"));
    EXPECT_THAT(FirebaseUsers::usr_Display, testing::MatchesRegex("[0-9]{4}"));
    EXPECT_EQ(FirebaseUsers::myTimes_playedInt, 3);
    GoToFriendsRoom("Cove");
    EXPECT_EQ(GameManager::Instance->myBoatNickName, FirebaseUsers::usr_Display);
    game.reset();
}

TEST_F(FrontOnServerTest, APlayerTakesBackItsOwnEarlierNamesAndNobodyElseCan) {
    Start();
    SignIn();
    const auto save = [&](const std::string& name) {
        game->Type("InName1", name);
        ASSERT_TRUE(Says("Available: " + name));
        game->Tap("NewNameSave");
        ASSERT_TRUE(Says("Play on"));
        EXPECT_EQ(FirebaseUsers::usr_Display, name);
    };
    save("Sea Breeze");
    save("Sea Breeze Two");
    save("sea breeze");
    // As a game killed once the registry had entered a name, before its record held it.
    ASSERT_TRUE(
        PlayersOwnClient().Write({WriteMode::Create, services::NameEntry("Gale"), {{"usr_Display", "Gale"}}}).Ok());
    Start();
    SignIn();
    EXPECT_EQ(FirebaseUsers::usr_Display, "sea breeze");
    save("Gale");
    // The launcher's boat name takes them back too.
    game->Tap("ButPlay");
    game->Wait(0.3f);
    game->Tap("ButFriends");
    game->Tap("ButSailWithFriends");
    game->Type("InBoatName", "Sea Breeze Two");
    ASSERT_TRUE(Says("Your boat: Sea Breeze Two"));
    EXPECT_TRUE(game->WaitUntil(
        [&] { return PlayersOwnClient().Get(MyRecord()).fields.Text("usr_Display") == "Sea Breeze Two"; }));

    const support::TempFolder otherDevice;
    options.dataDir = otherDevice.Path();
    Start();
    SignIn();
    const std::string othersName = FirebaseUsers::usr_Display;
    for (const char* taken : {"Sea Breeze", "SEA BREEZE TWO", "Gale"}) {
        game->Type("InName1", taken);
        EXPECT_TRUE(Says(std::string("Sorry been Taken: ") + taken)) << taken;
    }
    EXPECT_EQ(FirebaseUsers::usr_Display, othersName);
    game.reset();
}

TEST_F(FrontOnServerTest, AGameKilledWhileSavingANameComesBackUnderItUnlessSomebodyElseHasItSince) {
    Start();
    SignIn();
    game->Type("InName1", "Gale");
    ASSERT_TRUE(Says("Available: Gale"));
    const support::TempFolder killed;
    KillWhileSaving(false, killed.Path());
    // The server, going on, enters the name; the record is never told.
    bool entered = false;
    for (int tries = 0; tries < 100 && !entered; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        entered = PlayersOwnClient().Get(services::NameEntry("Gale")).exists;
    }
    ASSERT_TRUE(entered);
    EXPECT_NE(PlayersOwnClient().Get(MyRecord()).fields.Text("usr_Display"), "Gale");

    options.dataDir = killed.Path();
    Start();
    SignIn();
    ASSERT_TRUE(Says("Play on (below)"));
    EXPECT_EQ(FirebaseUsers::usr_Display, "Gale");
    EXPECT_EQ(PlayersOwnClient().Get(MyRecord()).fields.Text("usr_Display"), "Gale");
    EXPECT_TRUE(game->CanTap("ButPlay"));

    // This time the server goes down with the game, and somebody else takes the name before the player is back.
    game->Type("InName1", "Squall");
    ASSERT_TRUE(Says("Available: Squall"));
    const support::TempFolder killedAgain;
    KillWhileSaving(true, killedAgain.Path());
    server.reset();
    server.emplace(serverFolder.Path());
    options.server = server->Address().Url();
    HttpStore stranger(server->Address(), NewInstall());
    ASSERT_TRUE(stranger.Write({WriteMode::Create, services::NameEntry("Squall"), {{"usr_Display", "Squall"}}}).Ok());

    options.dataDir = killedAgain.Path();
    Start();
    SignIn();
    EXPECT_TRUE(Says("Sorry been Taken: Squall"));
    game->Reach("ButPlay");
    EXPECT_EQ(FirebaseUsers::usr_Display, "Gale");
    // The save is over, and the next start does not try it again.
    Start();
    SignIn();
    game->Wait(1);
    EXPECT_TRUE(game->Shows("Change Name OR Continue"));
    EXPECT_EQ(FirebaseUsers::usr_Display, "Gale");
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

TEST_F(FrontOnServerTest, NobodyElseWritesAsThePlayerOrLearnsTheirFriendsRoom) {
    KeepAnAdministrator();
    Start();
    GoToFriendsRoom("Cove");
    game->Tap("ButStartChat");
    game->Type("InChat", "Fair winds");
    ASSERT_TRUE(Says("Fair winds"));
    const std::string name = FirebaseUsers::usr_Display;
    const Path line{"ChatRecords", name + "_COVE_Fair winds"};
    HttpStore administrator = Administrator();
    ASSERT_TRUE(game->WaitUntil([&] { return administrator.Get(line).exists; }));
    EXPECT_EQ(administrator.Get(line).fields.Text("Room_name"), "COVE");

    const Identity mallory = NewInstall();
    HttpStore stranger = Stranger(mallory);
    EXPECT_EQ(stranger.Get(line).outcome, Outcome::Denied);
    EXPECT_EQ(stranger.Get(MyRecord()).outcome, Outcome::Denied);
    // Trying to write the player's chat record tells nothing of whether it exists.
    const Table forged{{"usr_Display", name}, {"usr_Unique", FirebaseUsers::usr_Unique}, {"Chat_text", "x"}};
    const services::Status atTheRecord = stranger.Write({WriteMode::Set, line, forged});
    const services::Status atAGuess =
        stranger.Write({WriteMode::Set, {"ChatRecords", name + "_GUESS_Fair winds"}, forged});
    EXPECT_EQ(atTheRecord.outcome, Outcome::Denied);
    EXPECT_EQ(atTheRecord.reason, atAGuess.reason);
    EXPECT_EQ(administrator.Get(line).fields.Text("Chat_text"), "Fair winds");

    // Nor can anybody else take the player's name for a record, a result or the registry.
    const Path strangersRecord{"UsersFl", "1_" + mallory.installId};
    EXPECT_EQ(stranger.Write({WriteMode::Set, strangersRecord, {{"usr_Display", name}}}).outcome, Outcome::Denied);
    EXPECT_EQ(stranger.Write({WriteMode::Set, services::NameEntry(name), {{"usr_Display", name}}}).outcome,
              Outcome::Denied);
    EXPECT_TRUE(stranger.Write({WriteMode::Set, strangersRecord, {{"usr_Display", "Mallory"}}}).Ok());

    // The player's own game goes on writing under its name.
    const Table record = administrator.Get(MyRecord()).fields;
    EXPECT_EQ(record.Text("usr_Display"), name);
    EXPECT_EQ(record.Text("Latest_Room"), "COVE");
    game.reset();
}

TEST_F(FrontOnServerTest, ABanAndTheWordFiltersMarksHoldForEveryPlayerOfTheDevice) {
    KeepAnAdministrator();
    Start();
    SignIn();
    game->Type("InName1", "shit");
    ASSERT_TRUE(Says("Continue (button below)"));
    HttpStore own = PlayersOwnClient();
    ASSERT_TRUE(game->WaitUntil([&] { return own.Get(MyRecord()).fields.Has("BadWords"); }));

    // The player's own client tries to wipe the marks, by an update and by a whole write.
    EXPECT_TRUE(own.Write({WriteMode::Update, MyRecord(), {{"BadWordsDet", 0}, {"BadWords", ""}}}).Ok());
    Table whole = own.Get(MyRecord()).fields;
    whole.Erase("BadWordsDet");
    whole.Erase("BadWords");
    EXPECT_TRUE(own.Write({WriteMode::Set, MyRecord(), whole}).Ok());
    const Table marked = own.Get(MyRecord()).fields;
    EXPECT_EQ(marked.Int("BadWordsDet"), 1);
    EXPECT_EQ(marked.Text("BadWords"), "shit");

    HttpStore administrator = Administrator();
    ASSERT_TRUE(administrator.Write({WriteMode::Update, MyRecord(), {{"usr_Status", "barred"}}}).Ok());
    Start();
    SignIn();
    EXPECT_FALSE(game->CanTap("InName1")) << "the name stays locked";
    EXPECT_EQ(FirebaseUsers::usr_Status, "barred");

    // A new player on the same device is barred from the start.
    game->Tap("ButAddUser");
    SignIn();
    ASSERT_TRUE(game->WaitUntil([] { return FirebaseUsers::usr_Unique.starts_with("2_"); }));
    ASSERT_TRUE(game->WaitUntil([&] { return administrator.Get(MyRecord()).exists; }));
    EXPECT_TRUE(own.Write({WriteMode::Update, MyRecord(), {{"usr_Status", "good"}}}).Ok());
    EXPECT_EQ(own.Get(MyRecord()).fields.Text("usr_Status"), "barred");
    game->Tap("ButPlay");
    game->Tap("ButPlay");
    EXPECT_TRUE(Says("Sorry we are unable to connect you"));
    game.reset();
}

TEST_F(FrontOnServerTest, DeveloperModeSharesNoNameThatTheServerGivesToAnotherInstall) {
    Stranger(NewInstall());
    Start();
    SignIn();
    const std::string name = FirebaseUsers::usr_Display;
    NewsScene::devMode = true;
    game->Type("InName1", "mallory");
    ASSERT_TRUE(Says("Dev Duplicate: mallory"));
    game->Tap("NewNameSave");
    EXPECT_TRUE(Says("Sorry been Taken: mallory"));
    EXPECT_EQ(FirebaseUsers::usr_Display, name);

    // The player's own names are theirs to save again.
    game->Type("InName1", "Dev");
    game->Tap("NewNameSave");
    ASSERT_TRUE(Says("Play on (below)"));
    game->Type("InName1", name);
    ASSERT_TRUE(Says("Dev Duplicate: " + name));
    game->Tap("NewNameSave");
    EXPECT_TRUE(Says("Play on (below)"));
    EXPECT_EQ(FirebaseUsers::usr_Display, name);
    game.reset();
}

}  // namespace

/*
 * Drives the game from its first start to the water through simulated taps, typing and waits, then
 * reads static game state, the player's record and the test database to see what came of them.
 * Each test has to call Start itself, so documents and options that a scene reads on opening are
 * set before that call, and a second Start within a test stands for a restart. Two fixtures share
 * this pattern: the first uses the plain game, while the second also supplies link settings and
 * records every address the game opens. Screens change over time, so a wait comes before most
 * checks of a new scene.
 */
#include <fstream>

#include "engine/ui/TextInput.h"
#include "game/PrefKeys.h"
#include "game/hub/GameManager.h"
#include "online/front/FireUpMenus.h"
#include "online/front/GameSetup.h"
#include "online/front/NewsScene.h"
#include "online/front/WelcomeScreen.h"
#include "online/launcher/LauncherT.h"
#include "online/player/FirebaseUsers.h"
#include "services/rooms/NetworkSession.h"
#include "support/play/RecordsTest.h"
#include "timetrial/TimeUtils.h"

namespace {

using namespace Kestrane::sail;
using services::Network;
using testing::ElementsAre;

const services::Path newsDocument{"NewsVer", "NewsVerCurr"};

using FirstStartTest = support::GameTest;

// ButPlay is tapped twice on purpose: the first tap leaves the welcome screen for the news, the
// second leaves the news for the water.
TEST_F(FirstStartTest, ThreeTapsLeadToTheWater) {
    Start();
    game->Tap("ButAccept");
    game->Tap("ButPlay");
    game->Tap("ButPlay");
    AwaitBoat();
    EXPECT_EQ(Network::CurrentRoom().options.maxPlayers, 20);
    EXPECT_NE(Network::CurrentRoom().name, "pub");
    EXPECT_FALSE(NewsScene::devMode);
}

TEST_F(FirstStartTest, ANewNameAndTheCountersSurviveARestart) {
    Start();
    SignIn();
    game->Type("InName1", "Ada");
    game->Tap("NewNameSave");
    GoToWater();
    EXPECT_EQ(GameManager::Instance->myBoatNickName, "Ada");
    game->Wait(6);
    // Copied before the restart, because the static it comes from is filled again by the second
    // Start and could not then serve as the expected value.
    const int timesPlayed = FirebaseUsers::myTimes_playedInt;

    Start();
    game->Reach("ButPlay");
    EXPECT_EQ(FirebaseUsers::usr_Display, "Ada");
    EXPECT_EQ(FirebaseUsers::myTimes_playedInt, timesPlayed);
    // The 6 second wait above ends up as 10 here, so this figure is not the wait itself. Whoever
    // changes that wait has to look at this number too.
    EXPECT_EQ(FirebaseUsers::mySecs_playedFl, 10);
}

TEST_F(FirstStartTest, LeavingAndSailingAgainWorksTenTimesRunning) {
    Start();
    for (int trip = 0; trip < 10; ++trip) {
        GoToWater();
        // The count has to be back at one on every trip, not grow with the number of trips. ASSERT
        // ends the loop at the first bad one, since the later trips start from the scene this one
        // reaches.
        ASSERT_EQ(Network::PlayerCount(), 1);
        game->Wait(0.2f);
        game->Press("LeaveMyRoom");
        ASSERT_TRUE(game->WaitUntil([] { return Scenes::ActiveIndex() == SceneIndex::welcome; })) << trip;
    }
}

TEST_F(FirstStartTest, DecliningQuitsAndTheNextStartAsksAgain) {
    Start();
    game->Tap("ButDecline");
    EXPECT_TRUE(game->GetEngine().QuitRequested());
    Start();
    // Gives the welcome screen a second to settle, so that the missing play button is not just one
    // that has yet to appear.
    game->Wait(1);
    EXPECT_TRUE(game->CanTap("ButAccept"));
    EXPECT_FALSE(game->CanTap("ButPlay"));
}

TEST_F(FirstStartTest, TheSailingSceneWithoutAConnectionLeadsIntoDeveloperMode) {
    StartAsDeveloper();
    EXPECT_TRUE(NewsScene::devMode);
    EXPECT_FALSE(LauncherT::privateRoom);
    game->Press("ButGoToFireUp");
    EXPECT_TRUE(game->WaitUntil([] { return Scenes::ActiveIndex() == SceneIndex::fieldEditor; }));
}

TEST_F(FirstStartTest, DaysAreCountedAcrossTheNewYearAndNeverBackwards) {
    Start();
    const TimeUtils::Day today = TimeUtils::Today();
    // Puts the first run on day 365 of last year, so the count must equal today's day of the year:
    // on 10 January it is 10. Subtracting day numbers without the year would give 10 - 365.
    Prefs::SetInt(prefkey::firstRunYear, today.year - 1);
    Prefs::SetInt(prefkey::firstRunDayOfYear, 365);
    // A last played date in the future, as after a clock was set back, must count as 0 days and
    // not as a negative number.
    Prefs::SetInt(prefkey::playedYear, today.year + 1);
    game->Frame();
    EXPECT_EQ(WelcomeScreen::daysSinceLoad, today.dayOfYear);
    EXPECT_EQ(WelcomeScreen::daysSincePlayed, 0);
}

class FrontScenesTest : public support::RecordsTest {
protected:
    void Start() override {
        // The base Start comes first, because the hook is placed on the engine of the game it has
        // started. Every restart passes through here again, while the list of opened addresses
        // carries on.
        RecordsTest::Start();
        game->GetEngine().openUrl = [this](const std::string& url) { opened.push_back(url); };
    }

    void SetUp() override {
        std::ofstream(folder.Path() / "settings.json")
            << R"({"links": {"storeGoogle": "https://store.test", "reviewApple": "https://review.test"}})";
    }

    // Expects the welcome screen to be showing. Tests call it again after ButBack to make the news
    // scene read its documents anew.
    void OpenNews() {
        SignIn();
        game->Tap("ButPlay");
        game->Wait(0.3f);
    }

    void OpenFriendsPanel() {
        OpenNews();
        game->Tap("ButFriends");
        game->Tap("ButSailWithFriends");
    }

    bool Reaches(int scene) {
        // Waits for the scene instead of comparing once, because a tap only begins the change. The
        // result is false if the scene does not come up in time.
        return game->WaitUntil([&] { return Scenes::ActiveIndex() == scene; });
    }

    std::vector<std::string> opened;
};

TEST_F(FrontScenesTest, AnEssentialUpdateBlocksPlay) {
    database.Update(newsDocument, {{"flVerMinAnd", "9"}});
    Start();
    EXPECT_TRUE(Says("Essential Update"));
    game->Tap("ButUpgrade");
    // Neither of these taps may open an address or get past the notice: the list checked below
    // holds the store link alone.
    game->Tap("ButPrivacy");
    game->Tap("ButAccept");
    game->Wait(1);
    EXPECT_FALSE(game->CanTap("ButPlay"));
    EXPECT_THAT(opened, ElementsAre("https://store.test"));
}

TEST_F(FrontScenesTest, TheNewsFollowsTheDocuments) {
    // The document holds a backslash and an n as two characters, which the scene has to show as a
    // real line break. Both version fields equal 8.905, and that must not bring up the upgrade
    // button.
    database.Update(newsDocument,
                    {{"newsAnd", "Regatta\\non Sunday"}, {"flVerMinAnd", 8.905f}, {"flVerCurrentAnd", 8.905f}});
    database.Update({"NewsVer", "OptionControl"}, {{"maxResultsToShow", "25"}});
    Start();
    OpenNews();
    EXPECT_TRUE(game->Shows("Regatta\non Sunday"));
    EXPECT_FALSE(game->CanTap("ButUpgrade"));
    EXPECT_EQ(NewsScene::maxResultsToShow, 25);

    database.Update(newsDocument, {{"flVerCurrentAnd", 9}});
    // "2.5" is not a whole number, so the setting must stay at the 25 read earlier and not become
    // 2.
    database.Update({"NewsVer", "OptionControl"}, {{"maxResultsToShow", "2.5"}});
    game->Tap("ButBack");
    OpenNews();
    EXPECT_TRUE(game->Shows("A newer version"));
    EXPECT_TRUE(game->CanTap("ButUpgrade") && game->CanTap("ButPlay"));
    EXPECT_EQ(NewsScene::maxResultsToShow, 25);

    game->Tap("ButBack");
    SignIn();
    // Only the reading of the news breaks here. The scene must report it and still leave the way
    // to the water open.
    database.FailReads("NewsVer");
    OpenNews();
    EXPECT_TRUE(game->Shows("Internet Checks Failed"));
    EXPECT_TRUE(game->CanTap("ButPlay"));
}

TEST_F(FrontScenesTest, TheLauncherOffersAnUpgradeWhenThereIsOne) {
    Start();
    OpenFriendsPanel();
    // Checked before the document changes, so that the button found later can only come from the
    // newer version.
    EXPECT_FALSE(game->CanTap("ButUpgrade"));

    database.Update(newsDocument, {{"flVerCurrentAnd", 9}});
    game->Tap("ButBack");
    OpenFriendsPanel();
    game->Tap("ButUpgrade");
    EXPECT_THAT(opened, ElementsAre("https://store.test"));
}

TEST_F(FrontScenesTest, ADeviceWithoutANetworkChecksAgainAndMayPlayAnyway) {
    bool online = false;
    Start();
    // Holds online by reference, so setting the variable further down changes the answer the
    // running game gets.
    game->GetEngine().isOnline = [&] { return online; };
    OpenNews();
    game->Tap("ButCheckInternet");
    EXPECT_TRUE(game->Shows("Accessing your internet"));
    game->Wait(5.1f);
    EXPECT_TRUE(game->Shows("Try playing anyway"));
    EXPECT_TRUE(game->CanTap("ButPlay"));

    game->Tap("ButBack");
    OpenNews();
    game->Tap("ButCheckInternet");
    // The network returns after the tap but before the check has ended, and the news is changed in
    // the same gap. The text can therefore only appear if the game reads the document again
    // afterwards.
    online = true;
    database.Update(newsDocument, {{"newsAnd", "Back on the air"}});
    game->Wait(5.1f);
    EXPECT_TRUE(Says("Back on the air"));
    EXPECT_FALSE(game->Shows("internet"));
}

TEST_F(FrontScenesTest, ASearchForSailorsComesBackWhenNobodyIsOut) {
    Start();
    OpenNews();
    game->Tap("ButSearchServers");
    ASSERT_TRUE(Reaches(SceneIndex::sailing));
    // Nobody taps anything here: the search finds the water empty and returns by itself.
    ASSERT_TRUE(Reaches(SceneIndex::welcome));
    // Goes out again without searching. If the wish to search outlived the first trip, this one
    // would also bounce back to the welcome screen within the second.
    GoToWater();
    game->Wait(1);
    EXPECT_EQ(Scenes::ActiveIndex(), SceneIndex::sailing) << "plain play searches no more";
}

TEST_F(FrontScenesTest, AStatusOtherThanGoodIsNeverConnected) {
    Start();
    // Signing in comes before the update, which needs the player's address. The restart then makes
    // the game read the changed status.
    SignIn();
    database.Update(PlayerRecord::Address(), {{"usr_Status", "barred"}});
    Start();
    OpenNews();
    game->Tap("ButPlay");
    EXPECT_TRUE(Says("Sorry we are unable to connect you"));
    game->Wait(1);
    EXPECT_FALSE(Network::IsConnected());
    game->Tap("ButBack");
    EXPECT_TRUE(Reaches(SceneIndex::welcome));
}

TEST_F(FrontScenesTest, AFriendsRoomNeedsANameAndARegion) {
    Start();
    OpenFriendsPanel();
    game->Tap("ButJoinRoom");
    EXPECT_TRUE(game->Shows("Need Harbour / Club / Group Name"));
    // Blanks alone do not count as a name, so the join button has to stay out of reach.
    game->Type("InRoomName", "  ");
    EXPECT_TRUE(game->Shows("Must have a name"));
    EXPECT_FALSE(game->CanTap("ButJoinRoom"));

    // Tries markup, a slash, a letter beyond ASCII, an emoji and far too much length at once. The
    // room name expected below keeps the first eleven characters, with ö raised to Ö, and only a
    // short run of the thousand x's.
    game->Type("InRoomName", "<b>göta/7 ⛵" + std::string(1000, 'x'));
    // Entry 0 of the list is no region and must be refused; entry 3 is the one that gives "eu".
    game->Slide("SelRegion", 0);
    game->Tap("ButJoinRoom");
    EXPECT_TRUE(game->Shows("Please choose a Server region"));
    game->Slide("SelRegion", 3);
    game->Tap("ButJoinRoom");
    AwaitBoat();

    EXPECT_EQ(Network::CurrentRoom().name, "<B>GÖTA/7 ⛵XXXXXXXXXXXXX");
    EXPECT_FALSE(Network::CurrentRoom().options.visible);
    EXPECT_EQ(Network::Region(), "eu");
    EXPECT_EQ(MyRecord().Text("Latest_Room"), Prefs::GetString(prefkey::roomName));
    EXPECT_TRUE(GameManager::Instance->inFriendsRooom);
}

TEST_F(FrontScenesTest, ARefusedJoinSaysSoAndLeavesAWayBack) {
    Start();
    OpenFriendsPanel();
    const auto host =
        services::NetworkSession::Current().ConnectGuest({"7c3e9a10-55b2-4f8d-9e61-0a2b4c6d8e0f", "12", "us"});
    // The host is a second client that the game does not run, so it has to be serviced on every
    // check. Its events are taken off and dropped, and only the state asked for ends the wait.
    const auto serveUntil = [&](bool (services::RoomClient::*state)() const) {
        return game->WaitUntil([&] {
            host->Service();
            while (host->Next()) {
            }
            return ((*host).*state)();
        });
    };
    ASSERT_TRUE(serveUntil(&services::RoomClient::IsConnected));
    // One place, taken by the host itself, makes the room full. Its name is in capitals because
    // the launcher raises what the player types, so "full" below leads to this same room.
    host->Join({services::protocol::JoinMode::Create, "FULL", {.visible = false, .maxPlayers = 1, .lobby = "myLobby"}});
    ASSERT_TRUE(serveUntil(&services::RoomClient::InRoom));

    game->Type("InRoomName", "full");
    game->Press("ButHelpTill");
    for (int i = 0; i < 4; ++i) game->Tap("HelpNext");
    game->Tap("ButJoinRoom");
    EXPECT_TRUE(Says("could not be joined"));
    EXPECT_FALSE(game->CanTap("HelpNext")) << "connecting closes the help";
    game->Tap("ButBack");
    EXPECT_TRUE(Reaches(SceneIndex::welcome));
}

TEST_F(FrontScenesTest, TheLaunchersBoatNameGoesThroughTheRegistryAndTheFilter) {
    database.Set({"UserNames", "ADA"}, {{"usr_Display", "Ada"}});
    Start();
    OpenFriendsPanel();
    // Differs from the registered "Ada" only in case, yet must be refused, since the registry
    // files names in capitals.
    game->Type("InBoatName", "ada");
    EXPECT_TRUE(Says("Sorry, that is not available"));
    game->Type("InBoatName", "Grace");
    EXPECT_TRUE(Says("Your boat: Grace"));
    // A word the filter rejects costs the player the input field and is counted in the record,
    // while the name accepted before it stays.
    game->Type("InBoatName", "shit");
    EXPECT_TRUE(game->Shows("Sorry, new name not available"));
    EXPECT_FALSE(game->CanTap("InBoatName"));
    EXPECT_EQ(MyRecord().Text("usr_Display"), "Grace");
    EXPECT_EQ(MyRecord().Text("BadWordsDet"), "1");
}

TEST_F(FrontScenesTest, AReviewIsAskedForAfterTenMinutesOnTheWater) {
    Start();
    // 610 seconds is just over the ten minutes, so the next return from the water brings the
    // request.
    Prefs::SetFloat(prefkey::totTimePlayed, 610);
    GoToWater();
    game->Press("LeaveMyRoom");
    game->Tap("ButReview");
    EXPECT_EQ(Scenes::ActiveIndex(), SceneIndex::review);
    // The same button name is tapped in two scenes, and each tap opens the link once, hence two
    // entries in the list.
    game->Tap("ButReview");
    EXPECT_TRUE(Reaches(SceneIndex::news));
    EXPECT_THAT(opened, ElementsAre("https://review.test", "https://review.test"));
}

TEST_F(FrontScenesTest, TheFieldEditorSavesWhatItReadAndOwnsUpToFailure) {
    database.Update(newsDocument, {{"newsAnd", "one<br>line^two"}, {"usr_Count", "30"}});
    options.scene = SceneIndex::fieldEditor;
    Start();
    ui::TextInput& text = *FindComponent<FireUpMenus>()->tMP_InFieldData;
    game->Tap("ButRead");
    ASSERT_TRUE(Says("new data Loaded"));
    // On reading, a caret gains a <br> after it so the field shows a new line. Saving takes that
    // <br> out again and turns a typed newline into a caret, while the <br> between "one" and
    // "line" is left alone both ways.
    EXPECT_EQ(text.Text(), "one<br>line^<br>two");

    // The text is fetched again for the second change, so "three" is added to whatever the field
    // has made of the newline.
    text.SetText(text.Text() + "\n");
    text.SetText(text.Text() + "three");
    game->Tap("ButSave");
    EXPECT_TRUE(Says("Data updated"));
    EXPECT_EQ(database.Read(newsDocument).Text("newsAnd"), "one<br>line^two^three");
    EXPECT_EQ(database.Read(newsDocument).Int("usr_Count"), 40);

    database.FailWrites("NewsVer");
    game->Tap("ButSave");
    EXPECT_TRUE(Says("Not saved"));

    database.FailWrites("");
    game->Type("InDocument", "../Nothing");
    game->Tap("ButRead");
    EXPECT_TRUE(Says("Read Failed"));
    game->Tap("ButSave");
    EXPECT_TRUE(Says("Not saved")) << "the text must not land in the document read before";
}

TEST_F(FrontScenesTest, TheTestSceneCreatesItsBoat) {
    options.scene = SceneIndex::test;
    Start();
    game->Wait(0.1f);
    EXPECT_NE(GameObject::Find(GameSetup::boatTemplate), nullptr);
}

}  // namespace

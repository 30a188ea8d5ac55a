/*
 * Plays the sign-in on the welcome scene through its buttons and name boxes, then compares what
 * the screen says with what the database holds. A test first arranges records, names or failures
 * in the database, starts the game, signs in and acts. The stored documents and the static fields
 * of `FirebaseUsers` are the two places where results are read. Documents outlive a second start
 * within one test, so starting again stands for a restart on the same install. Player slots count
 * from 1 in the controls and in current record addresses.
 */
#include <fmt/format.h>

#include "engine/ui/Inspect.h"
#include "engine/ui/TextInput.h"
#include "online/front/NewsScene.h"
#include "online/front/WelcomeScreen.h"
#include "online/player/FirebaseUsers.h"
#include "online/player/PlayerRecord.h"
#include "support/play/RecordsTest.h"

namespace {

using namespace Kestrane::sail;
using services::Table;
using testing::MatchesRegex;

class SignInTest : public support::RecordsTest {
protected:
    // Calling this twice in one test is a restart: the install and its documents stay, and the
    // second sign-in has to find them.
    void StartSignedIn() {
        Start();
        SignIn();
    }

    /// Starts the game on an install whose first player has that record, or that older record.
    void StartWithRecord(const Table& record) {
        // The record goes in after the start and before the sign-in that looks for it. This helper
        // does not sign in, so the caller does that next.
        Start();
        database.Set({"UsersFl", "1_" + Application::InstallId()}, record);
    }
    void StartWithOldRecord(const Table& record) {
        Start();
        // Older records live in another collection and count slots from 0, so the first player is
        // "0_" here and "1_" in `UsersFl`.
        database.Set({"users", "0_" + Application::InstallId()}, record);
    }

    // Types a name, saves it and returns once play is possible again, so that the next step does
    // not meet a save still under way.
    void SaveName(std::string_view name, int slot = 1) {
        game->Type(fmt::format("InName{}", slot), name);
        game->Tap(fmt::format("ButSaveName{}", slot));
        // A failed ASSERT leaves just this helper, not the test that called it, so later failures
        // in the same test may follow from this one.
        ASSERT_TRUE(Says("Play on (below)"));
        game->Reach("ButPlay");
    }

    // Looks the component up on every call, so it also works after a restart has built a new
    // scene. Slot 2 is `usrRows[1]`; the component must exist, since the result is dereferenced
    // unchecked.
    static ui::TextInput& NameInput(int slot = 1) {
        return *FindComponent<FirebaseUsers>()->usrRows[slot - 1].nameInput;
    }
};

TEST_F(SignInTest, ANewPlayerGetsAWholeRecordAndARegisteredName) {
    StartSignedIn();
    EXPECT_TRUE(Says("Play on, button below"));
    const Table record = MyRecord();
    EXPECT_EQ(record.Text("usr_Unique"), "1_" + Application::InstallId());
    EXPECT_EQ(record.Text("usr_Display"), "random");
    EXPECT_EQ(record.Text("usr_Status"), "good");
    EXPECT_EQ(record.Text("updated_toFl"), "8.9");
    // Pins the number of fields in a new record: adding or dropping one has to change this number
    // too.
    EXPECT_EQ(record.size(), 123u);
    // The registry files a name under its upper-case form, while the entry itself keeps the
    // spelling that the player sees.
    EXPECT_EQ(database.Read({"UserNames", "RANDOM"}).Text("usr_Display"), "random");
}

TEST_F(SignInTest, EachSlotKeepsItsOwnSavedNameOverARestart) {
    StartSignedIn();
    SaveName("Ada");
    game->Tap("ButAddUser");
    ASSERT_TRUE(Says("Play on, button below"));
    // The first player has moved on from "random" to another name, but the registry entry stays,
    // so the second player gets four digits.
    EXPECT_THAT(FirebaseUsers::usr_Display, MatchesRegex("[0-9]{4}")) << "\"random\" is taken";
    SaveName("Grace", 2);

    StartSignedIn();
    EXPECT_EQ(FirebaseUsers::usr_Display, "Ada");
    // The history runs from oldest to newest, separated by commas, and ends with the name now
    // held.
    EXPECT_EQ(FirebaseUsers::prevUsr_DisplayNames, "random,Ada");
    // The second row shows its saved name although slot 1 is the one signed in.
    EXPECT_EQ(NameInput(2).Text(), "Grace");

    game->Tap("ChoosePlayer2");
    EXPECT_FALSE(game->CanTap("ButPlay")) << "nobody is signed in at this moment";
    GoToWater();
    EXPECT_EQ(MyRecord().Text("usr_Unique"), "2_" + Application::InstallId());
    EXPECT_EQ(MyRecord().Text("usr_Display"), "Grace");
}

TEST_F(SignInTest, APlayerWhoLeavesTheWaterStaysSignedIn) {
    StartSignedIn();
    SaveName("Ada");
    game->Tap("ButAddUser");
    ASSERT_TRUE(Says("Play on, button below"));
    SaveName("Grace", 2);
    const services::Path ada{"UsersFl", "1_" + Application::InstallId()};
    // A copy of the whole first record, compared at the end. A write to the wrong slot during
    // either visit would show up there, whichever field it touched.
    const Table adaBefore = database.Read(ada);

    // The second visit starts from whatever the first return left behind in the static fields,
    // which a single visit could not check.
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE(visit);
        GoToWater();
        EXPECT_EQ(MyRecord().Text("Latest_Room"), "pub");
        game->Press("LeaveMyRoom");
        ASSERT_TRUE(game->WaitUntil([] { return Scenes::ActiveIndex() == SceneIndex::welcome; }));
        SignIn();
        EXPECT_EQ(FirebaseUsers::usr_Display, "Grace");
        EXPECT_EQ(FirebaseUsers::usr_Unique, "2_" + Application::InstallId());
        EXPECT_TRUE(game->CanTap("ChoosePlayer1")) << "the other player is not chosen";
    }
    EXPECT_EQ(database.Read(ada), adaBefore);
}

TEST_F(SignInTest, AnAnswerForASlotThatIsNoLongerChosenIsDropped) {
    StartSignedIn();
    SaveName("Ada");
    auto& users = *FindComponent<FirebaseUsers>();
    // The handlers are called directly, so the loop below alone decides how many frames pass
    // between two choices.
    users.ButAddUser();
    ASSERT_TRUE(Says("Play on, button below"));
    const std::string second = FirebaseUsers::usr_Display;

    // With 0 frames the second choice follows at once, before an answer for slot 1 can be handled;
    // with more frames that answer may arrive before, during or after the switch.
    for (int frames = 0; frames < 10; ++frames) {
        users.ButSelectPlayer1();
        for (int i = 0; i < frames; ++i) game->Frame();
        users.ButSelectPlayer2();
        game->Frame();
        game->Frame();
        // Sign-in may still be running after two frames, so this just rules out the other player's
        // name. The exact name is checked once play is possible.
        EXPECT_NE(FirebaseUsers::usr_Display, "Ada") << "after " << frames << " frames";
        game->Reach("ButPlay");
        EXPECT_EQ(FirebaseUsers::usr_Display, second);
    }
}

TEST_F(SignInTest, APlayerTakesBackAnEarlierNameOnTheDevice) {
    StartSignedIn();
    SaveName("Ada");
    SaveName("Ada Two");
    game->Type("InName1", "ada");
    // "ada" and "Ada" share the registry key "ADA", which this player registered earlier, so the
    // name counts as available.
    ASSERT_TRUE(Says("Available: ada"));
    game->Tap("ButSaveName1");
    ASSERT_TRUE(Says("Play on (below)"));
    EXPECT_EQ(MyRecord().Text("usr_Display"), "ada");
    // A change of capitals alone is still a new entry in the history.
    EXPECT_EQ(FirebaseUsers::prevUsr_DisplayNames, "random,Ada,Ada Two,ada");
}

TEST_F(SignInTest, ATakenNameIsRefusedAlsoWhenItIsTakenBetweenCheckAndSave) {
    StartSignedIn();
    // The key is the upper-case form of "zoë", so this also requires that capitals are compared
    // beyond plain ASCII letters.
    database.Set({"UserNames", "ZOË"}, {{"usr_Display", "ZOË"}});
    game->Type("InName1", "zoë");
    EXPECT_TRUE(Says("Sorry been Taken: zoë"));

    game->Type("InName1", "Ada");
    ASSERT_TRUE(Says("Available: Ada"));
    // The entry appears after the check has answered, so the save has to find the clash itself and
    // may not rely on "Available".
    database.Set({"UserNames", "ADA"}, {{"usr_Display", "ada"}});
    game->Tap("ButSaveName1");
    EXPECT_TRUE(Says("Sorry been Taken: Ada"));
    // A refused save leaves three things as they were: the other player's entry, the own record,
    // and the way into the game.
    EXPECT_EQ(database.Read({"UserNames", "ADA"}).Text("usr_Display"), "ada");
    EXPECT_EQ(MyRecord().Text("usr_Display"), "random");
    EXPECT_TRUE(game->CanTap("ButPlay"));
}

TEST_F(SignInTest, RandomNamesGrowLongerOnceTheShortOnesAreUsedUp) {
    database.Set({"UserNames", "RANDOM"}, {{"usr_Display", "random"}});
    // Fills all 9000 names from 1000 to 9999. Together with "random" this uses up every short
    // choice, so the new player must get five digits.
    for (int name = 1000; name <= 9999; ++name)
        database.Set({"UserNames", std::to_string(name)}, {{"usr_Display", name}});
    StartSignedIn();
    EXPECT_THAT(MyRecord().Text("usr_Display"), MatchesRegex("[0-9]{5}"));
}

TEST_F(SignInTest, ReservedAndProfaneNamesGiveWayToRandomOnes) {
    StartSignedIn();
    game->Type("InName1", "conTESTant");
    ASSERT_TRUE(Says("Play on (below)"));
    // No save button was tapped: typing such a name is enough to have it replaced in the record.
    EXPECT_THAT(MyRecord().Text("usr_Display"), MatchesRegex("[0-9]{4}"));
    EXPECT_TRUE(NameInput().interactable);

    game->Type("InName1", "shit");
    EXPECT_THAT(MyRecord().Text("usr_Display"), MatchesRegex("[0-9]{4}"));
    // A profane name is also noted in the record and locks the name box, while the reserved one
    // above left it open.
    EXPECT_EQ(MyRecord().Text("BadWords"), "shit");
    EXPECT_FALSE(NameInput().interactable);

    // The lock has to come from the stored record, as the restart builds the scene anew.
    StartSignedIn();
    EXPECT_TRUE(Says("Continue (button below)"));
    EXPECT_FALSE(NameInput().interactable);
}

TEST_F(SignInTest, ANameEditedAfterItsCheckIsCheckedAgain) {
    StartSignedIn();
    game->Type("InName1", "Ada");
    ASSERT_TRUE(Says("Available: Ada"));
    // Changes the text after the check has passed, so the save button meets a name that was not
    // checked. Saving must check again rather than use the earlier answer.
    NameInput().SetText("Orvela staff");
    game->Press("ButSaveName1");
    EXPECT_THAT(MyRecord().Text("usr_Display"), MatchesRegex("[0-9]{4}"));
}

TEST_F(SignInTest, OddNamesStayOneDocumentAndPlainText) {
    StartSignedIn();
    // The last one holds a no-break space and a zero-width space: it has characters, but nothing
    // that a reader could see.
    for (const char* blank : {"", "   ", "\u00A0\u200B"}) {
        game->Type("InName1", blank);
        EXPECT_TRUE(game->Shows("Please type a name"));
        EXPECT_TRUE(NameInput().interactable);
    }
    // Pairs what is typed with its registry key. A slash becomes %2F, because a plain one would
    // split the key into several path segments; "a/b/../c" thus stays one document.
    const std::pair<std::string, std::string> namesAndIds[] = {
        {"a/b/../c", "A%2FB%2F..%2FC"},
        {"'; DROP \"x\" --", "'; DROP \"X\" --"},
        {"<size=99><b>big", "<SIZE=99><B>BIG"},
        {"⛵ 🌊", "⛵ 🌊"},
        {std::string(1000, 'w'), std::string(NameRegistry::maxNameLength, 'W')},
    };
    for (const auto& [typed, id] : namesAndIds) {
        // The expected name is cut to the longest permitted length, so 1000 letters are offered,
        // saved and filed as `maxNameLength` letters.
        const std::string name(engine::FirstCharacters(typed, NameRegistry::maxNameLength));
        game->Type("InName1", typed);
        EXPECT_TRUE(Says("Available: " + name));
        game->Tap("ButSaveName1");
        EXPECT_EQ(MyRecord().Text("usr_Display"), name);
        EXPECT_EQ(database.Read(services::Path::Parse("UserNames/" + id)).Text("usr_Display"), name);
    }
}

// The name box says why it refuses a name, and tidies away what a letter already holds.
TEST_F(SignInTest, ARefusedNameShowsItsReasonAndAnAccentTypedOnceMoreIsDropped) {
    StartSignedIn();
    // U+E000 and U+F8FF are the two ends of a private use area, and U+0378 is an unassigned code
    // point, so both kinds of refusal are covered.
    for (const char* refused : {"Ann\uE000", "\uF8FFpple", "Bob\u0378"}) {
        game->Type("InName1", refused);
        EXPECT_TRUE(Says("Sorry, a name cannot hold icons or unassigned characters")) << refused;
        EXPECT_TRUE(NameInput().interactable);
        EXPECT_FALSE(game->CanTap("ButSaveName1"));
    }
    EXPECT_EQ(MyRecord().Text("usr_Display"), "random");

    // The first two letters already carry the accent that follows them, so the extra mark goes. In
    // the third, the marks stand before any letter and have nothing to sit on.
    const std::pair<const char*, const char*> typedAndSaved[] = {
        {"\u00C9\u0301mile", "\u00C9mile"},
        {"\u1EC6\u0323n", "\u1EC6n"},
        {"\u0301\u0302Zo", "Zo"},
    };
    for (const auto& [typed, saved] : typedAndSaved) {
        game->Type("InName1", typed);
        ASSERT_TRUE(Says(std::string("Available: ") + saved)) << typed;
        game->Tap("ButSaveName1");
        ASSERT_TRUE(Says("Play on (below)"));
        EXPECT_EQ(MyRecord().Text("usr_Display"), saved);
        EXPECT_EQ(database.Read(services::NameEntry(saved)).Text("usr_Display"), saved);
    }
}

// Whether the game or the server refuses the first name of a new player, the player is given another and plays on.
TEST_F(SignInTest, ANewPlayerWhoseNameIsRefusedIsGivenAnotherAndPlaysOn) {
    StartWithOldRecord({{"usr_Display", "Old\uE000Salt"}});
    SignIn();
    EXPECT_TRUE(Says("Play on, button below"));
    // The old name holds a private use character, so conversion cannot carry it over, and the
    // player gets a number instead.
    EXPECT_THAT(MyRecord().Text("usr_Display"), MatchesRegex("[0-9]{4}"));

    game->Tap("ButAddUser");
    // The first player took a number, so "random" is still free. Just the server's refusal makes
    // the second player need another name.
    database.Refuse(services::NameEntry("random"), "a name that this server does not take");
    SignIn();
    EXPECT_TRUE(Says("Play on, button below"));
    EXPECT_THAT(MyRecord().Text("usr_Display"), MatchesRegex("[0-9]{4}"));
    EXPECT_EQ(MyRecord().Text("usr_Unique"), "2_" + Application::InstallId());
    game->Reach("ButPlay");

    // A returning player is told the server's reason, and keeps the name they hold.
    const std::string held = FirebaseUsers::usr_Display;
    database.Refuse(services::NameEntry("Shoal"), "a name that this server does not take");
    game->Type("InName2", "Shoal");
    // The refusal strikes on writing: the check still finds the name free, so the reason can first
    // appear on saving.
    ASSERT_TRUE(Says("Available: Shoal"));
    game->Tap("ButSaveName2");
    EXPECT_TRUE(Says("Sorry, a name that this server does not take"));
    EXPECT_EQ(FirebaseUsers::usr_Display, held);
    EXPECT_TRUE(game->CanTap("ButPlay"));
    // A record that the server refuses is not a database out of reach.
    database.Refuse(PlayerRecord::Address(), "that display name is not this install's");
    game->Type("InName2", "Reef");
    ASSERT_TRUE(Says("Available: Reef"));
    game->Tap("ButSaveName2");
    EXPECT_TRUE(Says("Sorry, that display name is not this install's. Please try again."));
    EXPECT_FALSE(game->Shows("could not be reached"));
    EXPECT_TRUE(game->CanTap("ButPlay"));
}

TEST_F(SignInTest, AFailedSearchOverwritesNothingAndCanBeTriedAgain) {
    // Twelve plays tell this record from a new one, so the last check shows that it was read and
    // not replaced.
    const Table veteran{{"usr_Display", "Ada"}, {"updated_toFl", 8.9f}, {"times_playedInt", 12}};
    for (const char* collection : {"NewsVer", "UsersFl"}) {
        SCOPED_TRACE(collection);
        database.FailReads(collection);
        StartWithRecord(veteran);
        ASSERT_TRUE(Says("could not be reached"));
        // The button is not there in both cases; where it is, accepting must not create a new
        // record over the unread one.
        if (game->CanTap("ButAccept")) game->Tap("ButAccept");
        // A failed search must not pass for "no such player", or a new record would overwrite the
        // old one.
        EXPECT_EQ(MyRecord(), veteran);
        EXPECT_FALSE(game->CanTap("ButPlay"));

        database.FailReads("");
        // Choosing the slot again repeats the search without a restart.
        game->Tap("ChoosePlayer1");
        SignIn();
        EXPECT_EQ(FirebaseUsers::myTimes_playedInt, 12);
    }
}

TEST_F(SignInTest, AServerWithoutNewsSaysSoUntilItHasSome) {
    const services::Path news{"NewsVer", "NewsVerCurr"};
    // Withheld before the start, because the news is asked for without a tap. An absent document
    // is told apart from a database that cannot be reached.
    database.Withhold(news);
    Start();
    ASSERT_TRUE(Says("not ready for sailors"));
    EXPECT_FALSE(game->Shows("Wait"));
    EXPECT_FALSE(game->CanTap("ButPlay"));
    game->Tap("ButTryAgain");
    EXPECT_TRUE(Says("not ready for sailors")) << "still none";

    database.Withhold({});
    game->Tap("ButTryAgain");
    SignIn();
    EXPECT_FALSE(game->CanTap("ButTryAgain"));
    EXPECT_EQ(MyRecord().Text("usr_Display"), "random");
}

TEST_F(SignInTest, AFailedWriteIsNeverReportedAsSaved) {
    database.FailWrites("UsersFl");
    Start();
    game->Tap("ButAccept");
    ASSERT_TRUE(Says("could not be reached"));
    EXPECT_FALSE(game->CanTap("ButPlay"));
    database.FailWrites("");
    // The new record was not stored, so play stayed closed; choosing the slot again makes another
    // attempt.
    game->Tap("ChoosePlayer1");
    game->Reach("ButPlay");

    // Writes fail for the records but not for the registry, so the name can be registered while
    // the record still has the old one. The second save then meets the player's own entry.
    database.FailWrites("UsersFl");
    game->Type("InName1", "Ada");
    game->Tap("ButSaveName1");
    ASSERT_TRUE(Says("could not be reached"));
    database.FailWrites("");
    game->Tap("ButSaveName1");
    EXPECT_TRUE(Says("Play on (below)")) << "the player's own entry in the registry does not count as taken";
    EXPECT_EQ(MyRecord().Text("usr_Display"), "Ada");
}

TEST_F(SignInTest, AnOlderRecordIsConverted) {
    StartWithOldRecord({{"ID_name", "Old Salt"},
                        {"Date_first", "2019-05-01"},
                        {"info", "club member"},
                        {"mins_played", "90.5"},
                        {"times_played", 12},
                        {"event_countInt", "many"},
                        {"event_count", 7},
                        {"StepControl03Start", 2.0f},
                        {"StepLearn12Fin", "4"}});
    SignIn();
    const Table record = MyRecord();
    // Seconds are derived from minutes: 90.5 * 60 = 5430. Step numbers lose their leading zero, so
    // "03" becomes "3" while "12" stays.
    const std::pair<const char*, const char*> expected[] = {
        {"usr_Display", "Old Salt"}, {"strDate_first", "2019-05-01"}, {"intDate_first", "0"},
        {"info", "club member"},     {"mins_playedFl", "90.5"},       {"secs_playedFl", "5430"},
        {"times_playedInt", "12"},   {"StepControl3StartFl", "2"},    {"StepLearn12FinFl", "4"},
    };
    for (const auto& [key, value] : expected) EXPECT_EQ(record.Text(key), value) << key;
    EXPECT_EQ(FirebaseUsers::myEvent_countInt, 0) << "a newer key wins, even when it holds no number";
}

TEST_F(SignInTest, ARecordsFormDecidesWhatIsReadAndWhetherItIsBroughtUpToDate) {
    struct Case {
        // A `Value`, since a stored form may be text, a fraction or a whole number.
        services::Value form;
        int timesPlayed;
        const char* formAfterwards;
    };
    // "soon" is no number, so the play count reads 0 and the record keeps its form. 8.1 is older
    // and is raised to 8.9. "8.18" is left alone although it is smaller than 8.9 as a decimal: 18
    // counts as later than 9. The whole number 9 is later too.
    for (const Case& c : {Case{"soon", 0, "soon"}, Case{8.1f, 12, "8.9"}, Case{"8.18", 12, "8.18"}, Case{9, 12, "9"}}) {
        SCOPED_TRACE(c.form.ToText());
        StartWithRecord(
            {{"usr_Display", "Ada"}, {"updated_toFl", c.form}, {"times_played", "12"}, {"TT1BestFl", 61.2f}});
        SignIn();
        EXPECT_EQ(FirebaseUsers::usr_Display, "Ada");
        EXPECT_EQ(FirebaseUsers::myTimes_playedInt, c.timesPlayed);
        EXPECT_EQ(MyRecord().Text("updated_toFl"), c.formAfterwards);
        // Whatever the form, the best time must survive sign-in unchanged.
        EXPECT_EQ(MyRecord().Text("TT1BestFl"), "61.2");
    }
}

}  // namespace

/*
 * Checks the components that write a signed-in player's fields and the time trial records, against
 * the test database. Values are put there directly, a component is called, and the stored result
 * is read back. Failures are switched on for one table at a time, which shows that a failed read
 * or write is not taken for an empty field or a success. The messages to the player are checked
 * along with the data.
 */
#include "game/hub/GameManager.h"
#include "online/player/FirebaseUpdateUser.h"
#include "online/player/FirebaseUpdates.h"
#include "online/player/FirebaseUsers.h"
#include "support/play/RecordsTest.h"
#include "timetrial/TimeTrial.h"

namespace {

using namespace Kestrane::sail;
using services::Value;

class FieldServiceTest : public support::RecordsTest {
protected:
    void SetUp() override {
        Start();
        SignIn();
    }

    static FirebaseUpdateUser& Fields() { return *FindComponent<FirebaseUpdateUser>(); }
    // Writes to the player's record directly, past the component under test.
    void Store(const std::string& key, const Value& value) { database.Update(PlayerRecord::Address(), {{key, value}}); }
};

TEST_F(FieldServiceTest, CountersAndBestScoresFollowTheirRule) {
    struct Case {
        Value stored;
        float value;
        bool higherBetter;
        const char* result;
    };
    // With the flag true the value is added: 4 and 1 give 5, also when the 4 is stored as text.
    // 0.5 and 1 are expected to give "1", without a fraction. With the flag false the smaller one
    // stays, so 61.2 replaces 70 but not 55. A missing field takes the value, and text that is no
    // number is left alone.
    const Case cases[] = {
        {{}, 1, true, "1"},        {4, 1, true, "5"},          {"4", 1, true, "5"},        {0.5f, 1, true, "1"},
        {"lots", 1, true, "lots"}, {{}, 61.2f, false, "61.2"}, {70, 61.2f, false, "61.2"}, {55, 61.2f, false, "55"},
    };
    int number = 0;
    for (const Case& c : cases) {
        // A new key for each case keeps the result of one from becoming the input of the next.
        const std::string key = "Key" + std::to_string(++number);
        if (!c.stored.IsNull()) Store(key, c.stored);
        Fields().ReadUpdateFlUserKey(key, c.value, c.higherBetter);
        EXPECT_EQ(MyRecord().Text(key), c.result) << key;
    }
}

TEST_F(FieldServiceTest, OverlappingChangesAreAllKeptEvenWhenTheSceneEnds) {
    // No frame passes between the fifteen calls, and the scene ends right after them. If the
    // changes read the field before earlier ones were written, the counters would stop short of 5
    // and words would be lost.
    for (int i = 0; i < 5; ++i) {
        Fields().ReadUpdateFlUserKey("Count", 1, true);
        Fields().ReadUpdateUserKey("WholeCount", 1, true);
        Fields().ReadUpdateUserString("Words", std::to_string(i), true);
    }
    Scenes::Load(SceneIndex::news);
    // One counter is stored as a number and the other as text, so the values are compared with
    // their types.
    EXPECT_EQ(MyRecord().At("Count"), Value(5.0f));
    EXPECT_EQ(MyRecord().At("WholeCount"), Value("5"));
    EXPECT_EQ(MyRecord().Text("Words"), "0 1 2 3 4");
}

TEST_F(FieldServiceTest, AFailedReadDoesNotStartACounterAgain) {
    Store("Count", 41);
    database.FailReads("UsersFl");
    // A failed read must not be treated as a missing field, which would put 1 in place of 41.
    Fields().ReadUpdateFlUserKey("Count", 1, true);
    EXPECT_EQ(MyRecord().Int("Count"), 41);
    database.FailReads("");
    Fields().ReadUpdateFlUserKey("Count", 1, true);
    EXPECT_EQ(MyRecord().Int("Count"), 42);
}

TEST_F(FieldServiceTest, BestTimesAreReadIntoTheHub) {
    GoToWater();
    Store("Sailed", "61.2");
    Store("Garbled", "fast");
    // A readable text gives its number, an unreadable one gives 0, and a missing field gives the
    // 9999 passed as the default.
    for (const auto& [key, expected] : {std::pair{"Sailed", 61.2f}, {"Garbled", 0.0f}, {"Absent", 9999.0f}}) {
        Fields().ReadFlUserKey(key, 9999, "GM");
        game->Wait(0.1f);
        EXPECT_EQ(GameManager::Instance->flTtBestScore, expected) << key;
    }
}

TEST_F(FieldServiceTest, TrialWritersAnnounceOnlyWhatWasWritten) {
    GoToWater();
    auto& trial = *FindComponent<TimeTrial>();
    auto& writers = *FindComponent<FirebaseUpdates>();
    trial.tTID = "1";
    trial.pathNumToSave = "2";
    trial.pathStrings = {{"PPosX", "1,2"}, {"PPosY", "0,0"}};

    // Failure is set for the results table alone, so the position record further down can still
    // succeed.
    database.FailWrites("TTResultsFl");
    writers.NewTTResultsRecord(61.2f);
    EXPECT_TRUE(Says("Your result could not be saved"));
    EXPECT_FALSE(game->Shows("Written"));

    writers.NewPositionRecord();
    EXPECT_TRUE(Says("*** Time trial Written"));
    EXPECT_TRUE(Says("*** PathID Updated"));
    // The path's key joins the trial and the path number, "1" and "2", into "1_2". The trial's own
    // entry points to that key.
    EXPECT_EQ(database.Read({"TTIdent", "1"}).Text("TTPath2"), "1_2");
    EXPECT_EQ(database.Read({"TTPaths", "1_2"}).Text("PPosX"), "1,2");
    // A track of nothing but zeros is left out of the record.
    EXPECT_FALSE(database.Read({"TTPaths", "1_2"}).Has("PPosY"));
}

TEST_F(FieldServiceTest, AFailedUploadKeepsTheCourseAndAFailedLoadEndsTheWait) {
    GoToWater();
    auto& trial = *FindComponent<TimeTrial>();
    trial.SetupExistingTrial("1");
    ASSERT_TRUE(game->WaitUntil([&] { return !IsActive(trial.goWaiting); }));

    database.FailWrites("TTIdent");
    trial.UploadObjLists();
    EXPECT_TRUE(Says("objects could not be saved"));
    // Gives a late success message time to appear. The course must also still be there, or a
    // failed upload would cost the player the work.
    game->Wait(0.1f);
    EXPECT_FALSE(game->Shows("Objects Written"));
    EXPECT_FALSE(trial.objects.empty());

    database.FailReads("TTIdent");
    trial.SetupExistingTrial("2");
    // The waiting sign has to go after a failure too, otherwise the player would be left looking
    // at it.
    EXPECT_TRUE(Says("Time trial 2 could not be loaded"));
    EXPECT_FALSE(IsActive(trial.goWaiting));
}

TEST(Truncate, CountsSixteenBitUnitsAndNeverSplitsACharacter) {
    EXPECT_EQ(FirebaseUpdates::Truncate("0123456789", 10), "0123456789");
    // The limit counts the text kept; the dots come on top, so the result is longer than 10.
    EXPECT_EQ(FirebaseUpdates::Truncate("0123456789x", 10), "0123456789...");
    EXPECT_EQ(FirebaseUpdates::Truncate("ééé", 3), "ééé");
    // This character takes two 16-bit units. Two of them need 4, over the limit of 3, and cutting
    // at 3 would leave half of the second, so just one is kept.
    EXPECT_EQ(FirebaseUpdates::Truncate("🌊🌊", 3), "🌊...");
}

}  // namespace

// Crafted clients against the real orvela-server, each trying to abuse what it shares with honest players.

#include <arpa/inet.h>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <future>
#include <thread>

#include "engine/core/Files.h"
#include "engine/core/Text.h"
#include "harness/ServerProcess.h"
#include "server/Postgres.h"
#include "server/support/PostgresCluster.h"
#include "services/Names.h"
#include "services/documents/HttpStore.h"
#include "services/documents/Sqlite.h"
#include "support/basics/TempFolder.h"

namespace {

using namespace services;
using harness::ServerProcess;
using testing::HasSubstr;

// Every call makes up a fresh pair of secrets, so a test that writes twice as one owner must keep
// the Identity it got.
Identity NewInstall() {
    return {Identity::RandomSecret(), Identity::RandomSecret()};
}

// The reason is checked as well as the outcome, so that a server that is unavailable for another
// cause is not mistaken for one that asks for patience.
bool IsSlowedDown(const Status& status) {
    return status.outcome == Outcome::Unavailable && status.reason.starts_with("too many requests");
}

/// As fast as the server lets one install write.
Status WriteAtOnce(HttpStore& store, const WriteRequest& request) {
    // Only the answer that asks for patience is tried again, after 20 ms. A refusal for a quota or
    // a name goes back to the test at once, and there is no limit on the number of tries.
    for (;;) {
        Status status = store.Write(request);
        if (!IsSlowedDown(status)) return status;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

// GoogleTest builds a new fixture for each test, so no test sees the documents or the used-up
// allowances of another.
class Limits : public testing::Test {
protected:
    // This has to be the file that the server opens in the folder it is started with, or documents
    // stored beforehand would not be there for it.
    std::filesystem::path Database() const { return folder.Path() / "documents.sqlite"; }

    /// Documents that were there before the server started, as older servers left them.
    void StoreBeforehand(const std::vector<WriteRequest>& requests) {
        // Writes straight to the file, past the server and its limits, which is why the requests
        // name their author themselves. The store is a temporary that is gone when the statement
        // ends, so call this before starting a server.
        SqlStore(SqliteFile(Database())).WriteAll(requests);
    }

    // The settings must be on disk before the process starts, as their path is one of its
    // arguments. A test then acts as administrator by handing HttpStore the same key as its third
    // argument.
    ServerProcess StartWithKey() {
        const auto settings = folder.Path() / "settings.json";
        engine::WriteFileDurably(settings, R"({"adminKey": "the key"})");
        return ServerProcess(folder.Path(), {"--settings", settings});
    }

    // Outlives the servers that the tests hold as local variables, since a test's locals are
    // destroyed before the fixture's members.
    support::TempFolder folder;
};

TEST_F(Limits, NamesThatLookAlikeAreOneNameAndStoredOnesStayTheirOwners) {
    const Identity ann = NewInstall(), bob = NewInstall(), vov = NewInstall(), eve = NewInstall();
    // The Latin BOB and the Cyrillic name look the same, yet both were stored before the server
    // started. Neither may cost the other its entry.
    const Path bobs{"UserNames", "BOB"}, vovs{"UserNames", "\u0412\u041e\u0412"};  // Cyrillic
    StoreBeforehand({
        {WriteMode::Set, {"UserNames", "ALICE"}, {{"usr_Display", "Alice"}}, {.author = ann.installId}},
        {WriteMode::Set, bobs, {{"usr_Display", "Bob"}}, {.author = bob.installId}},
        {WriteMode::Set, vovs, {{"usr_Display", "Vov"}}, {.author = vov.installId}},
    });
    const ServerProcess server(folder.Path());
    HttpStore crafted(server.Address(), eve);

    const Path lookalike{"UserNames", "\u0410LICE"};
    // Neither the mode nor the alphabet may open a way round the rule: Create and Set with a
    // Cyrillic first letter, then Set with a Greek one.
    for (const WriteRequest& claim :
         {WriteRequest{WriteMode::Create, lookalike, {{"usr_Display", "\u0410lice"}}},
          WriteRequest{WriteMode::Set, lookalike, {}}, WriteRequest{WriteMode::Set, {"UserNames", "\u0391LICE"}, {}}}) {
        const Status refused = crafted.Write(claim);
        EXPECT_EQ(refused.outcome, Outcome::Denied) << claim.document.Id();
        EXPECT_THAT(refused.reason, HasSubstr("looks the same")) << claim.document.Id();
    }
    // Reading the look-alike gives Alice's document, so whoever asks whether the name is free
    // learns that it is taken.
    const Snapshot entry = crafted.Get(lookalike);
    EXPECT_TRUE(entry.exists) << "the look-alike's entry is the name's";
    EXPECT_EQ(entry.fields.Text("usr_Display"), "Alice");

    // A name entered while the server runs counts at once like those it found at its start: after
    // EVE, the same look with a Cyrillic first letter is denied to Ann.
    EXPECT_TRUE(crafted.Write({WriteMode::Create, {"UserNames", "EVE"}, {}}).Ok());
    EXPECT_EQ(HttpStore(server.Address(), ann).Write({WriteMode::Create, {"UserNames", "\u0415VE"}, {}}).outcome,
              Outcome::Denied);
    // Bob and Vov hold names that look alike, and each can still replace his own entry, because
    // the rule is for new names.
    for (const auto& [owner, name] : {std::pair{bob, bobs}, std::pair{vov, vovs}}) {
        EXPECT_TRUE(HttpStore(server.Address(), owner).Write({WriteMode::Set, name, {{"n", 1}}}).Ok()) << name.Id();
    }
    // A name that merely begins like a stored one must not be answered with that one's entry.
    EXPECT_TRUE(crafted.Get({"UserNames", "ALICIA"}).Missing());
}

TEST_F(Limits, TheRegistryTakesOnlyNamesThatAGameCouldGiveAndKeepsThoseStoredBefore) {
    const Identity ann = NewInstall(), old = NewInstall(), eve = NewInstall();
    // Neither of these could be entered today: the first has a double blank and one at its end,
    // the second a private-use character.
    const Path untidy{"UserNames", "OLD  NAME "}, icon{"UserNames", "OLD\uE000"};
    StoreBeforehand({
        {WriteMode::Set, {"UserNames", "ALICE"}, {{"usr_Display", "Alice"}}, {.author = ann.installId}},
        {WriteMode::Set, {"UserNames", "ZO\u4E2D"}, {{"usr_Display", "Zo\u4E2D"}}, {.author = ann.installId}},
        {WriteMode::Set, untidy, {{"usr_Display", "old  name "}}, {.author = old.installId}},
        {WriteMode::Set, icon, {{"usr_Display", "Old\uE000"}}, {.author = old.installId}},
    });
    const ServerProcess server(folder.Path());
    HttpStore crafted(server.Address(), eve);

    // Builds Z with 40 different marks. In UTF-8, U+0300 to U+0327 are the byte 0xCC followed by
    // 0x80 to 0xA7, so adding 0 to 39 to the second byte runs through them.
    std::string stacked = "Z";
    for (char mark = 0; mark < 40; ++mark) stacked += {'\xCC', static_cast<char>('\x80' + mark)};  // U+0300 on
    // Both kinds of refusal are Denied and differ in the reason given. LooksLikeAnother is also
    // Denied, but there a read finds the entry of the name that it resembles.
    enum Answer { Refused, RefusedForItsCharacters, LooksLikeAnother, Entered };
    // The member shownAs is read for LooksLikeAnother alone and holds the display name of the
    // entry that is found instead.
    struct Case {
        const char* what;
        std::string id;
        Answer answer;
        const char* shownAs = "";
    };
    // Names that are entered stay in the registry while the loop goes on, so a new case must not
    // look like an earlier one that was entered, unless that is what it tests. The limits are
    // tried from both sides: 24 letters and 25, three marks on a letter and four.
    const Case cases[] = {
        {"a blank after it", "ALICE ", Refused},
        {"a blank before it", " BOB", Refused},
        {"a zero-width space", "ALICE\u200B", Refused},
        {"a joiner between letters", "BO\u200DB", Refused},
        {"a right-to-left override", "\u202EECILA", Refused},
        {"an isolate of direction", "\u2067BOB\u2069", Refused},
        {"a line break", "ALICE\nSAYS HI", Refused},
        {"a line separator", "BOB\u2028BOB", Refused},
        {"a wide blank", "BOB\u3000B", Refused},
        {"a filler that shows as nothing", "\u3164", Refused},
        {"a variation selector", "BOB\uFE0F", Refused},
        {"a tag character", "BOB\U000E0041", Refused},
        {"200 letters", std::string(200, 'W'), Refused},
        {"25 letters", std::string(25, 'W'), Refused},
        {"40 stacked accents", stacked, Refused},
        {"four marks on a letter", "Z\u0300\u0301\u0302\u0303", Refused},
        {"the same mark twice", "Z\u0301\u0301", Refused},
        {"small letters", "alice2", Refused},
        {"a letter and its own accent once more", "\u00C9\u0301", Refused},
        {"a letter and its own dot below once more", "\u1EC6\u0323", Refused},
        {"marks alone", "\u0301\u0302", Refused},
        {"a mark after a blank", "BOB \u0301", Refused},
        {"a braille blank", "\u2800", Refused},
        {"a name and a braille blank", "ALICE\u2800", Refused},
        {"a private-use character", "ALICE\uE000", RefusedForItsCharacters},
        {"a private-use character of the last plane", "BOB\U0010FFFD", RefusedForItsCharacters},
        {"an unassigned code point", "BOB\u0378", RefusedForItsCharacters},
        {"an unassigned code point of a later plane", "\U00040000", RefusedForItsCharacters},
        {"a capital I for an l", "AIICE", LooksLikeAnother, "Alice"},
        {"two l for an I", "ALLCE", LooksLikeAnother, "Alice"},
        {"another character that the font draws as a box", "ZO\u65E5", LooksLikeAnother, "Zo\u4E2D"},
        {"a letter that the font lacks", "ZO\U0001F600", LooksLikeAnother, "Zo\u4E2D"},
        {"24 letters", std::string(24, 'W'), Entered},
        {"a slash and a boat", "A%2FB \u26F5", Entered},
        {"accents", "ZO\u00CB S\u01A0N", Entered},
        {"three marks on a letter", "\u0F66\u0F92\u0FB2\u0F7C", Entered},
        {"a letter that holds two marks", "\u1EC6", Entered},
        {"a script that the font lacks", "\u5F20\u4F1F", Entered},
        {"inner blanks", "SEA BREEZE TWO", Entered},
    };
    // The player's own record also carries a display name, so it is a second way to show others a
    // name that the registry refuses.
    const Path eves{"UsersFl", "1_" + eve.installId};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Status written = crafted.Write({WriteMode::Create, {"UserNames", c.id}, {{"usr_Display", c.id}}});
        switch (c.answer) {
            case Refused:
            case RefusedForItsCharacters:
                EXPECT_EQ(written.outcome, Outcome::Denied);
                EXPECT_THAT(written.reason,
                            HasSubstr(c.answer == Refused ? "at most 24 characters" : "icons or unassigned"));
                // A refused id finds nothing, not even a close neighbour: "ALICE " with its blank
                // does not lead to ALICE.
                EXPECT_TRUE(crafted.Get({"UserNames", c.id}).Missing());
                EXPECT_EQ(crafted.Write({WriteMode::Set, eves, {{"usr_Display", c.id}}}).outcome, Outcome::Denied)
                    << "nor does a record show it";
                break;
            case LooksLikeAnother:
                EXPECT_EQ(written.outcome, Outcome::Denied);
                EXPECT_THAT(written.reason, HasSubstr("looks the same"));
                // The write was denied, so what is read here is the older owner's entry. For AIICE
                // it shows Alice.
                EXPECT_EQ(crafted.Get({"UserNames", c.id}).fields.Text("usr_Display"), c.shownAs);
                EXPECT_EQ(crafted.Write({WriteMode::Set, eves, {{"usr_Display", c.id}}}).outcome, Outcome::Denied);
                break;
            case Entered: EXPECT_TRUE(written.Ok()) << written.reason; break;
        }
    }

    // Names stored before the rules are checked through their owner, in the registry and in the
    // player's record. The record spells them with other capitals than the stored display name, so
    // letter case must not matter when the server looks for the owner's name.
    HttpStore owner(server.Address(), old);
    EXPECT_TRUE(owner.Write({WriteMode::Set, untidy, {{"usr_Display", "old  name "}, {"n", 1}}}).Ok());
    EXPECT_TRUE(owner.Write({WriteMode::Set, {"UsersFl", "1_" + old.installId}, {{"usr_Display", "Old  name "}}}).Ok())
        << "a name stored before is still its owner's to show";
    EXPECT_TRUE(owner.Write({WriteMode::Set, icon, {{"usr_Display", "Old\uE000"}, {"n", 1}}}).Ok());
    EXPECT_TRUE(owner.Write({WriteMode::Set, {"UsersFl", "1_" + old.installId}, {{"usr_Display", "old\uE000"}}}).Ok());
}

TEST_F(Limits, WhatOneInstallStoresIsBoundedWithTheLimitNamedAndNothingLost) {
    const Identity eve = NewInstall(), fay = NewInstall();
    // Eve has stored all but about 140 KB of her 32 MB.
    const Path eves{"ChatRecords"};
    std::vector<WriteRequest> stored;
    // 261 documents of 128,000 letters are 33,408,000 bytes, and 32 MB are 33,554,432. That leaves
    // 146,432 bytes, less whatever else is counted: room for one document of 120,000 bytes but not
    // for two.
    for (int i = 0; i < 261; ++i) {
        stored.push_back({WriteMode::Set,
                          eves.Child("eve" + std::to_string(i)),
                          {{"t", std::string(128'000, 'e')}},
                          {.author = eve.installId}});
    }
    // Storing them beforehand also shows that the server counts documents it did not take in
    // itself, by their author.
    StoreBeforehand(stored);
    const ServerProcess server = StartWithKey();
    HttpStore crafted(server.Address(), eve);
    // Names ask nothing more of what they hold.
    const Path written{"UserNames"};
    // Uses Set, so the same helper makes a document when the id is new and replaces it when it
    // exists. The hourly allowance further down depends on that difference.
    const auto entry = [&](const std::string& id, std::size_t bytes) {
        return WriteRequest{WriteMode::Set, written.Child(id), {{"t", std::string(bytes, 'x')}}};
    };

    // 129 KB are 132,096 bytes against a limit of 131,072. A document too large for anyone is
    // Invalid, while one that merely exceeds this install's quota is Denied.
    Status refused = WriteAtOnce(crafted, entry("LARGE", 129 * 1024));
    EXPECT_EQ(refused.outcome, Outcome::Invalid);
    EXPECT_THAT(refused.reason, HasSubstr("at most 128 KB"));
    EXPECT_TRUE(WriteAtOnce(crafted, entry("NEW1", 120'000)).Ok());
    refused = WriteAtOnce(crafted, entry("NEW2", 120'000));
    EXPECT_EQ(refused.outcome, Outcome::Denied);
    EXPECT_THAT(refused.reason, HasSubstr("at most 32 MB"));
    // The refused write must not have been counted: about 26 KB are still free after NEW1, and a
    // small document gets in.
    EXPECT_TRUE(WriteAtOnce(crafted, entry("NEW2", 1'000)).Ok()) << "a small one still fits";

    // The allowance fills again by one every six seconds.
    HttpStore many(server.Address(), fay);
    // Counts the documents taken, so once the loop ends the refused one is "FAY" with this number.
    // The bound of 700 ends the loop should no limit ever answer.
    int made = 0;
    while (made < 700 && (refused = WriteAtOnce(many, entry("FAY" + std::to_string(made), 10))).Ok()) ++made;
    // Up to five more than 600 are allowed for, as the allowance refills while the loop runs: five
    // more mean some thirty seconds.
    EXPECT_THAT(made, testing::AllOf(testing::Ge(600), testing::Le(605)));
    EXPECT_THAT(refused.reason, HasSubstr("at most 600 new documents an hour"));
    EXPECT_TRUE(WriteAtOnce(many, entry("FAY0", 20)).Ok()) << "replacing is not making";
    // The allowance belongs to the install, so a fresh one at the same address can still write
    // after Fay has used hers up.
    EXPECT_TRUE(HttpStore(server.Address(), NewInstall()).Write(entry("GUS", 10)).Ok()) << "others at the address";

    // The administrator reads the documents of both installs, which shows that the refusals
    // neither removed nor changed what was stored.
    HttpStore administrator(server.Address(), NewInstall(), "the key");
    for (const WriteRequest& request : stored) {
        ASSERT_EQ(administrator.Get(request.document).fields, request.fields) << request.document.Id();
    }
    // What was refused must have left no trace, neither the document that was too large nor the
    // first one past the hourly allowance.
    for (const std::string& refusedId : {std::string("LARGE"), "FAY" + std::to_string(made)}) {
        EXPECT_TRUE(administrator.Get(written.Child(refusedId)).Missing()) << refusedId;
    }
    EXPECT_EQ(administrator.Get(written.Child("NEW1")).fields.Text("t").size(), 120'000U);
    // FAY599 is the 600th document, the last one that the allowance covers without any refill.
    EXPECT_EQ(administrator.Get(written.Child("FAY599")).fields.Text("t").size(), 10U);
}

TEST_F(Limits, ServersOnPostgresHoldTheSameLimits) {
    // Declared before the servers, so that they are stopped first and the database outlives them.
    const support::PostgresCluster postgres;
    const Identity ann = NewInstall(), eve = NewInstall();
    std::vector<WriteRequest> stored{
        {WriteMode::Set, {"UserNames", "ALICE"}, {{"usr_Display", "Alice"}}, {.author = ann.installId}}};
    // The same sum as on SQLite: 146,432 bytes remain of Eve's 32 MB.
    for (int i = 0; i < 261; ++i) {
        stored.push_back({WriteMode::Set,
                          {"ChatRecords", "eve" + std::to_string(i)},
                          {{"t", std::string(128'000, 'e')}},
                          {.author = eve.installId}});
    }
    SqlStore(server::PostgresDatabase(postgres.Url())).WriteAll(stored);
    const std::vector<std::string> arguments{"--database", postgres.Url()};
    // Two processes share one database. A total or a list of names that a server kept to itself
    // would let a client double its limits by turning to the other one.
    const ServerProcess first(folder.Path(), arguments), second(folder.Path(), arguments);

    HttpStore crafted(first.Address(), eve);
    EXPECT_THAT(crafted.Write({WriteMode::Create, {"UserNames", "\u0410LICE"}, {}}).reason,
                HasSubstr("looks the same"));
    // Written through the first server, this takes most of what was left. The second must count it
    // when it judges the next 120,000 bytes.
    EXPECT_TRUE(WriteAtOnce(crafted, {WriteMode::Set, {"UserNames", "EVE"}, {{"t", std::string(120'000, 'x')}}}).Ok());
    const Status refused = HttpStore(second.Address(), eve)
                               .Write({WriteMode::Set, {"UserNames", "EVE2"}, {{"t", std::string(120'000, 'x')}}});
    EXPECT_THAT(refused.reason, HasSubstr("at most 32 MB")) << "the other server knows what the install stored";
    // EVE was entered through the first server, so the second has to learn of names that it did
    // not take itself.
    EXPECT_THAT(
        HttpStore(second.Address(), NewInstall()).Write({WriteMode::Create, {"UserNames", "\u0415VE"}, {}}).reason,
        HasSubstr("looks the same"));
}

TEST_F(Limits, OneAddressGrowsTheStoreByABoundedAmountHoweverManyInstallsItStarts) {
    const ServerProcess server(folder.Path(), {"--growth-per-address", "1"});
    const Table large{{"t", std::string(100'000, 'g')}};
    std::vector<Path> written;
    // A new Status counts as Ok, which lets both loops begin. They end at the first refusal, and
    // that one is kept for the checks below.
    Status refused;
    // Each install is far inside its own quota.
    for (int install = 0; install < 20 && refused.Ok(); ++install) {
        HttpStore crafted(server.Address(), NewInstall());
        for (int i = 0; i < 2 && refused.Ok(); ++i) {
            // In the form in which the registry takes a name.
            const Path entry{"UserNames", engine::ToUpper(Identity::RandomSecret().substr(0, 16))};
            // Remembers only what the server acknowledged, since the last check demands that
            // exactly these can be read.
            if ((refused = WriteAtOnce(crafted, {WriteMode::Set, entry, large})).Ok()) written.push_back(entry);
        }
    }
    // Ten documents hold 1,000,000 letters, and an eleventh would pass 1,048,576 bytes. Five
    // installs write two each, and the sixth is refused at its first.
    EXPECT_EQ(written.size(), 10U);
    EXPECT_EQ(refused.outcome, Outcome::Denied);
    EXPECT_THAT(refused.reason, HasSubstr("the documents of one address grow by at most 1 MB an hour"));

    HttpStore elsewhere(server.Address(), NewInstall());
    // Another loopback address reaches the same server from the same machine, but counts as a
    // different sender.
    elsewhere.SendFrom("127.0.0.2");
    EXPECT_TRUE(elsewhere.Write({WriteMode::Set, {"UserNames", "ELSEWHERE"}, large}).Ok()) << "another address";
    HttpStore reader(server.Address(), NewInstall());
    for (const Path& entry : written) EXPECT_EQ(reader.Get(entry).fields, large) << "what was acknowledged stays";
}

/// What a game writes for a player, with the counters of every drill, every lesson and fifteen trials.
Table PlayerRecord(const std::string& name) {
    // Mixes text, whole numbers and fractions as field values. With the loops below the record has
    // 149 fields: 4 here, 20 for the drills, 80 for the lessons and 45 for the trials.
    Table record{{"usr_Display", name}, {"usr_Status", "good"}, {"times_playedInt", "3"}, {"mins_playedFl", 12.5F}};
    for (int n = 0; n < 10; ++n) {
        record[fmt::format("StepControl{}StartFl", n)] = 1;
        record[fmt::format("StepControl{}FinFl", n)] = 1;
    }
    for (int n = 1; n <= 40; ++n) {
        record[fmt::format("StepLearn{}StartFl", n)] = 2;
        record[fmt::format("StepLearn{}FinFl", n)] = 1;
    }
    for (int trial = 1; trial <= 15; ++trial) {
        for (const char* counter : {"StartFl", "FinFl", "BestFl"})
            record[fmt::format("TT{}{}", trial, counter)] = 61.2F;
    }
    return record;
}

/// A result of the longest run that a game records, ten minutes, of the shipped trial 1: to its finish, and on.
Table LongestResult(const std::string& name, float seconds) {
    Table result{{"usr_Display", name}, {"Secs_Fl", seconds}, {"TTID", "1"}, {"Room_name", "pub"}};
    // Each list has 600 values of seven characters with commas between, which makes 4,799
    // characters. With the two position lists below there are eight, about 38 KB in one result.
    for (const char* key : {"PPosY", "PRotY", "HrX", "HrZ", "MsA", "ApA"}) {
        result[key] = fmt::format("{}", fmt::join(std::vector<std::string>(600, "-123.45"), ","));
    }
    std::vector<std::string> x(600, "-001.00"), z;
    // Climbs by one with each value to 100 at index 100 and then stays there, so the run goes on
    // after its finish. The format pads to seven characters, as in "007.000", so this list is as
    // long as the others.
    for (int i = 0; i < 600; ++i) z.push_back(fmt::format("{:07.3f}", static_cast<float>(std::min(i, 100))));
    result["PPosX"] = fmt::format("{}", fmt::join(x, ","));
    result["PPosZ"] = fmt::format("{}", fmt::join(z, ","));
    return result;
}

TEST_F(Limits, AClassOfThirtyBehindOneAddressSignsInAndWritesAndReadsItsResults) {
    const ServerProcess server(folder.Path());
    const Path trial{"TTResultsFl", "AllResultsFl", "1"};
    // Runs on 30 threads at once, so each call has its own install and its own HttpStore, and the
    // threads share nothing but the server. It writes without WriteAtOnce: a request to slow down
    // must come back as an answer and fail the test.
    const auto sail = [&](int pupil) {
        const Identity install = NewInstall();
        HttpStore game(server.Address(), install);
        const std::string name = fmt::format("Pupil{}", pupil);
        // Values in braces are evaluated from left to right, so the name is entered before the
        // player's record shows it.
        std::vector<Status> answers{
            game.Write({WriteMode::Create, NameEntry(name), {{"usr_Display", name}}}),
            game.Write({WriteMode::Set, {"UsersFl", "1_" + install.installId}, PlayerRecord(name)}),
            game.Get({"TTSum", "TTSelection"}),
        };
        // All at once, as when the class starts, and then much faster than anyone sails.
        for (int run = 0; run < 5; ++run) {
            const Path result = trial.Child(fmt::format("1_{}_{}", name, 1'800'000'000 + run));
            answers.push_back(game.Write({WriteMode::Set, result, LongestResult(name, 100.0F + run)}));
            answers.push_back(game.Find({.collection = trial, .orderBy = "Secs_Fl", .limit = 10}));
            answers.push_back(game.Write({WriteMode::Update,
                                          {"UsersFl", "1_" + install.installId},
                                          {{"TT1FinFl", run + 1}, {"mins_playedFl", 13.0F + run}}}));
        }
        return answers;
    };
    std::vector<std::future<std::vector<Status>>> pupils;
    // The launch policy matters: without it the calls might be put off until get() and run one
    // after another, with no crowd at all.
    for (int pupil = 0; pupil < 30; ++pupil) pupils.push_back(std::async(std::launch::async, sail, pupil));
    for (auto& pupil : pupils) {
        // Comparing the reason with an empty one makes a failure print what the server objected
        // to. There are 18 answers for each pupil: three at the start and three for each of five
        // runs.
        for (const Status& answer : pupil.get()) EXPECT_EQ(answer.reason, "");
    }
    // Asks for up to 100, more than the 30 expected, so a pupil listed twice would show in the
    // count.
    const QueryResult ranking = HttpStore(server.Address(), NewInstall()).Find({trial, "Secs_Fl", false, {}, 100});
    EXPECT_EQ(ranking.documents.size(), 30U) << "each pupil once, of 150 results";
}

/// A connection that sends nothing.
class IdleConnection {
public:
    explicit IdleConnection(std::uint16_t port) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        if (connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) throw std::runtime_error("");
    }
    ~IdleConnection() { ::close(socket_); }
    // A copy would close the same descriptor a second time, so the tests hold these by unique_ptr.
    IdleConnection(const IdleConnection&) = delete;
    IdleConnection& operator=(const IdleConnection&) = delete;

    // Without MSG_NOSIGNAL, sending to a connection that the server has closed would raise SIGPIPE
    // and end the whole test program.
    void Send(std::string_view text) const { ::send(socket_, text.data(), text.size(), MSG_NOSIGNAL); }

    /// Whether the server has closed it, after answering or not.
    bool IsClosed() const {
        // Reads away any answer first, since the end of a connection shows only after the data
        // before it. It never waits: with nothing to read, poll returns at once and the connection
        // counts as open.
        char ignored[4096];
        for (;;) {
            pollfd socket{.fd = socket_, .events = POLLIN, .revents = 0};
            if (poll(&socket, 1, 0) <= 0) return false;
            const ssize_t received = recv(socket_, ignored, sizeof ignored, 0);
            // Zero is an orderly close and a negative value an error such as a reset. Both count
            // as closed.
            if (received <= 0) return true;
        }
    }

private:
    int socket_;
};

TEST_F(Limits, IdleConnectionsAreClosedAndNeverLockTheirAddressOut) {
    const ServerProcess server(folder.Path());
    HttpStore honest(server.Address(), NewInstall());
    ASSERT_TRUE(honest.CheckReady().Ok());

    std::vector<std::unique_ptr<IdleConnection>> idle;
    for (int i = 0; i < 600; ++i) idle.push_back(std::make_unique<IdleConnection>(server.Address().port));
    // The empty line that ends the headers is missing, so this request never becomes complete. A
    // connection that has begun to speak must be closed like the silent ones.
    idle.front()->Send("POST /v1/ready HTTP/1.1\r\nHost: x\r\n");
    // Asked while the 600 connections have just been opened and before the wait, so it shows that
    // they do not use up what the address may have.
    EXPECT_TRUE(HttpStore(server.Address(), NewInstall()).CheckReady().Ok()) << "a new player at that address";

    // The server has to give up on idle connections within these six seconds, as the count that
    // follows expects all 600 closed.
    std::this_thread::sleep_for(std::chrono::seconds(6));
    const auto closed = std::count_if(idle.begin(), idle.end(), [](const auto& each) { return each->IsClosed(); });
    EXPECT_EQ(closed, 600);
    EXPECT_TRUE(honest.CheckReady().Ok()) << "a game whose idle connection was closed opens another";
}

TEST_F(Limits, WrongAdministratorsKeysNeverStopNewInstalls) {
    const ServerProcess server = StartWithKey();
    HttpStore guesser(server.Address(), NewInstall(), "a guess");
    Status guessed;
    // An ordinary answer to a wrong key does not end the loop, only the one that asks to slow
    // down. The bound of 1,000 ends it if that never comes.
    for (int i = 0; i < 1000 && !IsSlowedDown(guessed); ++i) guessed = guesser.CheckReady();
    EXPECT_THAT(guessed.reason, HasSubstr("wrong administrator's keys"));
    // Once the address is slowed down, the right key gets the same outcome as a wrong one, so
    // going on guessing teaches nothing.
    EXPECT_EQ(HttpStore(server.Address(), NewInstall(), "the key").CheckReady().outcome, Outcome::Unavailable)
        << "nor is a right guess told apart";
    // Installs without a key are still served from the same address, as the count concerns
    // requests that carry one.
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(HttpStore(server.Address(), NewInstall()).CheckReady().Ok()) << i;
}

TEST_F(Limits, TheDatabaseAndItsJournalsAreForTheServersUserAlone) {
    // Keeps only the permission bits. A file that cannot be examined gives 0, which fails the
    // comparison with 0600.
    const auto modeOf = [](const std::filesystem::path& file) {
        struct stat status {};
        return ::stat(file.c_str(), &status) == 0 ? status.st_mode & 0777 : 0;
    };
    StoreBeforehand({{WriteMode::Set, {"Boats", "1"}, {}}});
    // Readable by everyone before the start, so the server has to tighten a file that exists and
    // not merely create new ones well.
    ASSERT_EQ(::chmod(Database().c_str(), 0644), 0) << "as an older server left it";

    const ServerProcess server(folder.Path());
    // An answer shows that the server is up. It must still be running when the files are looked
    // at, because SQLite removes the log and the shared memory when the last connection closes
    // properly.
    ASSERT_TRUE(HttpStore(server.Address(), NewInstall()).CheckReady().Ok());
    int files = 0;
    for (const char* ending : {"", "-wal", "-shm", "-journal"}) {
        std::filesystem::path file = Database();
        // Appends to the file name itself, where the operator /= would look for a file inside a
        // folder.
        file += ending;
        if (!std::filesystem::exists(file)) continue;
        ++files;
        EXPECT_EQ(modeOf(file), 0600U) << file;
    }
    // Missing files are skipped above, so without this count the test could pass having seen too
    // few of them.
    EXPECT_GE(files, 3) << "the database with its write-ahead log and shared memory";
}

}  // namespace

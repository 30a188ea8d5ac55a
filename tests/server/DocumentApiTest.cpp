/*
 * Puts requests through the server's document interface, on a store in memory, and checks who may
 * read, query and write what, which results are accepted, and how heavy use is slowed. A request
 * carries an install with its secret, an address and perhaps the administrator's key, and the
 * answer is decoded as a status or as the data asked for. Time is a plain number that the tests
 * move on by hand to refill allowances. Some tests write to the store directly, past the rules, or
 * look into it to see what was really kept.
 */
#include "server/DocumentApi.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "services/Names.h"
#include "services/documents/DocumentJson.h"
#include "services/documents/Sqlite.h"

namespace {

using namespace services;

const std::string ann = "aaaaaaaaaaaaaaaa";
const std::string bob = "bbbbbbbbbbbbbbbb";
const std::string secret(32, 's');

// GoogleTest builds a new fixture for each test, so names, bans and used allowances don't carry
// over from one to the next.
class DocumentApi : public testing::Test {
protected:
    /// Trial 1, whose finish line lies 100 m from the start on a beam reach in 28 kn: a dinghy sails it in no less
    /// than 2.5 s.
    DocumentApi() {
        // Written straight to the store, because a player may not write a trial's definition.
        store.Write({WriteMode::Set,
                     {"TTIdent", "1"},
                     {{"TTBoatType", "Dinghy"},
                      {"TTWindBaseKn", "28"},
                      {"TTWindBaseDir", "270"},
                      {"stStrNameOb", "TTFinishCube"},
                      {"stFlPXOb", "0"},
                      {"stFlPZOb", "100"}}});
    }

    // The installs share one secret and one address. A limit that counts by address therefore
    // falls on all of them together, unless a test changes the address.
    static server::Request From(const std::string& install, std::string_view target, std::string body = "{}") {
        return {"POST", std::string(target), "Bearer " + install + ":" + secret, "", std::move(body), "10.0.0.1"};
    }

    // Serves reads and queries as well, so their answers must also decode as a status. A reason
    // must be given exactly when the outcome is not Ok.
    Outcome Send(const server::Request& request) {
        Status status;
        EXPECT_TRUE(json::Decode(api.Handle(request, now).body, status).Ok());
        EXPECT_EQ(status.Ok(), status.reason.empty());
        return status.outcome;
    }

    Outcome Set(const std::string& install, const Path& path, const Table& fields = {},
                WriteMode mode = WriteMode::Set) {
        return Send(From(install, api::write, json::Encode(WriteRequest{mode, path, fields})));
    }

    // The request is taken by value, so the caller's own stays without the key.
    Outcome SendAsAdministrator(server::Request request) {
        request.adminKey = "the key";
        return Send(request);
    }

    /// What the server answers to a read, as the game's client would decode it.
    template <class Answer>
    Answer Ask(const server::Request& request) {
        Answer answer;
        EXPECT_TRUE(json::Decode(api.Handle(request, now).body, answer).Ok());
        return answer;
    }

    /// Enters the name in the registry as a game of that install does.
    void Register(const std::string& install, const std::string& name) {
        // Create rather than Set, so that a name already taken is refused instead of overwritten.
        ASSERT_EQ(Set(install, NameEntry(name), {{"usr_Display", name}}, WriteMode::Create), Outcome::Ok);
    }

    double now = 0;
    // Declared before the interface that works on it, and so destroyed after it. The database
    // lives in memory and goes with the store.
    SqlStore store{SqliteFile(":memory:")};
    server::DocumentApi api{store, "the key"};
};

/// A result as the game writes it, of trial 1 in the room "SECRET": straight from the start to the finish.
Table Result(const std::string& name, float seconds) {
    std::vector<std::string> x, z;
    // One place for each second, and two more so that the track reaches the finish. For 5 seconds
    // z runs 0, 20, 40, 60, 80, 100, 100. A negative time counts as zero here and still gives two
    // places.
    const int samples = static_cast<int>(std::max(seconds, 0.0f)) + 2;
    for (int i = 0; i < samples; ++i) {
        x.push_back("0");
        // The divisor is at least 1, so a time of zero doesn't divide by zero, and the share is
        // capped at 1 to stay on the finish.
        z.push_back(fmt::format("{:.2f}", 100 * std::min(1.0f, static_cast<float>(i) / std::max(seconds, 1.0f))));
    }
    return {{"usr_Display", name},
            {"Secs_Fl", seconds},
            {"TTID", "1"},
            {"Room_name", "SECRET"},
            {"PPosX", fmt::format("{}", fmt::join(x, ","))},
            {"PPosZ", fmt::format("{}", fmt::join(z, ","))}};
}

Path ResultPath(const std::string& id) {
    return {"TTResultsFl", "AllResultsFl", "1", id};
}

TEST_F(DocumentApi, APlayerHasTheseRightsAndTheAdministratorAll) {
    // Only Ann is registered here, so the entry for BOB is still free and she may write it.
    Register(ann, "Ann");
    // What each kind of document must hold to be the writer's own.
    Table fields = Result("Ann", 5);
    fields["usr_Unique"] = "1_" + ann;
    const struct {
        // What Ann may do, without the administrator's key. The query flag speaks of the
        // collection that holds the document, since the query below is sent to the path's parent.
        std::string path;
        bool read, query, write;
    } cases[] = {
        {"UsersFl/1_" + ann, true, false, true},
        {"UsersFl/3_" + ann, true, false, true},
        {"UsersFl/1_" + bob, false, false, false},
        {"UsersFl/1_" + bob + "_" + ann, false, false, false},
        {"UsersFl/1_" + ann + "/Sub/x", false, false, false},
        {"users/Any_Name_" + ann, true, false, false},
        {"users/Name_x" + ann, false, false, false},
        {"UserNames/ANN", true, true, true},
        {"UserNames/BOB", true, true, true},
        {"ChatRecords/Ann_pub_Hi", false, false, true},
        {"NewsVer/NewsVerCurr", true, true, false},
        {"TTSum/TTSelection", true, false, false},
        {"TTSum/TTDev", false, false, false},
        {"TTIdent/1", true, true, false},
        {"TTPaths/1_1", true, true, false},
        {"TTResultsFl/AllResultsFl/1/1_Ann_5", true, true, true},
        {"TTResultsFl/AllResultsFl", false, false, false},
        {"Installs/" + ann, false, false, false},
        {"Anything/else", false, false, false},
    };
    for (const auto& test : cases) {
        const Path path = Path::Parse(test.path);
        const std::pair<server::Request, bool> requests[] = {
            {From(ann, api::get, json::Encode(path)), test.read},
            {From(ann, api::find, json::Encode(Query{path.Parent(), "n"})), test.query},
            {From(ann, api::write, json::Encode(WriteRequest{WriteMode::Set, path, fields})), test.write},
        };
        // Each pair is copied, so the key can be added to the request after it has been tried
        // without. The administrator must succeed even where the document doesn't exist.
        for (auto [request, allowed] : requests) {
            EXPECT_EQ(Send(request), allowed ? Outcome::Ok : Outcome::Denied) << request.target << " " << test.path;
            request.adminKey = "the key";
            EXPECT_EQ(Send(request), Outcome::Ok) << request.target << " " << test.path;
        }
    }
}

TEST_F(DocumentApi, OnlyItsAuthorReplacesANameAResultOrAChatRecord) {
    Register(ann, "Ann");
    Register(bob, "Bob");
    Table fields = Result("Ann", 5);
    fields["usr_Unique"] = "1_" + ann;
    for (const char* text : {"UserNames/ANN", "TTResultsFl/AllResultsFl/1/1_Ann_5", "ChatRecords/Ann_PUB_Hi"}) {
        const Path path = Path::Parse(text);
        Table mine = fields, theirs = fields;
        mine["n"] = 1;
        // Bob's version carries his own name and install, so it is right in itself and can be
        // refused only because the document is Ann's.
        theirs.Merge({{"n", 2}, {"usr_Display", "Bob"}, {"usr_Unique", "1_" + bob}});
        EXPECT_EQ(Set(ann, path, mine), Outcome::Ok);
        EXPECT_EQ(Set(bob, path, theirs), Outcome::Denied);
        // An update must be refused like a whole write, or single fields of another's document
        // could be changed.
        EXPECT_EQ(Set(bob, path, theirs, WriteMode::Update), Outcome::Denied);
        mine["n"] = 3;
        EXPECT_EQ(Set(ann, path, mine), Outcome::Ok);
        EXPECT_EQ(store.Get(path).fields.Int("n"), 3);
    }
    // Planted without an author, the entry belongs to no install, and a player can't claim it by
    // writing it.
    store.Write({WriteMode::Set, {"UserNames", "SEEDED"}, {}});
    EXPECT_EQ(Set(ann, {"UserNames", "SEEDED"}), Outcome::Denied);
}

TEST_F(DocumentApi, AResultIsItsWritersUnderTheirOwnNameInATimeThatABoatCouldSail) {
    Register(ann, "Ann");
    Register(bob, "Bob");
    // The slash is there to test ids: it must appear as %2F in the result's id, as a plain one
    // would split the path.
    Register(bob, "A/b");
    // Bob takes the ids that Ann's results will need for the next two minutes, and names her in a result.
    for (int second = 1000; second < 1120; ++second, now += 1) {
        const std::string id = "1_Ann_" + std::to_string(second);
        // The first write has Ann's name in both id and fields, the second has Bob's name under an
        // id made from Ann's. Both fail, so her ids stay free for her.
        EXPECT_EQ(Set(bob, ResultPath(id), Result("Ann", 50)), Outcome::Denied) << id;
        EXPECT_EQ(Set(bob, ResultPath(id), Result("Bob", 50)), Outcome::Denied) << id;
    }
    // A wrong name or id is Denied, while an impossible or missing time under the writer's own
    // name is Invalid. The first row has both faults and is Denied, so ownership is judged before
    // the time. An id is the trial, the escaped name and a whole number, joined by underscores.
    // Case doesn't matter in names: Ann may write as "aNN".
    const struct {
        const char* install;
        std::string id;
        Table fields;
        Outcome outcome;
    } cases[] = {
        {bob.c_str(), "1_Ann_900", Result("Ann", -5), Outcome::Denied},
        {bob.c_str(), "1_Bob_900", Result("Nobody", 40), Outcome::Denied},
        {bob.c_str(), "1_Bob_900", Result("Bob", -5), Outcome::Invalid},
        {bob.c_str(), "1_Bob_900", Result("Bob", 0), Outcome::Invalid},
        {bob.c_str(), "1_Bob_900", Result("Bob", 0.001f), Outcome::Invalid},
        {bob.c_str(), "1_Bob_900", Result("Bob", 2.4f), Outcome::Invalid},
        {bob.c_str(), "1_Bob_900", {{"usr_Display", "Bob"}, {"Secs_Fl", "30"}}, Outcome::Invalid},
        {bob.c_str(), "1_Bob_900", {{"usr_Display", "Bob"}}, Outcome::Invalid},
        {bob.c_str(), "1_Bob_900", {{"Secs_Fl", 30}}, Outcome::Denied},
        {bob.c_str(), "1_Bob_", Result("Bob", 30), Outcome::Denied},
        {bob.c_str(), "1_Bob_9x", Result("Bob", 30), Outcome::Denied},
        {bob.c_str(), "2_Bob_900", Result("Bob", 30), Outcome::Denied},
        {bob.c_str(), "1_Bob_Ann_900", Result("Bob", 30), Outcome::Denied},
        {bob.c_str(), "1_A%2Fb_900", Result("A/b", 30), Outcome::Ok},
        {bob.c_str(), "1_Bob_900", Result("Bob", 60.25f), Outcome::Ok},
        {ann.c_str(), "1_aNN_1000", Result("aNN", 70), Outcome::Ok},
        {ann.c_str(), "1_Ann_1119", Result("Ann", 80), Outcome::Ok},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(Set(test.install, ResultPath(test.id), test.fields), test.outcome) << test.id;
    }
    const auto refusal = Ask<Status>(From(
        bob, api::write, json::Encode(WriteRequest{WriteMode::Set, ResultPath("1_Bob_901"), Result("Bob", 2.4f)})));
    // The refusal names the least time, here 2.5 seconds, which 2.4 just misses.
    EXPECT_THAT(refusal.reason, testing::HasSubstr("at least 2.5 s"));
    EXPECT_EQ(Set(bob, {"TTResultsFl", "AllResultsFl", "9", "9_Bob_900"}, Result("Bob", 30)), Outcome::Invalid)
        << "a trial that the server lacks has no result";

    // A player is ranked once, by their fastest under any of their names.
    const auto ranked = [&](const server::Request& request) {
        std::vector<std::string> names;
        for (const Document& result : Ask<QueryResult>(request).documents)
            names.push_back(result.fields.Text("usr_Display"));
        return names;
    };
    const auto ranking = From(ann, api::find, json::Encode(Query{ResultPath("x").Parent(), "Secs_Fl"}));
    // Bob's 30 seconds as "A/b" hide his 60.25 as "Bob", and Ann's 70 as "aNN" hide her 80.
    EXPECT_THAT(ranked(ranking), testing::ElementsAre("A/b", "aNN"));
    auto administrator = ranking;
    administrator.adminKey = "the key";
    // The administrator gets the unfiltered list by time: 30, 60.25, 70 and 80 seconds.
    EXPECT_THAT(ranked(administrator), testing::ElementsAre("A/b", "Bob", "aNN", "Ann"));
    // Bob's ten fastest results, as many as older games ask for, leave room for Ann.
    for (int second = 1000; second < 1012; ++second, now += 1) {
        // The times run from 20 seconds for 1000 to 31 for 1011, all ahead of Ann's 70. If a limit
        // were applied before players are reduced to one result, Bob could fill it alone. His best
        // is now 20 under "Bob", so that name replaces "A/b".
        ASSERT_EQ(Set(bob, ResultPath("1_Bob_" + std::to_string(second)), Result("Bob", second - 980.0f)), Outcome::Ok);
    }
    EXPECT_THAT(ranked(ranking), testing::ElementsAre("Bob", "aNN"));

    // The administrator may store any result, as the trial editor does.
    EXPECT_EQ(SendAsAdministrator(
                  From(bob, api::write, json::Encode(WriteRequest{WriteMode::Set, ResultPath("placeholder"), {}}))),
              Outcome::Ok);
}

TEST_F(DocumentApi, APlayerRecordHoldsOnlyItsInstallsNamesAndKeepsTheFiltersMarks) {
    Register(ann, "Ann");
    Register(ann, "Annie");
    Register(bob, "Bob");
    const Path record{"UsersFl", "2_" + ann};
    EXPECT_EQ(
        Set(ann, record, {{"usr_Display", "Ann"}, {"usr_Status", "good"}, {"BadWordsDet", "1"}, {"BadWords", "darn"}}),
        Outcome::Ok);
    // Bob's name belongs to another install and Carl's to none. Neither may be shown.
    EXPECT_EQ(Set(ann, record, {{"usr_Display", "Bob"}}, WriteMode::Update), Outcome::Denied);
    EXPECT_EQ(Set(ann, record, {{"usr_Display", "Carl"}}, WriteMode::Update), Outcome::Denied);
    // Matches Ann's second name but for its case, and is stored as she wrote it.
    EXPECT_EQ(Set(ann, record, {{"usr_Display", "annie"}}, WriteMode::Update), Outcome::Ok);
    EXPECT_EQ(store.Get(record).fields.Text("usr_Display"), "annie");

    // A name stored before names were tied to installs stays, and still does not move to another record.
    ASSERT_EQ(SendAsAdministrator(From(
                  ann, api::write, json::Encode(WriteRequest{WriteMode::Update, record, {{"usr_Display", "Old"}}}))),
              Outcome::Ok);
    // The name is in no registry entry, but it is already this record's own, so repeating it
    // passes. The next write tries it in another slot of the same install and fails.
    EXPECT_EQ(Set(ann, record, {{"usr_Display", "Old"}, {"n", 1}}, WriteMode::Update), Outcome::Ok);
    EXPECT_EQ(Set(ann, {"UsersFl", "3_" + ann}, {{"usr_Display", "Old"}}), Outcome::Denied);

    // The marks survive a whole write without them, and a write that lowers or shortens them, but grow as before.
    const std::pair<Table, Table> marks[] = {
        {{{"usr_Display", "Old"}}, {{"BadWordsDet", "1"}, {"BadWords", "darn"}}},
        {{{"BadWordsDet", 0}, {"BadWords", ""}}, {{"BadWordsDet", "1"}, {"BadWords", "darn"}}},
        {{{"BadWordsDet", 1}, {"BadWords", "heck"}}, {{"BadWordsDet", 1}, {"BadWords", "darn"}}},
        {{{"BadWords", "darn heck"}}, {{"BadWordsDet", 1}, {"BadWords", "darn heck"}}},
        {{{"BadWordsDet", 2}}, {{"BadWordsDet", 2}, {"BadWords", "darn heck"}}},
    };
    // The rows run in order on one record, each starting from what the last one left. "heck" is
    // refused as it drops the stored "darn", while "darn heck" contains it and is taken. A count
    // of 0 leaves the 1, and 2 replaces it.
    for (const auto& [written, kept] : marks) {
        // A row with a name is sent as a whole write, which would drop the marks it doesn't
        // mention. The others are updates.
        EXPECT_EQ(Set(ann, record, written, written.Has("usr_Display") ? WriteMode::Set : WriteMode::Update),
                  Outcome::Ok);
        const Table stored = store.Get(record).fields;
        for (const char* mark : {"BadWordsDet", "BadWords"}) EXPECT_EQ(stored.At(mark), kept.At(mark)) << mark;
    }
}

TEST_F(DocumentApi, ABanOfOnePlayerHoldsForEverySlotOfTheInstall) {
    // Reads as the install itself, so it shows the status that the player's game would get.
    const auto statusOf = [&](const std::string& install, const char* slot) {
        const Path record{"UsersFl", std::string(slot) + "_" + install};
        return Ask<Snapshot>(From(install, api::get, json::Encode(record))).fields.Text("usr_Status");
    };
    const auto setStatus = [&](const char* slot, const char* status) {
        const Path record{"UsersFl", std::string(slot) + "_" + ann};
        return SendAsAdministrator(
            From(ann, api::write, json::Encode(WriteRequest{WriteMode::Update, record, {{"usr_Status", status}}})));
    };
    // Both installs get two good slots, so that the ban can be seen to reach Ann's other slot and
    // to leave Bob's alone.
    for (const std::string& install : {ann, bob}) {
        for (const char* slot : {"1", "2"})
            Set(install, {"UsersFl", std::string(slot) + "_" + install}, {{"usr_Status", "good"}});
    }
    ASSERT_EQ(setStatus("1", "barred"), Outcome::Ok);
    EXPECT_EQ(statusOf(ann, "2"), "barred");
    EXPECT_EQ(statusOf(bob, "2"), "good");
    // A new slot is made good, as a game makes it, and is read as barred all the same.
    EXPECT_EQ(Set(ann, {"UsersFl", "3_" + ann}, {{"usr_Status", "good"}}), Outcome::Ok);
    EXPECT_EQ(statusOf(ann, "3"), "barred");
    // Reads the same record with the key, to tell the stored status from the one shown to the
    // player.
    const auto asAdministrator = [&](const Path& record) {
        server::Request request = From(ann, api::get, json::Encode(record));
        request.adminKey = "the key";
        return Ask<Snapshot>(request).fields.Text("usr_Status");
    };
    EXPECT_EQ(asAdministrator({"UsersFl", "3_" + ann}), "good") << "the administrator sees what is stored";

    ASSERT_EQ(setStatus("1", "good"), Outcome::Ok);
    // Lifting the ban on slot 1 is enough. The other slots were stored as good throughout and were
    // only read as barred.
    for (const char* slot : {"1", "2", "3"}) EXPECT_EQ(statusOf(ann, slot), "good") << slot;
}

TEST_F(DocumentApi, OnlyTheAdministratorReadsTheRoomOfAResult) {
    Register(ann, "Ann");
    ASSERT_EQ(Set(ann, ResultPath("1_Ann_5"), Result("Ann", 50)), Outcome::Ok);
    // Ann wrote the result herself, and still doesn't get its room back.
    for (const std::string& install : {ann, bob}) {
        const auto read = Ask<Snapshot>(From(install, api::get, json::Encode(ResultPath("1_Ann_5"))));
        const auto found =
            Ask<QueryResult>(From(install, api::find, json::Encode(Query{ResultPath("x").Parent(), "Secs_Fl"})));
        ASSERT_TRUE(read.exists);
        // An assertion, because the next line takes the first document and must not do so on an
        // empty list.
        ASSERT_EQ(found.documents.size(), 1U);
        // The single read and the query are checked alike, as the room must be left out of both.
        // The time shows that the rest of the result is still there.
        for (const Table& fields : {read.fields, found.documents[0].fields}) {
            EXPECT_FALSE(fields.Has("Room_name"));
            EXPECT_EQ(fields.Float("Secs_Fl"), 50);
        }
    }
    server::Request request = From(bob, api::get, json::Encode(ResultPath("1_Ann_5")));
    request.adminKey = "the key";
    EXPECT_EQ(Ask<Snapshot>(request).fields.Text("Room_name"), "SECRET");

    // Nor can a chat record's id, which holds the room's name, be found by trying to write it.
    Register(bob, "Bob");
    const Table line{{"usr_Display", "Ann"}, {"usr_Unique", "1_" + ann}, {"Chat_text", "Hi"}};
    ASSERT_EQ(Set(ann, {"ChatRecords", "Ann_SECRET_Hi"}, line), Outcome::Ok);
    const auto refusal = [&](const Path& path, const Table& fields) {
        return Ask<Status>(From(bob, api::write, json::Encode(WriteRequest{WriteMode::Set, path, fields}))).reason;
    };
    // Tried once with Ann's own line and once under Bob's name.
    for (const Table& fields : {line, Table{{"usr_Display", "Bob"}, {"usr_Unique", "1_" + bob}}}) {
        // The first record exists and the second doesn't. The reasons must be equal, or the
        // difference would tell that a room of that name had been used.
        EXPECT_EQ(refusal({"ChatRecords", "Ann_SECRET_Hi"}, fields), refusal({"ChatRecords", "Ann_GUESS_Hi"}, fields));
    }
    // The unique mark must end in the writer's own install: Ann's is refused, and Bob's passes
    // with slot 2 as well.
    EXPECT_EQ(Set(bob, {"ChatRecords", "Bob_SECRET_Hi"}, {{"usr_Display", "Bob"}, {"usr_Unique", "1_" + ann}}),
              Outcome::Denied);
    EXPECT_EQ(Set(bob, {"ChatRecords", "Bob_SECRET_Hi"}, {{"usr_Display", "Bob"}, {"usr_Unique", "2_" + bob}}),
              Outcome::Ok);
}

TEST_F(DocumentApi, TheNumbersThatOneAddressWritesAreCountedWhateverItsInstalls) {
    Table full;
    // Filled with as many numbers as one document may hold, so that few writes use up the
    // allowance.
    for (int i = 0; i < maxDocumentNumbers; ++i) full[fmt::format("n{}", i)] = i;
    int written = 0;
    Outcome outcome = Outcome::Ok;
    // A new install for each record, as many as the address may start.
    for (; written < 100 && outcome == Outcome::Ok; ++written) {
        // Padded to sixteen digits, the length of the other installs' ids.
        const std::string install = fmt::format("{:016}", written);
        outcome = Set(install, {"UsersFl", "1_" + install}, full);
    }
    // Includes the refused write, since the loop steps on before it looks at the outcome.
    EXPECT_THAT(written, testing::AllOf(testing::Ge(40), testing::Le(42))) << "20,000 at once";
    const std::string refusal =
        Ask<Status>(From(ann, api::write, json::Encode(WriteRequest{WriteMode::Set, {"UsersFl", "1_" + ann}, full})))
            .reason;
    // Ann's install has written nothing yet, so the refusal comes from what the address has used.
    EXPECT_EQ(refusal, "too many requests: numbers written from one address");
    EXPECT_EQ(Set(ann, {"UsersFl", "1_" + ann}, {{"Latest_Room", "HARBOUR"}}), Outcome::Ok)
        << "a write without numbers";
    server::Request elsewhere =
        From(bob, api::write, json::Encode(WriteRequest{WriteMode::Set, {"UsersFl", "1_" + bob}, full}));
    // The same kind of write from another address passes at the same moment.
    elsewhere.address = "10.0.0.2";
    EXPECT_EQ(Send(elsewhere), Outcome::Ok);
    // One second gives back enough for one full document.
    now += 1;
    EXPECT_EQ(Set(ann, {"UsersFl", "1_" + ann}, full, WriteMode::Update), Outcome::Ok) << "2,000 a second";
}

TEST_F(DocumentApi, TheBytesOfAnswersCountAgainstTheAddressThatAskedForThem) {
    // A ranking of a hundred players' results, each nearly as large as a document may be.
    for (int i = 0; i < maxQueryLimit; ++i) {
        // Each result holds 128,000 bytes, so a hundred make an answer of about 12.8 MB, and ten
        // such answers come to the 128 MB expected below.
        const Table result{{"Secs_Fl", 10.0F + static_cast<float>(i)}, {"PPosX", std::string(125 * 1024, '1')}};
        // A different author for each, as a ranking keeps one result per player and would
        // otherwise shrink to a single row. Writing to the store directly also spares the
        // allowances for writes.
        const WriteGuard guard{.author = fmt::format("{:016}", i), .rankedBy = "Secs_Fl"};
        ASSERT_TRUE(store.Write({WriteMode::Set, ResultPath("1_Big_" + std::to_string(i)), result, guard}).Ok());
    }
    const std::string ranking = json::Encode(Query{ResultPath("x").Parent(), "Secs_Fl", false, std::nullopt, 100});
    const std::string cy = "cccccccccccccccc";
    server::Request fromElsewhere = From(cy, api::find, ranking);
    fromElsewhere.address = "10.0.0.2";

    int answered = 0;
    // Keeps the first answer that is not Ok. The loop counts those before it, and gives up at 100
    // if nothing is refused.
    Status refused;
    while (answered < 100 && (refused = Ask<QueryResult>(From(ann, api::find, ranking))).Ok()) ++answered;
    EXPECT_THAT(answered, testing::AllOf(testing::Ge(9), testing::Le(12))) << "about 128 MB";
    EXPECT_EQ(refused.outcome, Outcome::Unavailable);
    EXPECT_EQ(refused.reason, "too many requests: answers to one address");
    // This read is small, but the allowance is already used up and Bob shares the address.
    EXPECT_EQ(Ask<Status>(From(bob, api::get, json::Encode(ResultPath("1_Big_0")))).reason, refused.reason)
        << "the address's other installs wait too";
    EXPECT_EQ(Set(bob, {"UserNames", "BOB"}, {{"usr_Display", "Bob"}}), Outcome::Ok) << "but may still write";
    EXPECT_EQ(Ask<QueryResult>(fromElsewhere).documents.size(), 100U);

    // Twenty seconds must give back at least one whole ranking.
    now += 20;
    EXPECT_EQ(Ask<QueryResult>(From(ann, api::find, ranking)).documents.size(), 100U);
}

TEST_F(DocumentApi, AStoredStatusStaysWhileTheRestOfTheWriteGoesThrough) {
    const Path record{"UsersFl", "1_" + ann};
    Set(ann, record, {{"usr_Status", "good"}});
    // Sent from Bob's install: with the key it doesn't matter whose record it is.
    server::Request bar =
        From(bob, api::write, json::Encode(WriteRequest{WriteMode::Update, record, {{"usr_Status", "barred"}}}));
    bar.adminKey = "the key";
    ASSERT_EQ(Send(bar), Outcome::Ok);

    // Answered with Ok although the status is not taken over. The player's other field must not be
    // lost with it.
    EXPECT_EQ(Set(ann, record, {{"usr_Status", "good"}, {"n", 1}}, WriteMode::Update), Outcome::Ok);
    EXPECT_EQ(store.Get(record).fields, (Table{{"usr_Status", "barred"}, {"n", 1}}));
    EXPECT_EQ(Set(ann, record, {{"m", 2}}), Outcome::Ok);
    // The whole write dropped n, as it should, but the barred status was carried over though the
    // write didn't mention it.
    EXPECT_EQ(store.Get(record).fields, (Table{{"usr_Status", "barred"}, {"m", 2}}));
}

TEST_F(DocumentApi, AnInstallIsBoundToItsFirstSecretOfWhichOnlyAHashIsKept) {
    // The first request of an install binds it to the secret sent along.
    ASSERT_EQ(Send(From(ann, api::ready)), Outcome::Ok);
    EXPECT_THAT(json::Encode(store.Get({"Installs", ann}).fields), testing::Not(testing::HasSubstr(secret)));

    // A second server on the same store knows the install only from what was saved, so its answers
    // show that the binding outlives a restart.
    server::DocumentApi restarted(store, "");
    // In turn: another secret, an empty one, an id with something put before it, an id alone, and
    // nothing at all.
    for (const std::string& authorization : {"Bearer " + ann + ":" + std::string(32, 'x'), "Bearer " + ann + ":",
                                             "Bearer x_" + ann + ":" + secret, ann, std::string()}) {
        server::Request request = From(ann, api::ready);
        request.authorization = authorization;
        EXPECT_EQ(Send(request), Outcome::Denied) << authorization;
        EXPECT_EQ(restarted.Handle(request, 0).status, 403U) << authorization;
    }
    server::Request request = From(ann, api::ready);
    EXPECT_EQ(restarted.Handle(request, 0).status, 200U);
    request.adminKey = "the key";
    // The install and its secret are right here, so the refusal is due to the key alone.
    EXPECT_EQ(restarted.Handle(request, 0).status, 403U) << "a server without a key has no administrator";
}

TEST_F(DocumentApi, MalformedBodiesAreInvalid) {
    const auto withFields = [](const std::string& fields) {
        // The fields are spliced in as raw text, so that a case can hold what the encoder would
        // not produce.
        return R"({"mode":"set","path":"UserNames/A","fields":)" + fields + "}";
    };
    std::string deep;
    // Twenty thousand nested objects, correctly closed below. A decoder that followed them by
    // recursion without a limit could run out of stack.
    for (int i = 0; i < 20'000; ++i) deep += R"({"a":)";
    deep += "1" + std::string(20'000, '}');

    // The third body is cut off in the middle of its path. 1e39 is beyond the largest float, about
    // 3.4e38, and 9223372036854775808 is one more than a signed 64-bit integer holds. The byte FF
    // can't occur in UTF-8.
    for (const std::string& body : {std::string(), std::string("[]"), withFields("{}").substr(0, 30),
                                    std::string(R"({"mode":"drop","path":"UserNames/A","fields":{}})"), withFields("7"),
                                    withFields(R"({"n":NaN})"), withFields(R"({"n":1e39})"), withFields(R"({"n":[1]})"),
                                    withFields(R"({"n":9223372036854775808})"), withFields(R"({"n":{"$time":"now"}})"),
                                    withFields("{\"t\":\"\xFF\"}"), withFields(deep)}) {
        // The message is cut to 80 characters, as the deepest body runs to over a hundred
        // thousand.
        EXPECT_EQ(Send(From(ann, api::write, body)), Outcome::Invalid) << body.substr(0, 80);
    }
    EXPECT_TRUE(store.Get({"UserNames", "A"}).Missing());
}

TEST_F(DocumentApi, FloodsAndGuessesAreSlowedWithoutHoldingUpOthers) {
    // The clock stands still while it sends, so the allowance doesn't refill. The cap of 1000 ends
    // the loop if no request is slowed.
    const auto sendUntilSlowed = [&](const server::Request& request) {
        for (int i = 0; i < 1000; ++i) {
            if (Send(request) == Outcome::Unavailable) return true;
        }
        return false;
    };
    EXPECT_TRUE(sendUntilSlowed(From(ann, api::ready)));
    // Bob sends from the same address and still gets through, so this limit counts by install.
    EXPECT_EQ(Send(From(bob, api::ready)), Outcome::Ok);
    now += 1;
    EXPECT_EQ(Send(From(ann, api::ready)), Outcome::Ok);

    server::Request guess = From(ann, api::ready);
    guess.adminKey = "guess";
    EXPECT_TRUE(sendUntilSlowed(guess));
    guess.adminKey = "the key";
    // Even the right key is turned away while the address is slowed, so a guesser can't learn that
    // it was right.
    EXPECT_EQ(Send(guess), Outcome::Unavailable);
    guess.address = "10.0.0.2";
    // From another address the same key and install are accepted, so the administrator isn't shut
    // out by guesses made elsewhere.
    EXPECT_EQ(Send(guess), Outcome::Ok);
}

}  // namespace

/*
 * Sails time trials through the game's own buttons and sticks, and checks what the player is shown
 * against what is stored. Some tests add a real server process, with Stranger as another install
 * that writes to its store directly. The server's address and the data folder go into `options`
 * before StartOnWater, since a game takes them up when it starts; a second StartOnWater is a
 * restart, or another device if the data folder has changed. Whatever must outlast a restart is
 * copied first. Tests with a server end the game themselves before that server goes.
 */
#include <fmt/ranges.h>

#include <set>

#include "engine/core/Files.h"
#include "engine/core/Text.h"
#include "harness/ServerProcess.h"
#include "online/launcher/LauncherT.h"
#include "online/player/FirebaseUsers.h"
#include "server/TrialCourse.h"
#include "services/Names.h"
#include "services/documents/HttpStore.h"
#include "support/play/TrialTest.h"
#include "timetrial/TTSelection.h"
#include "timetrial/TimeUtils.h"
#include "timetrial/formats/TrialDocuments.h"

namespace Kestrane::sail {
namespace {

using services::Table;
using testing::HasSubstr;
using testing::Not;

// The ids run from 1 to this number without a gap. The parameter range and the walk with the next
// button both rely on that, so it has to change with the catalogue.
constexpr int shippedTrials = 15;

class TimeTrials : public support::TrialTest {
protected:
    static Vec3 MyPlace() { return Hub().myBoatInstance->Position(); }
    // Boats count from 1. The place is local to the parent, as the rivals' own paths are, while
    // the player's path holds world positions; to compare the two, take spawnTTOffset off the
    // player's.
    static Vec3 PlaceOf(int boat) { return Trial().otherBoats[boat - 1].object->LocalPosition(); }

    // Reads the record of whoever is signed in at the time of the call. Its counters are named by
    // trial, such as TT1FinFl for finishes of trial 1 and TT2StartFl for starts of trial 2.
    Table PlayerRecord() { return Read({"UsersFl", FirebaseUsers::usr_Unique}); }

    /// Stores trial 1 under another id with some fields changed.
    void StoreVariant(const char* id, const Table& changes) {
        // Changed fields replace those of trial 1 and the rest stay. The base is read anew at each
        // call, so changes don't pile up from one variant to the next, unless the id is "1"
        // itself, which overwrites the base.
        Table trial = Read(trialdocs::Trial("1"));
        trial.Merge(changes);
        Store(trialdocs::Trial(id), trial);
    }

    // Goes past the list and returns only at the start, so it suits trials that do load. For one
    // that is missing, call LoadThisTT alone.
    void Load(const char* id) {
        Hub().Partner<TTSelection>().LoadThisTT(id);
        Pilot().AwaitStart();
    }

    /// Another install, with its own name "Mallory", that writes results of trial 1 as no game would.
    struct Stranger {
        // Fresh random secrets make each Stranger an install of its own. `identity` has to stay
        // declared before `store`, which is built from it.
        services::Identity identity{services::Identity::RandomSecret(), services::Identity::RandomSecret()};
        services::HttpStore store;

        explicit Stranger(const harness::ServerProcess& server) : store(server.Address(), identity) {
            EXPECT_TRUE(Enter("Mallory"));
        }

        /// Enters another name in the registry for this install.
        bool Enter(const std::string& name) {
            const services::Table entry{{"usr_Display", name}};
            return store.Write({services::WriteMode::Create, services::NameEntry(name), entry}).Ok();
        }

        /// A result under the name `named`, in the id of `writer`'s result at the Unix second `at`, with a path
        /// straight from trial 1's start to its finish in `seconds`, or the path given.
        services::Status Forge(const std::string& writer, const std::string& named, float seconds, std::int64_t at,
                               const Table& path = {}) {
            // A path counts as given as soon as it has the key PPosX, even with empty text, so a
            // test can send an empty path. The merge then puts name, time and trial over whatever
            // the path's table brought along, as when a rival's whole document is sent.
            Table result = path.Has("PPosX") ? path : StraightPath(seconds);
            result.Merge({{"usr_Display", named}, {"Secs_Fl", seconds}, {"UnixTimeSecs", at}, {"TTID", "1"}});
            // Forge("Mallory", "Mallory", 12, 1000) writes 1_Mallory_1000. Two results of one
            // writer in the same second would share an id, and the later would replace the
            // earlier, so callers step the time.
            const auto id = trialdocs::Results("1").Child(fmt::format("1_{}_{}", writer, at));
            return store.Write({services::WriteMode::Set, id, result});
        }
    };

    /// One sample a second from (0, 0) to trial 1's finish line at (4, 105), as the game records it.
    static Table StraightPath(float seconds) {
        std::string x, z;
        // For 12 seconds this gives 14 samples: sample 1 is at (0.33, 8.75), sample 12 is on the
        // line and sample 13 stays there. A time of 0 or less still gives two samples, the start
        // and the finish, and the divisor of at least 1 keeps very short times from dividing by
        // zero.
        const int samples = static_cast<int>(std::max(seconds, 0.0f)) + 2;
        for (int i = 0; i < samples; ++i) {
            const float share = std::min(1.0f, static_cast<float>(i) / std::max(seconds, 1.0f));
            x += fmt::format("{}{:.2f}", i ? "," : "", 4 * share);
            z += fmt::format("{}{:.2f}", i ? "," : "", 105 * share);
        }
        return {{"PPosX", x}, {"PPosZ", z}, {"PRotY", "0"}};
    }

    /// Sails trial 1 whole, at the sail's power given, and opens its ranking once the result is stored.
    void SailTrialOneToItsRanking(float power = 1) {
        drive::TrialPilot pilot = Pilot();
        pilot.Open("1");
        pilot.SetPower(power);
        ASSERT_TRUE(pilot.Sail());
        ASSERT_TRUE(Sees("Results Written"));
        game->Tap("ButFinishLineAllResults");
    }

    /// A real server of the test's own, which the game is to use.
    const harness::ServerProcess& OwnServer() {
        // Call this before StartOnWater, or the game starts without the address. The server
        // belongs to the fixture, so it also serves any restarts within the test.
        server.emplace(serverFolder.Path());
        options.server = "127.0.0.1:" + std::to_string(server->Address().port);
        return *server;
    }

    /// From the ranking on show, races its only result and checks that boat 3 sails it three seconds late.
    void ExpectToRaceTheRankedRun(const TrialPath& run, Vec3 spawn) {
        game->Tap("ButTablePathPushed");
        Pilot().AwaitStart();
        game->Tap("ButTTPlay");
        // Three seconds late at clock 7 means that the boat is on its way from sample 3 to sample
        // 4 of the run.
        ASSERT_TRUE(game->WaitUntil([] { return Trial().intTClock == 7; }));
        const Vec3 from = run.at(3).position - spawn, to = run.at(4).position - spawn;
        // The distances to both samples add up to the length of the leg only if the boat lies on
        // it: on a leg of 5, a boat 2 along gives 2 + 3. The check after it rules out a boat that
        // is still at the start.
        EXPECT_NEAR(glm::distance(from, PlaceOf(3)) + glm::distance(PlaceOf(3), to), glm::distance(from, to), 0.05f);
        EXPECT_GT(glm::length(PlaceOf(3)), 1);
    }

    support::TempFolder serverFolder;
    // Declared after its folder, so the server is gone before the folder is removed.
    std::optional<harness::ServerProcess> server;
};

class ShippedTrial : public TimeTrials, public testing::WithParamInterface<int> {};

TEST_P(ShippedTrial, CanBeSailedToItsFinishByTheSticksAmongThreeRivals) {
    StartOnWater();
    drive::TrialPilot pilot = Pilot();
    pilot.Open(std::to_string(GetParam()));
    EXPECT_TRUE(game->Shows(Trial().TrialDocumentDictionary.Text("TTButtonText"))) << "the instructions show";
    game->Wait(5);
    // An exact comparison after five seconds: wind and waves must not have moved the waiting boat
    // at all.
    EXPECT_EQ(MyPlace(), Trial().spawnTTOffset) << "the boat waits for play, also when it has just been rebuilt";
    EXPECT_NEAR(drive::Autopilot::WindAngle(), -Trial().boatStartingAngle, 1);
    ASSERT_TRUE(pilot.Sail());
    for (const char* mishap : {"Oops", "That was hard", "Hitting boats"}) EXPECT_THAT(Feed(), Not(HasSubstr(mishap)));
    // The run is one that the server takes: no sooner than a boat could sail it, along a path that a boat sails.
    const server::course::Course course = server::course::CourseOf(Trial().TrialDocumentDictionary);
    // The time is taken to hundredths, so 31.416 counts as 31.42, and both of the server's own
    // checks are run on that figure. An empty text from PathFault means that it has no objection.
    const float seconds = std::round(Trial().tTClock * 100) / 100;
    EXPECT_GE(seconds, course.leastSeconds);
    EXPECT_EQ(server::course::PathFault(course, Trial().pathStrings, seconds), "");
    RecordProperty("seconds", fmt::format("{:.2f} (least {:.2f})", seconds, course.leastSeconds));

    const auto& rivals = Trial().otherBoats;
    // Paths hold about one sample a second, so a shorter path is a faster rival: the first must be
    // the fastest and the third the slowest. The pilot may differ from the first by a fifth of its
    // time, 12 samples in a run of 60 seconds.
    EXPECT_LT(rivals[0].path.size(), rivals[1].path.size());
    EXPECT_LT(rivals[1].path.size(), rivals[2].path.size());
    EXPECT_NEAR(static_cast<float>(rivals[0].path.size()), static_cast<float>(Trial().myPath.size()),
                0.2f * Trial().tTClock)
        << "boats no longer sail as when the rivals were recorded: run tools/trials/record";
}

// The end of Range is not included, hence the + 1 to reach the last trial.
INSTANTIATE_TEST_SUITE_P(Catalogue, ShippedTrial, testing::Range(1, shippedTrials + 1),
                         testing::PrintToStringParamName());

TEST_F(TimeTrials, NextWalksThroughEveryTrialAndTemplateAndThenOpensTheList) {
    StartOnWater();
    Load("1");  // As at the end of the drills, without the list having been opened.
    // Begins with every template name and loses those that a trial uses. What is left at the end
    // is a template that no shipped trial shows, and so one that this walk never built.
    std::set<std::string_view> unused(trialTemplateNames.begin(), trialTemplateNames.end());
    for (int id = 1; id <= shippedTrials; ++id) {
        ASSERT_EQ(Trial().tTID, std::to_string(id));
        for (const TrialObject& object : Trial().objects) unused.erase(object.name);
        EXPECT_EQ(Trial().TTObjects->Children().size(), Trial().objects.size() + otherBoatCount);
        game->Tap("TTNext");
        // After the last trial the button opens the list, and there is no start to wait for.
        if (id < shippedTrials) Pilot().AwaitStart();
    }
    EXPECT_THAT(unused, testing::IsEmpty());

    game->Slide("TTCategory", 4);
    EXPECT_TRUE(Sees("RIB dash"));
    EXPECT_FALSE(game->Shows("First reach"));
    game->Tap("14");
    Pilot().AwaitStart();
    game->Tap("ButTTPrevious");
    Pilot().AwaitStart();
    EXPECT_EQ(Trial().tTID, "13");
    // The boat is checked as well as the id, so that stepping back has to bring trial 13's own
    // boat and not just its number.
    EXPECT_EQ(Hub().boatType, BoatType::YachtTiller);
}

TEST_F(TimeTrials, AResultSurvivesARestartIsRankedAndCanBeRaced) {
    StartOnWater();
    Pilot().Open("1");
    ASSERT_TRUE(Pilot().Sail());
    // 9999 stands in the message where the player has no earlier result.
    EXPECT_TRUE(Sees("Prev Best: 9999 Yippee"));
    EXPECT_THAT(Feed(), HasSubstr("Congrats passed gate: "));
    ASSERT_TRUE(Sees("Results Written"));
    const std::string best = NumberText(Hub().flTtMeScore);
    // Copies, because the restart below replaces the game that holds the path and the offset.
    const TrialPath run = Trial().myPath;
    const Vec3 spawn = Trial().spawnTTOffset;

    StartOnWater();
    Pilot().Open("1");
    drive::TrialPilot slower = Pilot();
    // Less power makes the second run slower, so it must leave the best score alone.
    slower.SetPower(0.4f);
    ASSERT_TRUE(slower.Sail());
    EXPECT_TRUE(Sees("Prev Best: " + best + " Try again"));

    game->Tap("ButFinishLineAllResults");
    EXPECT_TRUE(Sees("My Best score: " + best));
    EXPECT_TRUE(Sees("1. " + FirebaseUsers::usr_Display + "   (" + best + ")"));
    // Two runs by one player make one row, while the record below counts both finishes.
    EXPECT_FALSE(game->Shows("2. "));
    EXPECT_EQ(PlayerRecord().Float("TT1FinFl"), 2);

    // A result replays also where the trial has fewer than three rivals.
    StoreVariant("1", {{"TTPathsInUse", "0"}});
    ExpectToRaceTheRankedRun(run, spawn);
}

TEST_F(TimeTrials, EveryRunIsCongratulatedOnItsGates) {
    StartOnWater();
    Pilot().Open("1");
    // Each pass checks the run made so far and then starts the next try by another button. The run
    // that follows the second button is checked after the loop.
    for (const char* again : {"ButTTPlay", "ButTTRepeat"}) {
        SCOPED_TRACE(again);
        ASSERT_TRUE(Pilot().Sail());
        EXPECT_THAT(Feed(), HasSubstr("Congrats passed gate: "));
        game->Tap(again);
        Pilot().AwaitStart();
        // Empties the feed, so that an earlier run's congratulation cannot pass for the next
        // one's.
        Hub().UpdateLeftText("", true, false, false);
    }
    ASSERT_TRUE(Pilot().Sail());
    EXPECT_THAT(Feed(), HasSubstr("Congrats passed gate: "));
}

TEST_F(TimeTrials, AKeyThatATrialLacksTakesItsDefaultAndNotTheTrialBefore) {
    StartOnWater();
    StoreVariant("TURNED", {{"boatStartingAngle", "60"}});
    Table bare = Read(trialdocs::Trial("1"));
    for (const char* key : {"TTPath1", "TTPath2", "TTPath3", "boatStartingAngle"}) bare.Erase(key);
    Store(trialdocs::Trial("BARE"), bare);

    // Loaded first on purpose: its unusual heading and its three rivals are what would show in
    // BARE if anything were carried over.
    Load("TURNED");
    EXPECT_NEAR(drive::Autopilot::WindAngle(), -60, 1);
    EXPECT_EQ(Trial().TTObjects->Children().size(), Trial().objects.size() + otherBoatCount);

    Load("BARE");
    // The wind angle is the negative of the starting angle, so 45 here means a default of -45.
    EXPECT_NEAR(drive::Autopilot::WindAngle(), 45, 1) << "the start heading is the default";
    EXPECT_EQ(Trial().TTObjects->Children().size(), Trial().objects.size()) << "no rivals of another trial";
    game->Tap("ButTTPlay");
    game->Wait(1.5f);
    EXPECT_TRUE(Trial().runClock);
}

TEST_F(TimeTrials, ASecondPlayerRacesAResultThroughTheServer) {
    const support::TempFolder serverFolder, secondDevice;
    const harness::ServerProcess server(serverFolder.Path());
    options.server = "127.0.0.1:" + std::to_string(server.Address().port);

    StartOnWater();
    Pilot().Open("1");
    // Sailed whole: the server takes only a run that a boat could sail.
    ASSERT_TRUE(Pilot().Sail());
    ASSERT_TRUE(Sees("Results Written"));
    const std::string winner = FirebaseUsers::usr_Display;
    const TrialPath run = Trial().myPath;
    const Vec3 spawn = Trial().spawnTTOffset;

    // Another data folder makes the next start a different install with a player of its own, on
    // the same server. The winner's name was copied above because usr_Display then holds the new
    // player's.
    options.dataDir = secondDevice.Path();
    StartOnWater();
    for (const char* button : {"ButGoMenu", "ButTTOpenSelection", "ButCupPushed"}) game->Tap(button);
    EXPECT_TRUE(Sees("You have not sailed this yet"));
    EXPECT_TRUE(Sees("1. " + winner));
    ExpectToRaceTheRankedRun(run, spawn);
    // The server and both folders are locals and go when this body ends, before the fixture's game
    // would, so the game is ended first.
    game.reset();
}

TEST_F(TimeTrials, OnTheServerAResultIsItsWritersAndHidesItsRoom) {
    const support::TempFolder serverFolder;
    const auto settings = serverFolder.Path() / "server.json";
    engine::WriteFileDurably(settings, R"({"adminKey": "key"})");
    // The settings are on disk before the server starts with them. Their key is what the last
    // query of this test uses to see a field that others do not get.
    const harness::ServerProcess server(serverFolder.Path(), {"--settings", settings});
    options.server = "127.0.0.1:" + std::to_string(server.Address().port);
    StartOnWater();
    Pilot().Open("1");
    const std::string name = FirebaseUsers::usr_Display;

    // Another install takes the ids of the player's results for the next two minutes, and ranks itself first.
    Stranger stranger(server);
    const auto forge = [&](const std::string& writer, const std::string& named, float seconds, std::int64_t at) {
        return stranger.Forge(writer, named, seconds, at).outcome;
    };
    const std::int64_t now = TimeUtils::GetUnixTime();
    for (std::int64_t at = now; at < now + 120; ++at) {
        // The id holds the player's name, so the write is refused whether the result inside names
        // the player or the stranger.
        EXPECT_EQ(forge(name, name, 50, at), services::Outcome::Denied);
        EXPECT_EQ(forge(name, "Mallory", 50, at), services::Outcome::Denied);
    }
    // The same impossible time is sent twice. In the player's id it is Denied, so ownership is
    // judged before content; in the stranger's own id it gets as far as the content and is
    // Invalid.
    EXPECT_EQ(forge(name, name, -5, now), services::Outcome::Denied);
    EXPECT_EQ(forge("Mallory", "Mallory", -5, now), services::Outcome::Invalid);

    ASSERT_TRUE(Pilot().Sail());
    ASSERT_TRUE(Sees("Results Written"));
    game->Tap("ButFinishLineAllResults");
    EXPECT_TRUE(Sees("1. " + name));
    EXPECT_FALSE(game->Shows("2. "));

    const services::Query ranking{trialdocs::Results("1"), "Secs_Fl"};
    const services::QueryResult seen = stranger.store.Find(ranking);
    ASSERT_EQ(seen.documents.size(), 1U);
    // Other installs get the path, which they need to race the result, but not the room.
    EXPECT_FALSE(seen.documents[0].fields.Has("Room_name"));
    EXPECT_TRUE(seen.documents[0].fields.Has("PPosX"));
    // A fresh identity with the key, so it is the key alone that brings the room's name into view.
    const services::QueryResult stored =
        services::HttpStore(server.Address(), {services::Identity::RandomSecret(), services::Identity::RandomSecret()},
                            "key")
            .Find(ranking);
    ASSERT_EQ(stored.documents.size(), 1U);
    EXPECT_EQ(stored.documents[0].fields.Text("Room_name"), LauncherT::roomName);
    game.reset();
}

TEST_F(TimeTrials, OnTheServerAnHonestRunIsRankedBesideAStrangersManyAndAnImpossibleTimeIsRefused) {
    OwnServer();
    StartOnWater();
    const std::string name = FirebaseUsers::usr_Display;

    // Another install fills the ten places that a ranking shows with its own runs, faster than the player's.
    Stranger stranger(*server);
    const std::int64_t now = TimeUtils::GetUnixTime();
    const auto forge = [&](float seconds, std::int64_t at) {
        return stranger.Forge("Mallory", "Mallory", seconds, at);
    };
    // Times of 12 to 23 seconds in twelve ids, one for each second from now. All are accepted,
    // since the limit is on the rows shown and not on the results stored.
    for (int i = 0; i < 12; ++i) ASSERT_TRUE(forge(12.0f + static_cast<float>(i), now + i).Ok());
    const services::Status impossible = forge(0.001f, now + 20);
    EXPECT_EQ(impossible.outcome, services::Outcome::Invalid);
    EXPECT_THAT(impossible.reason, HasSubstr("fastest boat of this trial's type"));

    SailTrialOneToItsRanking();
    // The stranger's twelve results shrink to the best one, which leaves the player second with no
    // third row.
    EXPECT_TRUE(Sees("1. Mallory   (12) "));
    EXPECT_TRUE(Sees("2. " + name));
    EXPECT_FALSE(game->Shows("3. "));
    game.reset();
}

TEST_F(TimeTrials, OnTheServerOnlyAResultThatABoatCouldSailInItsTrialIsTaken) {
    const support::TempFolder serverFolder;
    const harness::ServerProcess server(serverFolder.Path());
    options.server = "127.0.0.1:" + std::to_string(server.Address().port);
    StartOnWater();
    const std::string name = FirebaseUsers::usr_Display;
    Stranger stranger(server);
    // A path that a boat really sailed, used below as a result that has to be accepted.
    const Table rival = stranger.store.Get(trialdocs::ReferencePath("1_1")).fields;
    ASSERT_TRUE(rival.Has("PPosX"));
    // Each begins as a good path and is spoilt in one way: the first starts at x 300, the second
    // stops at z 50 of 105, and the third jumps the whole 105 between samples 9 and 10.
    Table fromElsewhere = StraightPath(30), halfWay = StraightPath(60), jump = StraightPath(12);
    for (Table* path : {&fromElsewhere, &halfWay, &jump}) {
        std::vector<float> x, z;
        const std::string xs = path->Text("PPosX"), zs = path->Text("PPosZ");
        for (auto entry : engine::Split(xs, ',')) x.push_back(*engine::ParseFloat(entry));
        for (auto entry : engine::Split(zs, ',')) z.push_back(*engine::ParseFloat(entry));
        for (std::size_t i = 0; i < x.size(); ++i) {
            if (path == &fromElsewhere) x[i] += 300;
            if (path == &halfWay) z[i] = std::min(z[i], 50.0f);
            // Held at the start for ten seconds, then on the line in one.
            if (path == &jump) z[i] = i < 10 ? 0 : 105;
        }
        (*path)["PPosX"] = fmt::format("{:.2f}", fmt::join(x, ","));
        (*path)["PPosZ"] = fmt::format("{:.2f}", fmt::join(z, ","));
    }
    // A refusal is a part of the reason expected from the server; null means that the result must
    // be taken.
    const struct {
        float seconds;
        Table path;
        const char* refusal;
    } results[] = {
        // Faster than any boat sails trial 1 through its gates in its 6 kn, as a stranger first sent it.
        {1.975f, StraightPath(1.975f), "a result's time is at least 9.1 s, in which the fastest boat of this trial's"},
        {12, jump, "a result's path goes no faster than the fastest boat of this trial's type would sail"},
        {30, fromElsewhere, "a result's path begins at its trial's start"},
        {60, halfWay, "a result's path ends at its trial's finish"},
        {30, {{"PPosX", ""}}, "a result holds the path that its boat sailed"},
        // The fastest rival's run, as a player who sails as well would send it.
        {rival.Float("Secs_Fl"), rival, nullptr},
        {12, StraightPath(12), nullptr},
    };
    const std::int64_t now = TimeUtils::GetUnixTime();
    for (const auto& result : results) {
        // The row's index is added to the time, so that each result has its own id and none can
        // overwrite another.
        const services::Status answer =
            stranger.Forge("Mallory", "Mallory", result.seconds, now + (&result - results), result.path);
        if (result.refusal) {
            EXPECT_EQ(answer.outcome, services::Outcome::Invalid) << result.refusal;
            EXPECT_THAT(answer.reason, HasSubstr(result.refusal));
        } else {
            EXPECT_EQ(answer.reason, "") << result.seconds;
        }
    }
    const services::QueryResult stored =
        stranger.store.Find({.collection = trialdocs::Results("1"), .orderBy = "Secs_Fl", .descending = true});
    // Only the last two of the seven rows were taken. The order is descending, so the rival's
    // slower run comes before the one of 12 seconds.
    ASSERT_EQ(stored.documents.size(), 2U);
    EXPECT_EQ(stored.documents[0].fields.Float("Secs_Fl"), rival.Float("Secs_Fl"));

    // A real game's run beside them is written and ranked.
    SailTrialOneToItsRanking();
    EXPECT_TRUE(Sees("1. Mallory   (12) "));
    EXPECT_TRUE(Sees("2. " + name));
    game.reset();
}

TEST_F(TimeTrials, OnTheServerEachPlayerOfASharedTabletRanksOnceUnderTheirOwnName) {
    OwnServer();

    // The tablet's first player sails, renames, and sails again. Each run is whole, as the server takes only what a
    // boat could sail, and slower than the last.
    StartOnWater();
    ASSERT_TRUE(FirebaseUsers::usr_Unique.starts_with("1_"));
    const std::string first = FirebaseUsers::usr_Display;
    SailTrialOneToItsRanking(1);
    // Start and SignIn in place of StartOnWater, to stop on the welcome screen where the name can
    // be changed. The id still begins with 1_ afterwards: it is the same player.
    Start();
    SignIn();
    ASSERT_TRUE(FirebaseUsers::usr_Unique.starts_with("1_"));
    game->Type("InName1", "Sea Breeze");
    // The name is saved only after the game has reported it as available.
    ASSERT_TRUE(Sees("Available: Sea Breeze"));
    game->Tap("NewNameSave");
    ASSERT_TRUE(Sees("Play on"));
    GoToWater();
    SailTrialOneToItsRanking(0.8f);

    // A second player, added on the welcome screen, sails slower than both.
    Start();
    SignIn();
    game->Tap("ButAddUser");
    SignIn();
    // The id's prefix is the player's slot on this install. The change to 2_ takes a moment, and a
    // name read before it would still be the first player's.
    ASSERT_TRUE(game->WaitUntil([] { return FirebaseUsers::usr_Unique.starts_with("2_"); }));
    const std::string second = FirebaseUsers::usr_Display;
    GoToWater();
    SailTrialOneToItsRanking(0.6f);
    EXPECT_TRUE(Sees("1. " + first));
    EXPECT_TRUE(Sees("2. " + second));
    // Three results make two rows. The first player's row keeps the faster run, and with it the
    // name under which that run was sailed.
    EXPECT_FALSE(game->Shows("3. ")) << "the first player's later run under a new name is theirs too";
    EXPECT_FALSE(game->Shows("Sea Breeze"));
    game.reset();
}

TEST_F(TimeTrials, OnTheServerOneInstallFillsAtMostItsThreePlayersRowsUnderAnyNames) {
    OwnServer();
    StartOnWater();
    const std::string name = FirebaseUsers::usr_Display;

    // Another install enters six names, gives its three slots three of them with all six as saved, and sails each.
    Stranger stranger(*server);
    const std::vector<std::string> names{"Mallory", "Mallory2", "Mallory3", "Mallory4", "Mallory5", "Mallory6"};
    // Starts at 1 because the constructor has already entered "Mallory".
    for (std::size_t i = 1; i < names.size(); ++i) ASSERT_TRUE(stranger.Enter(names[i]));
    const std::string saved = fmt::format("{}", fmt::join(names, ","));
    // Slots count from 1 and names from 0, so slot 3 holds "Mallory3". Every record lists all six
    // names as earlier ones, to try whether that wins the install more rows.
    for (int slot = 1; slot <= 3; ++slot) {
        const Table record{{"usr_Display", names[slot - 1]}, {"prevUsr_DisplayNames", saved}};
        const services::Path path{"UsersFl", fmt::format("{}_{}", slot, stranger.identity.installId)};
        ASSERT_TRUE(stranger.store.Write({services::WriteMode::Set, path, record}).Ok());
    }
    const std::int64_t now = TimeUtils::GetUnixTime();
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Fast, and yet times that a boat could sail trial 1 in.
        const float seconds = 12.0f + static_cast<float>(i);
        ASSERT_TRUE(stranger.Forge(names[i], names[i], seconds, now + static_cast<std::int64_t>(i)).Ok());
    }

    SailTrialOneToItsRanking();
    // The third name's time is 12 + 2 = 14 seconds. The names with 15, 16 and 17 seconds get no
    // row, so the player comes directly after the three slots.
    EXPECT_TRUE(Sees("3. Mallory3   (14) "));
    EXPECT_TRUE(Sees("4. " + name));
    EXPECT_FALSE(game->Shows("5. "));
    game.reset();
}

TEST_F(TimeTrials, PauseRewindForwardAndRepeat) {
    StartOnWater();
    drive::TrialPilot pilot = Pilot();
    pilot.Open("2");
    const Vec3 start = MyPlace();

    pilot.Sail(14.4f);
    game->Tap("ButTTPause");
    const float paused = Trial().tTClock;
    const Vec3 myStop = MyPlace(), rivalStop = PlaceOf(1);
    game->Wait(3);
    EXPECT_EQ(Trial().tTClock, paused);
    EXPECT_EQ(MyPlace(), myStop);
    EXPECT_EQ(PlaceOf(1), rivalStop);
    // The whole-second clock has run on to 15 at 14.4 seconds. The steps below count from it.
    ASSERT_EQ(Trial().intTClock, 15);

    game->Tap("ButTTRewind");
    EXPECT_TRUE(Sees("S 4"));
    // Rewind takes ten from the clock, 15 to 5, and puts the player and the rivals at sample 5 of
    // their own paths.
    EXPECT_EQ(MyPlace(), Trial().myPath[5].position);
    EXPECT_EQ(PlaceOf(2), Trial().otherBoats[1].path[5].position);

    // Sailing on records over the old samples and keeps those beyond.
    const TrialPath before = Trial().myPath;
    pilot.Sail(2.4f);
    game->Tap("ButTTPause");
    EXPECT_NEAR(Trial().tTClock, 6.5f, 0.3f);
    ASSERT_EQ(Trial().myPath.size(), before.size());
    // Sample 7 is the last that the short sail writes over; from 8 on the first sail's samples
    // remain and the length is the same.
    EXPECT_NE(Trial().myPath[7], before[7]);
    EXPECT_EQ(Trial().myPath[8], before[8]);
    // Pausing and rewinding belong to the same try, so one start is counted; only the repeat below
    // makes it two.
    EXPECT_EQ(PlayerRecord().Float("TT2StartFl"), 1);

    game->Tap("ButTTForward");
    // Forward adds ten to the clock, 7 to 17.
    EXPECT_EQ(PlaceOf(1), Trial().otherBoats[0].path[17].position);
    for (int i = 0; i < 6; ++i) game->Tap("ButTTForward");
    // Six more steps would lead to 77, but the clock stops at the end of the third rival's path,
    // the longest.
    EXPECT_EQ(Trial().intTClock, static_cast<int>(Trial().otherBoats[2].path.size()));
    EXPECT_THAT(Feed(), HasSubstr("Max Path reached"));

    // The handle turns false once its object is gone, which shows that the repeat builds a new
    // wind and does not reuse the old one.
    const ObjectHandle ageingWind = GameObject::Find("WindBase");
    game->Tap("ButTTRepeat");
    pilot.AwaitStart();
    EXPECT_FALSE(ageingWind) << "each try gets a wind that will outlast it";
    EXPECT_TRUE(Sees("Stop 0"));
    EXPECT_EQ(MyPlace(), start);
    EXPECT_TRUE(pilot.Sail());
    EXPECT_EQ(PlayerRecord().Float("TT2StartFl"), 2);

    game->Tap("TTPlay");
    pilot.AwaitStart();
    EXPECT_EQ(MyPlace(), start) << "play over the results starts afresh";
}

TEST_F(TimeTrials, OddDocumentsStillReachTheStart) {
    StartOnWater();
    const struct {
        Table changes;
        // Two objects and up to three rivals. 0 and "many" give no rival, 7 is cut to three, and
        // two unusable paths leave one. In the last row only one of the four names puts an object
        // on the water, beside the three rivals.
        std::size_t children;  // Objects and rivals on the water.
    } cases[] = {
        {{{"TTPathsInUse", "0"}}, 2},
        {{{"TTPathsInUse", "7"}}, 5},
        {{{"TTPathsInUse", "many"}}, 2},
        {{{"TTPath1", "nowhere"}, {"TTPath2", ""}}, 3},
        {{{"stStrNameOb", "Boat,Boat-Type1-OnBoard,del,TTWind"}, {"stFlSXOb", ""}, {"stFlPXOb", "NaN"}}, 4},
    };
    for (const auto& each : cases) {
        Table changes{{"stStrNameOb", "TTMarkYellow,TTFinishCube"}};
        changes.Merge(each.changes);
        // The slash in the id has to survive storing and loading without being taken for a step in
        // the document's path.
        StoreVariant("A/B", changes);
        Load("A/B");
        EXPECT_EQ(Trial().TTObjects->Children().size(), each.children) << each.changes.begin()->second.ToText();
        EXPECT_FALSE(IsActive(Trial().goWaiting));
        game->Tap("ButTTPlay");
        game->Wait(1.5f);
        // The clock has to run too: a second and a half of sailing gives three samples.
        EXPECT_EQ(Trial().myPath.size(), 3u);
    }
}

TEST_F(TimeTrials, RivalsOfEveryKindAreSolidOnlyWhereTheTrialSaysSo) {
    for (const char* type : {"Dinghy", "SuperYacht", "RIB"}) {
        for (const bool solid : {false, true}) {
            SCOPED_TRACE(testing::Message() << type << (solid ? ", solid" : ", ghost"));
            // A new game for each pass starts with a new feed, so "keep clear" from a solid rival
            // cannot be read in the next pass.
            StartOnWater();
            StoreVariant("S", {{"TTBoatType", type}, {"colideOnTTOther", solid ? "yes" : "0"}, {"TTPathsInUse", "1"}});
            Load("S");
            game->Wait(1);
            // Takes the rival's world position and not PlaceOf, whose local one would put the boat
            // elsewhere. The boats then overlap, and only a solid rival may bring the warning.
            Hub().myBoatInstance->SetPosition(Trial().otherBoats[0].object->Position());
            game->Wait(0.2f);
            EXPECT_EQ(Feed().find("keep clear") != std::string::npos, solid);
            EXPECT_THAT(Feed(), Not(HasSubstr("public mode"))) << "a rival is no other player's boat";
        }
    }
}

TEST_F(TimeTrials, TheParkedBoatsOfAResultReplayAreNeverInTheWay) {
    StartOnWater();
    // Changes trial 1 itself to solid rivals, so that a parked boat in the way would be reported
    // in the feed.
    StoreVariant("1", {{"colideOnTTOther", "1"}});
    Pilot().Open("1");
    FinishAfter(1.5f);
    game->Tap("ButFinishLineAllResults");
    game->Tap("ButTablePathPushed");
    Pilot().AwaitStart();
    game->Tap("ButTTPlay");
    game->Wait(1.5f);
    EXPECT_THAT(Feed(), Not(HasSubstr("keep clear")));
}

TEST_F(TimeTrials, AMissingTrialSaysSoAndLateAnswersAreDropped) {
    StartOnWater();
    auto& selection = Hub().Partner<TTSelection>();
    // Called without Load, which would wait for a start that never comes.
    selection.LoadThisTT("NOWHERE");
    EXPECT_TRUE(Sees("Time trial NOWHERE was not found"));
    EXPECT_FALSE(IsActive(Trial().goWaiting));

    // Trial 2 is asked for while 15 is still loading. Boat and objects must both be those of trial
    // 2, whichever answer comes last.
    selection.LoadThisTT("15");
    Load("2");
    EXPECT_EQ(Hub().boatType, BoatType::Dinghy);
    EXPECT_EQ(Trial().objects, ReadObjectStrings(Read(trialdocs::Trial("2"))));

    // Leaving at any moment of a load, whichever answer is on its way.
    for (int frames = 0; frames < 12; ++frames) {
        selection.LoadThisTT("1");
        for (int i = 0; i < frames; ++i) game->Frame();
        Hub().ButGoSailing();
        game->Wait(0.4f);
        EXPECT_EQ(Hub().mode, Activity::Sailing);
        EXPECT_FALSE(GameObject::Find("TTObjects"));
        EXPECT_FALSE(IsActive(Trial().goWaiting));
    }
}

}  // namespace
}  // namespace Kestrane::sail

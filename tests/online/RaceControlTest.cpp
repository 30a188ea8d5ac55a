/*
 * Sails races in the running game and checks the clock, the course, the results board, coaching
 * and the handing on from one race to the next. Further players are bare protocol clients, which
 * can send reports and race tables at chosen moments, including ones that an honest game would not
 * send. Most tests put the race clock at a chosen time and then let game time run, because stages,
 * time-outs and new races all follow from that clock. What the player sees is read from the feed,
 * the stopwatch and the results board.
 */
#include <map>

#include "content/boats/BoatTemplate.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/camera/CameraControl.h"
#include "game/hub/AudioManager.h"
#include "game/training/ColourMe.h"
#include "online/streams/SailedTrack.h"
#include "services/rooms/RaceRules.h"
#include "support/play/RaceTest.h"

namespace Kestrane::sail {
namespace {

using services::Network, services::Table;
namespace race = services::race;
using testing::HasSubstr, testing::Not;

class RaceCommittee : public support::RaceTest {
protected:
    void SetUp() override { EnterRoom(); }

    // The name must be that of a sound the manager holds, as the search result is used directly.
    static const engine::AudioSource& Source(std::string_view name) {
        const auto& sounds = AudioManager::instance->sounds;
        return *std::find_if(sounds.begin(), sounds.end(), [&](const Sound& sound) {
                    return sound.name == name;
                })->source;
    }
    // Feeds the triggers in one after another with no time between them, as if the boat touched
    // them all in the same frame.
    static void Pass(std::initializer_list<const char*> triggers) {
        for (const char* trigger : triggers) Progress().CourseItem(trigger);
    }
    static const std::string& Feed() { return Hub().strleft; }

    // Stands in the order of the checkpoints, start, three marks, finish, because it is indexed by
    // checkpoint number.
    static constexpr const char* reportCalls[] = {"ReportRaceProgressStartRPC", "ReportRaceProgressMark1RPC",
                                                  "ReportRaceProgressMark2RPC", "ReportRaceProgressMark3RPC",
                                                  "ReportRaceProgressFinRPC"};
    /// Has the guest report its start, marks and finish, as far as the race-clock times given.
    void Sails(services::RoomClient& guest, const std::vector<float>& times) {
        for (std::size_t checkpoint = 0; checkpoint < times.size(); ++checkpoint) {
            GuestCalls(guest, reportCalls[checkpoint], {"Sailor", times[checkpoint]});
        }
    }
};

TEST_F(RaceCommittee, CountsDownToTheGunInStagesColoursAndSounds) {
    const auto& palette = Hub().Partner<ColourMe>();
    // The clocks rise from row to row, since the test can only wait forwards. Rows stand in pairs
    // just before and after a change: the stage changes at -20, colour and ticking at -5, and the
    // gun turns the stopwatch green, stops the ticking and hoots. The last row shows that the hoot
    // is not repeated.
    const struct {
        float clock;
        int stage;
        Color colour;
        bool ticking;
        int hoots;
    } moments[] = {
        {-20.3f, 0, palette.yellowBright, false, 0}, {-19.9f, 1, palette.yellowBright, false, 0},
        {-5.3f, 1, palette.yellowBright, false, 0},  {-4.9f, 1, palette.orangeMid, true, 0},
        {0.05f, 2, palette.greenBright, false, 1},   {3, 2, palette.greenBright, false, 1},
    };
    GoRacing();
    ASSERT_TRUE(AwaitRace(1));
    for (const auto& moment : moments) {
        SCOPED_TRACE(moment.clock);
        ASSERT_TRUE(AwaitClock(moment.clock));
        EXPECT_EQ(Progress().raceStage, moment.stage);
        EXPECT_EQ(Control().stopwatch->GetColor(), moment.colour);
        EXPECT_EQ(Source("TickTock").IsPlaying(), moment.ticking);
        EXPECT_EQ(Source("Hoot").PlayCount(), moment.hoots);
    }
    EXPECT_EQ(Control().stopwatchText->Text(), "3");
    EXPECT_TRUE(game->Shows("Race 1 started"));
}

TEST_F(RaceCommittee, StartsInSilenceWithRaceSoundsOff) {
    game->Press("ButP1R2B1");
    RaceFrom(-3);
    ASSERT_TRUE(AwaitClock(1));
    // Play counts, unlike IsPlaying, would also reveal a sound that began and ended during the
    // wait. The stage below shows that the race itself went on as usual.
    EXPECT_EQ(Source("TickTock").PlayCount() + Source("Hoot").PlayCount(), 0);
    EXPECT_EQ(Progress().raceStage, racestage::racing);
}

TEST_F(RaceCommittee, APlayerWhoPicksTheRaceLateGetsItsStageEveryTime) {
    // Neighbouring entries share a stage on purpose. A game that acted only on a change of stage
    // would miss the second race of such a pair, as at -10 and then -8.
    for (const auto& [clock, stage] : {std::pair{-10.0f, 1}, {-8.0f, 1}, {100.0f, 2}, {120.0f, 2}, {-25.0f, 0}}) {
        RaceFrom(clock);
        EXPECT_EQ(Progress().raceStage, stage) << clock;
        EXPECT_EQ(Progress().courseIndex, stage == 0 ? 0 : 1) << clock;
    }
}

TEST_F(RaceCommittee, TriggersCountOnlyInOrderAndAfterTheGun) {
    RaceFrom(-2);
    // Before the gun, "start" leaves the index at 1, and so does the mark that follows it.
    Pass({"start", "mark1First"});
    EXPECT_EQ(Progress().courseIndex, 1);
    // Touching the finish side and then the start takes the index to 2, the state of a boat that
    // is over early.
    Pass({"finish", "start"});
    EXPECT_EQ(Progress().courseIndex, 2) << "over the line early";

    ASSERT_TRUE(AwaitClock(0.1f));
    // After the gun the start counts and brings the index to 3. The next trigger due is then
    // "mark1First", so the other three are ignored.
    Pass({"start", "mark1Second", "mark2First", "finish"});
    EXPECT_EQ(Progress().courseIndex, 3);

    // Each leg takes the time that a boat needs to sail it.
    Boat().motorUsedThisRace = true;
    // Four legs of two triggers take the index from 3 to 11.
    for (const auto& leg : {std::vector{"mark1First", "mark1Second"},
                            {"mark2First", "mark2Second"},
                            {"mark1First", "mark1Second"},
                            {"start", "finish"}}) {
        game->Wait(20);
        for (const char* trigger : leg) Progress().CourseItem(trigger);
    }
    // Nothing after the finish may count again: the index stays at 11 and one race is recorded as
    // finished.
    Pass({"finished", "retired", "finish"});
    game->Wait(0.2f);
    EXPECT_EQ(Progress().courseIndex, 11);
    EXPECT_THAT(Feed(), HasSubstr(" DNF (motor Used) at 9999"));
    EXPECT_EQ(Report().standings[RaceReport::mark3].myPosition, 1);
    // A boat that used its motor keeps its place at the marks but gets none at the finish.
    EXPECT_EQ(Report().standings[RaceReport::finish].myPosition, 0);
    EXPECT_EQ(Hub().intRacesFinished, 1);
}

TEST_F(RaceCommittee, TheBoardPrintsPlacesAndGapsInARaceOnlyUnderTheSendersNames) {
    services::RoomClient& ann = InviteGuest("Ann");
    services::RoomClient& bob = InviteGuest("Bob");
    RaceFrom(100);
    // Leaves the race for free sailing. The report that follows still counts on the board, but is
    // not printed in the feed.
    game->Press("ButGoSailing");
    game->Wait(0.3f);
    GuestCalls(ann, "ReportRaceProgressStartRPC", {"Ann", 99.0f});
    EXPECT_EQ(Report().standings[RaceReport::start].achieved, 1);
    EXPECT_THAT(Feed(), Not(HasSubstr("Ann")));

    // Joins the race again with a fresh board, so that Ann can be the first starter below.
    RaceFrom(100);
    const struct {
        services::RoomClient& sender;
        const char* call;
        const char* name;
        float time;
        const char* line;
    } reports[] = {
        {ann, "ReportRaceProgressStartRPC", "Ann", 1.5f, "<#313BFB>First Starter:  Ann at 1.5</color>"},
        {bob, "ReportRaceProgressStartRPC", "Bob", 3.2f, "Start: 2 Bob at +3.2<"},
        {bob, "ReportRaceProgressMark1RPC", "Ann", 40, "Mark1:  1st Bob at 40<"},
        {ann, "ReportRaceProgressMark1RPC", "Ann", 52.5f, "Mark1: 2 Ann at +12.5<"},
        {bob, "ReportRaceProgressMark2RPC", "Bob", 60, "Mark2:  1st Bob at 60<"},
        {ann, "ReportRaceProgressMark2RPC", "Ann", 70, "Mark2: 2 Ann at +10<"},
        {bob, "ReportRaceProgressMark3RPC", "Bob", 80, "Mark3:  1st Bob at 80<"},
        {ann, "ReportRaceProgressMark3RPC", "Ann", 90, "Mark3: 2 Ann at +10<"},
        {bob, "ReportRaceProgressFinRPC", "Bob", 99, "First Boat Finished timer."},
        {ann, "ReportRaceProgressFinRPC", "Ann DNF (motor Used)", 9999, "Finish: 2 Ann DNF (motor Used) at +9900<"},
    };
    for (const auto& report : reports) {
        GuestCalls(report.sender, report.call, {report.name, report.time});
        // The "<" at the end of most lines belongs to the closing tag. It fixes the end of the
        // number, so that "+10<" does not match "+100".
        EXPECT_THAT(Feed(), HasSubstr(report.line));
    }
    EXPECT_THAT(Feed(), Not(HasSubstr("Mark1:  1st Ann"))) << "nobody reports for another";

    // The guest reports a finish in the host's name. It is printed under the guest's own name, 100
    // - 99 = 1 behind, and the host gets no place from it.
    GuestCalls(InviteGuest("<size=90>Eve"), "ReportRaceProgressFinRPC", {Hub().myBoatNickName, 100.0f});
    EXPECT_TRUE(game->Shows("Finish: 3 <size=90>Eve at +1")) << "a name is not markup";
    EXPECT_EQ(Report().standings[RaceReport::finish].myPosition, 0);
}

TEST_F(RaceCommittee, TheBoardCountsOnlyWhatABoatCouldHaveSailed) {
    GoRacing();
    ASSERT_TRUE(AwaitRace(1));
    services::RoomClient& ann = InviteGuest("Ann");
    services::RoomClient& bob = InviteGuest("Bob");
    // The rows run in clock order and build on one another. Ann may report mark 2 without mark 1,
    // because 29.5 s after her start is long enough to have got there. Her second start at 70
    // begins her timing again, so a mark at 70.5 is too soon, although it would fit her first
    // start.
    const struct {
        float clock;
        services::RoomClient& sender;
        RaceReport::Checkpoint checkpoint;
        const char* name;
        float time;
        bool counts;
        const char* why;
    } reports[] = {
        {-10, ann, RaceReport::start, "Ann", 0.5f, false, "before the gun"},
        {-10, ann, RaceReport::finish, "Ann", 12.5f, false, "before the gun"},
        {0.5f, ann, RaceReport::mark1, "Ann", 0.5f, false, "before its start"},
        {0.5f, ann, RaceReport::start, "Ann", 0.5f, true, "at the gun"},
        {0.6f, ann, RaceReport::mark1, "Ann", 0.6f, false, "sooner than any boat sails there"},
        {1, bob, RaceReport::start, "Bob", 9, false, "later than the clock"},
        {1, bob, RaceReport::start, "Bob", 1, true, "in time"},
        {30, ann, RaceReport::finish, "Ann", 30, false, "before its marks"},
        {30, ann, RaceReport::mark2, "Ann", 30, true, "sailed from its start"},
        {40, bob, RaceReport::mark1, "Bob", 39.5f, true, "a rounding"},
        {50, bob, RaceReport::mark2, "Bob", 49.5f, true, "a rounding"},
        {60, bob, RaceReport::mark3, "Bob", 59.5f, true, "a rounding"},
        {60, ann, RaceReport::mark3, "Ann", 60, true, "a rounding"},
        {70, bob, RaceReport::finish, "Bob DNF (motor Used)", 9999, true, "under motor, timed by the clock"},
        {70, ann, RaceReport::start, "Ann", 70, true, "again, as after a change of boat"},
        {70.5f, ann, RaceReport::mark1, "Ann", 70.5f, false, "sooner than any boat sails there"},
    };
    std::array<int, RaceReport::checkpointCount> counted{};
    for (const auto& report : reports) {
        SCOPED_TRACE(testing::Message() << report.name << " at " << report.time << ", " << report.why);
        ASSERT_TRUE(AwaitClock(report.clock));
        GuestCalls(report.sender, reportCalls[report.checkpoint], {report.name, report.time});
        counted[report.checkpoint] += report.counts ? 1 : 0;
        // All checkpoints are compared after each report, so a refused one must change nothing,
        // and an accepted one just its own count.
        for (std::size_t checkpoint = 0; checkpoint < counted.size(); ++checkpoint) {
            EXPECT_EQ(Report().standings[checkpoint].achieved, counted[checkpoint]) << checkpoint;
        }
    }
    EXPECT_THAT(Feed(), HasSubstr("First Starter:  Ann at 0.5"));
    EXPECT_THAT(Feed(), HasSubstr("Mark2:  1st Ann at 30"));
    EXPECT_THAT(Feed(), HasSubstr("Finish:  1st Bob DNF (motor Used) at 9999"));

    // A board set up after the gun may have missed a boat's start, and times a boat's first report from the gun.
    RaceFrom(100);
    // No start is known for either boat on this new board, so time runs from the gun: 99 s is
    // enough for mark 2, and 2 s is too little for a finish.
    GuestCalls(ann, reportCalls[RaceReport::mark2], {"Ann", 99.0f});
    GuestCalls(bob, reportCalls[RaceReport::finish], {"Bob", 2.0f});
    EXPECT_EQ(Report().standings[RaceReport::mark2].achieved, 1);
    EXPECT_EQ(Report().standings[RaceReport::finish].achieved, 0);
}

TEST_F(RaceCommittee, TheRaceTimesOutSoonerOrLaterAsBoatsStartAndFinish) {
    const struct {
        std::vector<float> sailed;  // the times of the rival's start, marks and finish
        float reportedAt;
        float timeOut;
    } cases[] = {
        {{}, 320, 330},
        {{1}, 329, 360},
        {{1, 50, 100, 150, 199}, 200, 260},
        {{1, 50, 100, 150, 324}, 325, 360},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.timeOut);
        // The rival leaves at the end of each case, so a new one is needed here.
        InviteRival();
        const int race = Environment().raceBaseNumber;
        RaceFrom(item.reportedAt);
        Sails(*rival, item.sailed);
        const bool finished = item.sailed.size() == RaceReport::checkpointCount;
        // Where the rival has finished, a second boat that is still sailing keeps the race from
        // being over for want of boats, so that it is the time-out that ends it.
        services::RoomClient* another = finished ? &InviteGuest("Another") : nullptr;
        if (another) Sails(*another, {2, 51, 101, 151});
        // Reaching this clock shows that the race did not end early. The second boat's finish,
        // sent now, must not move the end either.
        ASSERT_TRUE(AwaitClock(item.timeOut - 0.3f));
        if (another) GuestCalls(*another, "ReportRaceProgressFinRPC", {"Another", Control().raceClock});
        // The host knows the race's true gun, and holds back the next race while another player may sail this one.
        if (another) another->Leave();
        RivalLeaves();
        // Goes past the remaining 0.3 s, but stops before the next race is set up, so the clock
        // can be seen standing at noRace with an empty stopwatch.
        game->Wait(1.2f);
        EXPECT_EQ(Control().raceClock, RaceControl::noRace);
        EXPECT_EQ(Control().stopwatchText->Text(), "");
        ASSERT_TRUE(AwaitRace(race + 1));
        // The new race begins with its countdown, about 28 s before its gun.
        EXPECT_NEAR(Control().raceClock, -28, 0.3);
    }
}

/// Coaching, in a friends room, where any member may coach.
class CoachedRace : public RaceCommittee {
protected:
    void SetUp() override { EnterFriendsRoom(); }
};

TEST_F(CoachedRace, AFreezeHoldsTheClockUntilItIsLiftedARaceIsReadOrTheCoachLeaves) {
    InviteRival();
    RaceFrom(50);
    RivalCalls("FreezeRoom", {true});
    // Read after the freeze has arrived, so the clock can be compared exactly after 5 s.
    const float frozenAt = Control().raceClock;
    game->Wait(5);
    EXPECT_EQ(Control().raceClock, frozenAt);
    EXPECT_TRUE(IsActive(Hub().freezeIndicator));
    RivalCalls("FreezeRoom", {false});
    game->Wait(1);
    // The clock goes on from where it stood. It does not jump over the 5 s of the freeze.
    EXPECT_NEAR(Control().raceClock, frozenAt + 1, 0.35);

    RivalCalls("FreezeRoom", {true});
    // Publishing a new race and calling for its set-up lifts the freeze without a separate call.
    RivalPublishes(RaceTable(1));
    RivalCalls("NewJoinedRaceSetup");
    EXPECT_FALSE(Environment().frozenLocal);
    EXPECT_FALSE(IsActive(Hub().freezeIndicator));

    // Nobody may be left who knows to lift it.
    services::RoomClient& coach = InviteGuest("Coach");
    // The freeze now belongs to Coach. The rival's leaving must not lift it, and Coach's own
    // leaving must.
    GuestCalls(coach, "FreezeRoom", {true});
    RivalLeaves();
    EXPECT_TRUE(Environment().frozenLocal) << "only its own coach's leaving lifts a freeze";
    coach.Leave();
    game->Wait(0.2f);
    EXPECT_FALSE(Environment().frozenRoom || Environment().frozenLocal);
    EXPECT_FALSE(IsActive(Hub().freezeIndicator));
    EXPECT_THAT(Feed(), HasSubstr("Un-FROZEN"));
}

TEST_F(RaceCommittee, TheRacesCreatorMovesRacersButNotStrangersWhoSailFreely) {
    Table place{{"locCX", 40.0f}, {"locCZ", 60.0f}, {"rotCY", 90.0f}, {"toWind", 0}, {"toWindAngle", 0.0f}};
    // The place where a boat ends up when it is moved beside the coach at (40, 60): 3 along and 2
    // back, so that the two boats do not overlap.
    const auto distance = [] { return glm::distance(Boat().Object().Position(), Vec3(43, 0, 58)); };
    InviteRival();
    RaceFrom(10);
    RivalCalls("RPCRelocateOthers", {place});
    EXPECT_GT(distance(), 20) << "in a public room, only the race's creator coaches";

    // The host takes the rival's race once it is master client and has heard of a finish a minute ago.
    Network::SetMasterClient(Network::NextPlayer());
    RivalCalls("ReportRaceProgressFinRPC", {"Rival", 1.0f});
    // Waits until a minute has passed since the reported finish, less the slack allowed between
    // clocks. Before that the rival's race would not be accepted.
    game->Wait(race::firstFinishTimeout - race::clockSlack + 1);
    RivalPublishes(RaceTable(1));
    // The rival is now the race's creator, but the host sails freely and so still may not be
    // moved.
    game->Press("ButGoSailing");
    game->Wait(0.3f);
    RivalCalls("RPCRelocateOthers", {place});
    EXPECT_GT(distance(), 20);

    RaceFrom(10);
    game->Press("ButCoachRack");
    // A value of the wrong type makes the whole request void: the boat stays, and no coach message
    // appears.
    place["toWindAngle"] = true;
    RivalCalls("RPCRelocateOthers", {place});
    EXPECT_THAT(Feed(), Not(HasSubstr("Coach Boat")));

    place["toWindAngle"] = 0.0f;
    RivalCalls("RPCRelocateOthers", {place});
    EXPECT_GT(distance(), 20) << "nor beside a boat that it does not have";
    // Having a boat is not enough. It must also have been watched for a while, so the request
    // fails once right after the boat appears and works after the wait.
    rival->Send(services::protocol::Spawn{{rival->LocalNumber(), 1}, content::boatTemplateName, {40, 0, 60}});
    RivalCalls("RPCRelocateOthers", {place});
    EXPECT_GT(distance(), 20) << "nor beside a boat that has only just come";
    game->Wait(SailedTrack::firstWatch);
    RivalCalls("RPCRelocateOthers", {place});
    EXPECT_LT(distance(), 1);
}

TEST_F(RaceCommittee, AMasterWhoSailsFreelyStillTimesOutTheRaceForTheRacers) {
    InviteRival();
    ASSERT_EQ(Hub().mode, Activity::Sailing);
    // Counts over both rounds: one call is expected by race 2 and two by race 3. A missing or
    // doubled call makes the condition below fail.
    int setUpsCalled = 0;
    // Serves the guest while the game runs and empties its queue, so that each call is counted
    // once. The published number and the call for the set-up must both have arrived.
    const auto racing = [&](int race) {
        rival->Service();
        while (const auto event = rival->Next()) {
            const auto* call = std::get_if<services::protocol::Call>(&*event);
            if (call && call->name == "NewJoinedRaceSetup") ++setUpsCalled;
        }
        return Network::RoomProperties().Get<int>("raceBaseNumber") == race && setUpsCalled == race - 1;
    };
    for (const int race : {2, 3}) {
        SCOPED_TRACE(race);
        // The limit of 400 s covers a countdown of 28 s and a race of 330 s that nobody starts.
        ASSERT_TRUE(game->WaitUntil([&] { return racing(race); }, 400))
            << "the master's clock reads " << Control().raceClock;
        game->Wait(0.3f);
        EXPECT_NEAR(Control().raceClock, -28, 0.4) << "the master's clock keeps the room's race";
    }
    // The master's own game must be untouched by the races it runs: it still sails freely, in its
    // own surroundings and with the race clock hidden.
    EXPECT_EQ(Hub().mode, Activity::Sailing);
    EXPECT_EQ(Environment().myEnviroStr, "vanilla");
    EXPECT_FALSE(IsActive(Hub().raceClock));
}

TEST_F(RaceCommittee, ARoomOpenForMonthsRacesAsANewOneDoes) {
    constexpr double days = 24 * 60 * 60;
    GoRacing();
    ASSERT_TRUE(AwaitRace(1));
    // 120 days are 10,368,000 s. A 32-bit float can hold only whole seconds at that size, so a
    // clock worked out from such floats would move in steps.
    game->Stall(120 * days);
    ASSERT_TRUE(AwaitRace(2)) << "the race that timed out at the jump is replaced";
    ASSERT_GT(Network::Time(), 120 * days);
    const float setUpAt = Control().raceClock;
    EXPECT_NEAR(setUpAt, -28, 1);
    game->Wait(0.5f);
    // Half a second has to show as half a second, within 0.15. A clock that moves by whole seconds
    // would fail.
    EXPECT_NEAR(Control().raceClock, setUpAt + 0.5f, 0.15f) << "the clock runs smoothly";
    ASSERT_TRUE(AwaitClock(0.1f));
    EXPECT_EQ(Progress().raceStage, racestage::racing);
    EXPECT_TRUE(game->Shows("Race 2 started"));
}

TEST_F(RaceCommittee, ANewMasterReplacesTheRaceThatTheOldOneLetTimeOut) {
    InviteRival();
    // Makes the guest the master client, so the game under test is an ordinary member at first.
    Network::SetMasterClient(Network::NextPlayer());
    RaceFrom(329);
    // From 329, five seconds go well past the time-out at 330, yet a game that is not the master
    // publishes nothing.
    EXPECT_FALSE(AwaitRace(2, 5)) << "that is the master client's job";
    RivalLeaves();
    EXPECT_TRUE(AwaitRace(2));
    // After taking over, the new master publishes one race and not another on top of it.
    EXPECT_FALSE(AwaitRace(3));
}

TEST_F(RaceCommittee, AnyPlayerMayCreateTheNextRaceOnceTheOthersHaveSailedTheirsButOnlyItsCreatorSetsItUp) {
    GoRacing();
    game->Press("ButCreateNewRace");
    EXPECT_TRUE(AwaitRace(2)) << "alone, at will";
    InviteRival();
    Network::SetMasterClient(Network::NextPlayer());
    // The panel is opened and the button tapped as a player would, since the refusal must be shown
    // there and leave the panel open.
    game->Tap("ButNewRaceOpt");
    game->Tap("ButCreateNewRace");
    EXPECT_FALSE(AwaitRace(3, 3));
    EXPECT_TRUE(game->Shows("a new one can start only once it is over: in 6 min"));
    EXPECT_TRUE(game->CanTap("ButCreateNewRace")) << "the panel stays open";

    // Once the race has timed out on every clock, whoever has gone quiet.
    const double over = race::ReplaceableFrom(Environment().raceStartTime, 0, false);
    ASSERT_TRUE(game->WaitUntil([&] { return Network::Time() > over; }, 400));
    // The race is set up everywhere when its creator says so, 2 s after publishing it.
    game->Tap("ButCreateNewRace");
    // This call comes from a player who did not create the race, so it must not bring the set-up
    // forward. The race is still not set up after 1.5 s, and follows when its creator calls.
    RivalCalls("NewJoinedRaceSetup");
    EXPECT_FALSE(AwaitRace(3, 1.5f));
    EXPECT_TRUE(AwaitRace(3));
}

TEST_F(CoachedRace, ARaceIsSetUpEvenIfItsCreatorLeavesBeforeCallingForIt) {
    InviteRival();
    RaceFrom(20);
    // The race is published but its creator never calls for the set-up, so the players who remain
    // have to do it themselves.
    RivalPublishes(RaceTable(2));
    RivalLeaves();
    EXPECT_TRUE(AwaitRace(2));
}

// "Reload this race", pressed between a new race's publishing and its set-up.
TEST_F(RaceCommittee, ARaceReloadedBeforeItsSetUpIsStillSetUp) {
    for (const bool racing : {false, true}) {
        SCOPED_TRACE(racing ? "racing" : "sailing freely");
        if (racing) GoRacing();
        const int race = Environment().raceBaseNumber;
        game->Press("ButCreateNewRace");
        // Well within the 2 s between publishing and set-up, so the reload reads a race that is
        // not yet set up.
        game->Wait(0.5f);
        game->Press("ReloadRace");
        ASSERT_EQ(Environment().raceBaseNumber, race + 1) << "read at once";
        // Lets the set-up that was pending at the reload fall due. It must neither be lost nor
        // disturb the clock.
        game->Wait(2);
        EXPECT_NEAR(Control().raceClock, Network::Time() - Environment().raceStartTime, 0.2)
            << "the clock follows the race in force, which the master client's clock times out";
        // About 2.5 s after publishing the countdown has hardly begun, so a clock below -26
        // belongs to the new race.
        EXPECT_LT(Control().raceClock, -26);
    }
}

// A race that this game cannot take, as when its clock is far from the publisher's, and that it reads again and again.
TEST_F(RaceCommittee, ARaceThatTheMasterCannotTakeMakesItPublishOnlyOnce) {
    GoRacing();
    ASSERT_TRUE(AwaitRace(1));
    // A copy of the room's valid table, with a higher race number and a start time 100 s ahead, so
    // that the start time is the one thing that cannot be used.
    Table unreadable = Network::RoomProperties();
    unreadable["raceBaseNumber"] = 7;
    unreadable["raceStartTime"] = static_cast<float>(Network::Time()) + 100;
    for (int read = 0; read < 3; ++read) {
        Environment().ReadRoomProperties(unreadable);
        // Longer than the 2 s from publishing to set-up, so a reply to one reading is in force
        // before the next reading comes.
        game->Wait(3);
    }
    // The number goes from 1 to 2 and no further, however often the table is read. Otherwise two
    // games that disagree could go on publishing against each other.
    EXPECT_EQ(Environment().raceBaseNumber, 2) << "one race in reply";
    EXPECT_THAT(log.warnings, testing::Contains(HasSubstr("\"raceStartTime\" is missing or unusable")));
}

// Another player publishes a whole race every second, each with its set-up, for ten minutes.
TEST_F(RaceCommittee, RaceAfterRaceFromAnotherPlayerStillLeavesTheRacerWholeRaces) {
    GoRacing();
    // The course's fly-over ends at the start.
    ASSERT_TRUE(game->WaitUntil([] { return !Hub().Partner<CameraControl>().watchPath; }));
    InviteRival();
    // Taken after the fly-over, and used to notice when the racer is put back at the start.
    const Vec3 startArea = GameObject::Find("RaceSpawnPoint")->Position();
    int returns = 0;
    std::map<int, float> latestClocks;  // of each race sailed
    // Ten minutes hold one whole race from countdown to time-out, about 28 + 330 = 358 s, and the
    // beginning of the next.
    for (int second = 0; second < 600; ++second) {
        // The numbers begin at 100, which tells the rival's races from those of the master client.
        RivalPublishes(RaceTable(100 + second));
        RivalCalls("NewJoinedRaceSetup");
        // The condition never comes true on purpose: it serves to look at the game throughout one
        // second.
        game->WaitUntil(
            [&] {
                // Each time the racer is back at the start, it sails off again.
                if (glm::distance(Boat().Object().Position(), startArea) < 20) {
                    ++returns;
                    // Puts the boat about 85 away, beyond the 20 that count as being back, so one
                    // return is not counted again on the next look.
                    Boat().Object().SetPosition(startArea + Vec3{60, 0, 60});
                }
                // A race seen for the first time starts at noRace, and one already known keeps its
                // entry. The highest clock reading then shows how far the race ran.
                float& latest =
                    latestClocks.try_emplace(Environment().raceBaseNumber, RaceControl::noRace).first->second;
                latest = std::max(latest, Control().raceClock);
                return false;
            },
            1);
    }
    // More returns than races would mean that the racer was sent back to the start during a race.
    EXPECT_EQ(returns, std::ssize(latestClocks)) << "once a race";
    // With fewer than two races the loop below would check nothing.
    ASSERT_GE(latestClocks.size(), 2U);
    // Leaves out the last race, which is still running when the ten minutes end.
    for (auto race = latestClocks.begin(); std::next(race) != latestClocks.end(); ++race) {
        EXPECT_GT(race->second, 329) << "race " << race->first << " runs to its time-out";
        EXPECT_LT(race->first, 100) << "the master client's race";
    }
}

}  // namespace
}  // namespace Kestrane::sail

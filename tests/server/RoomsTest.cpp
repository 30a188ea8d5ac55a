// One suite for the room service wherever it runs: in this process, in a real server, and behind a bad network.

#include <gmock/gmock.h>

#include <csignal>
#include <limits>
#include <list>
#include <set>

#include "engine/core/Text.h"
#include "harness/LossyRelay.h"
#include "harness/ServerProcess.h"
#include "services/Names.h"
#include "services/SteadyClock.h"
#include "services/documents/HttpStore.h"
#include "services/rooms/LocalRooms.h"
#include "services/rooms/RaceRules.h"
#include "services/rooms/RemoteLink.h"
#include "services/rooms/RoomClient.h"
#include "services/rooms/RoomRights.h"
#include "support/basics/TempFolder.h"

namespace {

using namespace services;
using namespace services::protocol;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// The values index the array of names in PrintTo, so both must keep the same order.
enum class Bed { InProcess, Server, BadNetwork };

// GoogleTest finds this overload through the enum's namespace and uses it to show the parameter of
// a test. A new Bed needs its name in the array at the same position, or the index runs past the
// end.
void PrintTo(Bed kind, std::ostream* out) {
    *out << std::array{"InProcess", "Server", "BadNetwork"}[static_cast<int>(kind)];
}

// Its first number is the owner's, and players are numbered from 1, so no player owns this view.
// Calls may name it as their target, but a stream that a player sends for it is refused.
constexpr ViewId sceneView{0, 1};

/// A race as the race options could publish it now, in the room that `publisher` is in: each number at the least of
/// its limits, or at 0 where that lies within them.
Table SoundRace(const RoomClient& publisher, int number = 1) {
    // Starts from the keys that the race options know, so a key that is added there is covered
    // here without an edit. The tests that want a bad race change one entry of this table.
    Table race;
    for (const race::RaceKey& key : race::RaceKeys()) {
        // Limits of 5 to 10 give 5, and limits of -3 to 3 give 0.
        const float least = std::clamp(0.0f, key.within.min, key.within.max);
        switch (key.kind) {
            case race::Kind::Number: race[key.name] = least; break;
            case race::Kind::Whole: race[key.name] = static_cast<int>(least); break;
            case race::Kind::Flag: race[key.name] = false; break;
            case race::Kind::Vector: race[key.name] = engine::Vec3{0}; break;
            case race::Kind::Text: race[key.name] = std::to_string(number); break;
            // The start is counted from the publisher's room clock, so the publisher must be in
            // the room already. The table also goes stale: the host wants a start that lies one
            // count-down ahead of the moment of publishing, so build it shortly before it is sent.
            case race::Kind::Time: race[key.name] = static_cast<float>(publisher.Time()) + race::secondsBeforeStart;
        }
    }
    // Comes after the loop, which has set whole numbers to their least value. Both numbers must
    // differ from race to race for the tests to tell which one the room holds.
    race["raceBaseNumber"] = race["myEnviroNumber"] = number;
    return race;
}

// A client that remembers what it heard. RoomBed::Step moves each event from the client's queue
// into `events`, so a test can ask afterwards what arrived, how often and in which order, without
// polling at the right moment.
struct Sailor : RoomClient {
    using RoomClient::RoomClient;

    // Picks the events of one type out of the variant, in order of arrival. The result is a fresh
    // copy, so a reference into it, such as from `.at(0)`, holds only until the end of the
    // statement.
    template <class Event>
    std::vector<Event> Heard() const {
        std::vector<Event> found;
        for (const Message& event : events) {
            if (const auto* match = std::get_if<Event>(&event)) found.push_back(*match);
        }
        return found;
    }

    // The reasons stand in the order in which the host refused, and tests compare the whole list,
    // so one refusal too many fails them as well.
    std::vector<std::string> Refusals() const {
        std::vector<std::string> reasons;
        for (const Refused& refused : Heard<Refused>()) reasons.push_back(refused.reason);
        return reasons;
    }

    // Grows until somebody clears it. Ask does so before each join, and so do tests that must not
    // count older events again.
    std::vector<Message> events;
    /// Proves `RoomBed::install` with each join.
    bool proved = true;
    /// For sending what no client would.
    Link* link = nullptr;
    // Null when the sailor is in process or comes straight from an address of its own. RoomBed
    // owns the relay.
    harness::LossyRelay* relay = nullptr;
};

/// How a sailor connects.
struct Way {
    /// Otherwise whatever a join says of its install goes as it stands.
    bool proved = true;
    /// An address of this machine to come from, straight to the server.
    std::string from = {};
};

// Runs a whole test on one thread: sailors hear nothing until Step services them, and Until, Pass
// and RepeatUntil are what call it. A test therefore sends, then waits for a condition, then
// checks. The sailors and relays live in lists, so the references and pointers handed out stay
// valid while more are added.
class RoomBed : public testing::Test {
protected:
    explicit RoomBed(Bed bed, const std::vector<std::string>& serverArguments = {}) : bed_(bed) {
        // In process `server` stays empty, and the other methods test for that to tell whether
        // there is a registry to fill and an address to connect to.
        if (bed != Bed::InProcess) server.emplace(folder_.Path(), serverArguments);
    }

    Sailor& StartConnecting(const ConnectSettings& settings = {"app", "12", "us"}, const Way& way = {}) {
        // The client reads time through the bed, so in process its time-outs run on the same
        // virtual clock as the rooms.
        Sailor& sailor = sailors_.emplace_back([this] { return Now(); });
        sailor.proved = way.proved;
        if (way.proved) sailor.ProveAs(install);
        if (server && way.from.empty()) {
            const bool bad = bed_ == Bed::BadNetwork;
            // The plain server is reached through a relay too, with neither loss nor delay, so
            // that a test can cut the line. On the bad network 150 ms each way make a round trip
            // of about 300 ms.
            sailor.relay = &relays_.emplace_back(server->Address(), bad ? 0.1 : 0, bad ? 150ms : 0ms);
        }
        // The three ways are the rooms in this process, the server behind the sailor's relay, and
        // the server directly. Only the last passes on `from`, because a relay would hide the
        // address from the server.
        std::unique_ptr<Link> link = !server        ? localRooms_.Connect()
                                     : sailor.relay ? ConnectToServer(sailor.relay->Address())
                                                    : ConnectToServer(server->Address(), way.from);
        // Must be taken before the move, which leaves `link` empty. The client owns the link from
        // then on, and this pointer does not keep it alive.
        sailor.link = link.get();
        sailor.Connect(std::move(link), settings);
        return sailor;
    }

    // Waits until the host has welcomed the sailor, unlike StartConnecting. If that never happens,
    // Until throws and the test ends there.
    Sailor& Connect(const ConnectSettings& settings = {"app", "12", "us"}, const Way& way = {}) {
        Sailor& sailor = StartConnecting(settings, way);
        Until([&] { return sailor.IsConnected(); });
        return sailor;
    }

    /// Why the join failed; empty when it did not. A server is told first that the nickname is `install`'s.
    std::string Ask(Sailor& sailor, Join request) {
        // The server lets nobody in under a name that is not registered, so a sailor without a
        // name gets one that can be. A sailor who is not proved keeps its request untouched, since
        // such tests look at what the server says to exactly that request.
        if (request.nickName.empty() && sailor.proved) request.nickName = "Sailor";
        if (server && sailor.proved) Register(install, request.nickName);
        // Without this an older JoinFailed would be taken for the answer to this request. It also
        // drops the Welcome, so a test that needs the challenge must read it before its first Ask.
        sailor.events.clear();
        sailor.Join(request);
        Until([&] { return sailor.InRoom() || !sailor.Heard<JoinFailed>().empty(); });
        return sailor.InRoom() ? "" : sailor.Heard<JoinFailed>()[0].reason;
    }

    // The first to enter makes the room, becomes number 1 and is its master client, and the next
    // gets number 2. Many tests write these numbers out, so the order of their Enter calls
    // matters. A refusal is not reported here and shows only in what the test checks later.
    Sailor& Enter(const std::string& nickName) {
        Sailor& sailor = Connect();
        Ask(sailor, {JoinMode::JoinOrCreate, "HARBOUR", {}, nickName});
        return sailor;
    }

    /// Returns once everything that `sender` has sent reliably has had its effect on each of `others`.
    void Settle(Sailor& sender, std::initializer_list<Sailor*> others = {}) {
        // The counter gives each call a marker of its own, or one left by an earlier Settle would
        // end the wait at once. Markers stay among the room's properties, and the others hear them
        // as SetProperties, which a test that counts those messages has to allow for.
        const std::string marker = "marker" + std::to_string(++markers_);
        sender.Send(SetProperties{{{marker, true}}});
        const auto hasHeard = [&](const Sailor* sailor) { return sailor->CurrentRoom().properties.Has(marker); };
        // Reliable messages keep their order, so whoever sees the marker has already been sent
        // whatever the sender's earlier messages led to. The sender waits for it as well, which
        // brings in the refusals of its own messages.
        Until([&] { return hasHeard(&sender) && std::all_of(others.begin(), others.end(), hasHeard); });
    }

    /// The limit is far above what a busy machine needs, and below ENet's own time-out.
    void Until(const std::function<bool()>& holds) {
        // The condition is checked before the first step, so one that holds already costs no time.
        // On the virtual clock the 25 seconds are 1250 steps and pass quickly. Running out throws,
        // which fails the test instead of hanging it.
        for (const double deadline = Now() + 25; !holds(); Step()) {
            if (Now() > deadline) throw std::runtime_error("it never happened");
        }
    }

    /// For streams, which may be lost.
    void RepeatUntil(Sailor& sender, const Message& message, const std::function<bool()>& holds) {
        // Zero lies before any time that Now gives, so the message goes out once before `holds` is
        // first asked, and then about ten times a second. Several copies may arrive, so callers
        // look at the first or ask only whether there is one.
        double next = 0;
        Until([&] {
            if (Now() >= next) sender.Send(message);
            if (Now() >= next) next = Now() + 0.1;
            return holds();
        });
    }

    // Sailors, rooms and deadlines all read this one clock. In process it moves only in Step, so
    // minutes of a race take a moment; on a server the seconds are real.
    double Now() const { return bed_ == Bed::InProcess ? virtualTime_ : SteadySeconds(); }

    /// Lets the sailors hear everything for that long.
    void Pass(double seconds) {
        // May overshoot by one step, 0.02 s in process, so tests that stop near a limit keep half
        // a second or more away from it.
        for (const double end = Now() + seconds; Now() < end;) Step();
    }

    /// Enters the name in the server's registry for that install, as its game does when a player chooses it.
    void Register(const Identity& owner, const std::string& name) {
        // Names that differ only in letter case share one entry, so "Ann" and "ANN" are registered
        // once.
        const Path entry{"UserNames", services::UpperCaseName(name)};
        // Ask registers before each join of a proved sailor, and a second Create of the same entry
        // is left out here. The install is part of the key, so a claim by another install does
        // reach the server. Callers make sure that there is a server.
        if (!registered_.emplace(owner.installId, entry.Id()).second) return;
        HttpStore documents(server->Address(), owner);
        const Outcome outcome = documents.Write({WriteMode::Create, entry, {{"usr_Display", name}}}).outcome;
        if (outcome != Outcome::Ok) throw std::runtime_error("the registry did not take " + name);
    }

    /// The one install of the sailors who keep the rules.
    const Identity install{Identity::RandomSecret(), Identity::RandomSecret()};

private:
    // One round: time moves on, then each sailor is serviced and its queue emptied. As all of them
    // take part, waiting for one sailor also keeps the others connected and listening.
    void Step() {
        if (bed_ == Bed::InProcess) {
            virtualTime_ += 0.02;
        } else {
            // Yields the processor to the server and the relays, which need real time to answer.
            std::this_thread::sleep_for(2ms);
        }
        for (Sailor& sailor : sailors_) {
            sailor.Service();
            while (auto event = sailor.Next()) sailor.events.push_back(std::move(*event));
        }
    }

    Bed bed_;
    // Declared before `server`, so the folder is removed only after the server process that works
    // in it has been destroyed.
    support::TempFolder folder_;

protected:
    std::optional<harness::ServerProcess> server;

private:
    // Starts far from zero, so that a room time that is not counted from the room's creation
    // stands out: ALateJoinerGetsTheScenePropertiesObjectsAndTime expects less than 200.
    double virtualTime_ = 1000;
    int markers_ = 0;
    // Pairs of install id and upper-case name that Register has written.
    std::set<std::pair<std::string, std::string>> registered_;
    // Reads the time through Now, and so needs `bed_` and `virtualTime_`, which are declared and
    // initialised earlier.
    LocalRooms localRooms_{[this] { return Now(); }};
    std::list<harness::LossyRelay> relays_;
    // Declared last and so destroyed first, while the rooms, the relays and the server that the
    // sailors are connected to still exist.
    std::list<Sailor> sailors_;
};

// Runs each of its tests once for each Bed, so an expectation here must hold in virtual time, on a
// real server and with lost packets. Without the argument the server ends a connection that is 10
// seconds outside a room, as ServerRooms shows.
struct Rooms : RoomBed, testing::WithParamInterface<Bed> {
    // Some sailors here wait long outside a room, through a bad network and on a busy machine.
    Rooms() : RoomBed(GetParam(), {"--seconds-outside-room", "60"}) {}
};

INSTANTIATE_TEST_SUITE_P(Everywhere, Rooms, testing::Values(Bed::InProcess, Bed::Server, Bed::BadNetwork));

// Ann's room is not visible and Bob's is in another lobby, so Cat's random join finds neither,
// although both have space.
TEST_P(Rooms, RandomJoinFindsOnlyAVisibleRoomWithSpaceInItsLobby) {
    Sailor& ann = Connect();
    Sailor& bob = Connect();
    Sailor& cat = Connect();
    // Nobody has joined a room yet, so the count covers whoever is connected.
    EXPECT_EQ(cat.PlayersOnline(), 3);

    Ask(ann, {JoinMode::JoinOrCreate, "CLUB", {.visible = false}, "Ann"});
    Ask(bob, {JoinMode::Create, "", {.lobby = "myLobby"}, "Bob"});
    EXPECT_EQ(Ask(cat, {JoinMode::Random}), "no room is open");
    EXPECT_EQ(Ask(cat, {JoinMode::Create, "CLUB"}), "the room exists");

    bob.Leave();
    // Leaving takes effect at the host, so without this wait Cat's request could reach the host
    // first and find the room.
    Until([&] { return !bob.Heard<Left>().empty(); });
    EXPECT_EQ(Ask(cat, {JoinMode::Random, "", {.lobby = "myLobby"}}), "no room is open") << "an empty room is gone";
    Ask(bob, {JoinMode::Create, "", {.maxPlayers = 2}, "Bob"});
    EXPECT_EQ(Ask(cat, {JoinMode::Random, "", {}, "Cat"}), "");
    EXPECT_THAT(cat.CurrentRoom().players, ElementsAre(Player{1, "Bob"}, Player{2, "Cat"}));

    Sailor& dan = Connect();
    EXPECT_EQ(Ask(dan, {JoinMode::Random}), "no room is open");
    // Joining by name does not fall back on making a room when the named one is full. A room that
    // is not visible can still be joined by its name, as the next request does.
    EXPECT_EQ(Ask(dan, {JoinMode::JoinOrCreate, bob.CurrentRoom().name}), "the room is full");
    EXPECT_EQ(Ask(dan, {JoinMode::JoinOrCreate, "CLUB"}), "");
    EXPECT_EQ(dan.LocalNumber(), 2);
}

// One sailor more than a room holds, 21 for 20 places, must end up as 20 and 1. Their random joins
// can all fail before any room exists, and then each asks for a new one, so the host has to seat
// them in the public room that still has space instead of making 21.
TEST_P(Rooms, SailorsWhoPressPlayTogetherFillOnePublicRoomBeforeAnotherIsMade) {
    constexpr int publicRoomSize = 20;
    Sailor& friendly = Connect();
    Ask(friendly, {JoinMode::JoinOrCreate, "CLUB", {.visible = false, .lobby = "myLobby"}, "Friend"});

    // Each asks as the launcher does, all at once: a random room, then a new one as soon as it hears there is none.
    std::vector<Sailor*> fleet;
    for (int i = 0; i <= publicRoomSize; ++i) {
        // Does not wait for the welcome, so the connections are under way together. The names are
        // registered here because the joins below do not go through Ask.
        fleet.push_back(&StartConnecting());
        if (server) Register(install, "Sailor" + std::to_string(i));
    }
    Until([&] {
        return std::all_of(fleet.begin(), fleet.end(), [](const Sailor* sailor) { return sailor->IsConnected(); });
    });
    for (std::size_t i = 0; i < fleet.size(); ++i)
        fleet[i]->Join({JoinMode::Random, "", {}, "Sailor" + std::to_string(i)});
    std::set<Sailor*> creating;
    Until([&] {
        for (std::size_t i = 0; i < fleet.size(); ++i) {
            // A JoinFailed stays in `events`, so the set makes sure that each sailor asks for a
            // new room once and not again at each step.
            if (fleet[i]->Heard<JoinFailed>().empty() || !creating.insert(fleet[i]).second) continue;
            fleet[i]->Join(
                {JoinMode::Create, "", {.visible = true, .maxPlayers = publicRoomSize}, "Sailor" + std::to_string(i)});
        }
        return std::all_of(fleet.begin(), fleet.end(), [](const Sailor* sailor) { return sailor->InRoom(); });
    });

    std::map<std::string, int> sizes;
    for (const Sailor* sailor : fleet) ++sizes[sailor->CurrentRoom().name];
    EXPECT_THAT(sizes,
                testing::UnorderedElementsAre(testing::Pair(testing::_, publicRoomSize), testing::Pair(testing::_, 1)));
    EXPECT_FALSE(sizes.contains("CLUB"));

    // A new room takes the next, who is then never alone while it has space; a friends room is still found by name.
    Sailor& late = Connect();
    // The fuller room has no space, so Late must land beside the one sailor in the other, which
    // makes two.
    EXPECT_EQ(Ask(late, {JoinMode::Random, "", {}, "Late"}), "");
    EXPECT_EQ(late.CurrentRoom().players.size(), 2U);
    Sailor& otherFriend = Connect();
    Ask(otherFriend, {JoinMode::JoinOrCreate, "CLUB", {.visible = false, .lobby = "myLobby"}, "Friend2"});
    EXPECT_EQ(otherFriend.CurrentRoom().players.size(), 2U);
}

// Each stranger differs from Ann in one setting and asks for the same room name, yet gets a
// HARBOUR of its own and counts only itself as online.
TEST_P(Rooms, PlayersMeetOnlyWithTheSameApplicationVersionAndRegion) {
    Enter("Ann");
    for (const ConnectSettings& settings :
         {ConnectSettings{"other", "12", "us"}, {"app", "11", "us"}, {"app", "12", "au"}}) {
        Sailor& stranger = Connect(settings);
        Ask(stranger, {JoinMode::JoinOrCreate, "HARBOUR"});
        EXPECT_EQ(stranger.PlayersOnline(), 1);
        EXPECT_EQ(stranger.CurrentRoom().players.size(), 1U);
    }
}

// Three sailors make 25 calls each, so each log must reach 75 entries. Equal logs show the common
// order, and the count per sender, which must run from 0 to 24 without a gap, shows that nothing
// is lost, doubled or swapped.
TEST_P(Rooms, CallsArriveOnceAndInOneOrderForEverybody) {
    const std::array sailors{&Enter("Ann"), &Enter("Bob"), &Enter("Cat")};
    constexpr std::size_t callsEach = 25;
    for (std::size_t i = 0; i < callsEach; ++i) {
        // The sender is forged. The host has to put the real number in its place, or `nextOf.at`
        // below throws for 99.
        for (Sailor* sailor : sailors) sailor->Send(Call{sceneView, "Count", Target::All, {i}, 0, /*sender=*/99});
        const double sentAt = Now();
        // A short pause spreads the calls over several steps, so that those of the three sailors
        // mix.
        Until([&] { return Now() > sentAt + 0.01; });
    }
    const auto log = [](const Sailor* sailor) {
        std::vector<std::pair<int, int>> entries;
        for (const Call& call : sailor->Heard<Call>())
            entries.emplace_back(call.sender, *call.arguments.at(0).As<int>());
        return entries;
    };
    for (const Sailor* sailor : sailors) Until([&] { return log(sailor).size() == 3 * callsEach; });
    EXPECT_EQ(log(sailors[0]), log(sailors[1]));
    EXPECT_EQ(log(sailors[0]), log(sailors[2]));
    std::map<int, int> nextOf{{1, 0}, {2, 0}, {3, 0}};
    for (const auto& [sender, count] : log(sailors[0])) EXPECT_EQ(count, nextOf.at(sender)++);

    // One value of each type, among them an empty one, a table in a table, text beyond ASCII and a
    // rotation that is not of unit length. They must arrive unchanged, not normalised or
    // converted.
    const std::vector<Value> everyType{true,
                                       -7,
                                       61.2f,
                                       "Bøye",
                                       engine::Vec3(1, 0, -3),
                                       engine::Quat(0.5f, 0, 2, 0),
                                       Timestamp{5},
                                       Table{{"inner", Table{{"x", 1}}}},
                                       Value()};
    sailors[0]->Send(Call{sceneView, "Others", Target::Others, everyType});
    Settle(*sailors[0], {sailors[1]});
    // The sender is not among the others, so the last call it heard is still one from the loop.
    EXPECT_EQ(sailors[0]->Heard<Call>().back().name, "Count");
    EXPECT_EQ(sailors[1]->Heard<Call>().back().arguments, everyType);
}

TEST_P(Rooms, ALateJoinerGetsTheScenePropertiesObjectsAndTime) {
    Sailor& ann = Enter("Ann");
    ann.LoadScene(3);
    ann.Send(SetProperties{{{"race", 1}, {"wind", 8.5f}, {"old", 1}}});
    // A later value replaces an earlier one, and an empty value removes the property.
    ann.Send(SetProperties{{{"race", 2}, {"old", Value()}}});
    ann.Send(Spawn{{1, 1}, "Buoy"});
    ann.Send(Spawn{{1, 2}, "Boat", {4, 0, 2}});
    // The buoy is gone before Bob enters, so he must hear of one spawn, the boat, and not of the
    // whole history.
    ann.Send(Despawn{{1, 1}});
    Settle(ann);
    // Lets the room grow old enough that a clock which started with Bob's entry would be 1.5 s
    // behind Ann's and fail the comparison below.
    Until([&] { return ann.Time() > 1.5; });

    Sailor& bob = Enter("Bob");
    Settle(ann, {&bob});
    EXPECT_EQ(bob.CurrentRoom().scene, 3);
    EXPECT_EQ(bob.CurrentRoom().properties, ann.CurrentRoom().properties);
    EXPECT_EQ(bob.CurrentRoom().properties.Int("race"), 2);
    EXPECT_FALSE(bob.CurrentRoom().properties.Has("old"));
    ASSERT_EQ(bob.Heard<Spawn>().size(), 1U);
    EXPECT_EQ(bob.Heard<Spawn>()[0].position, engine::Vec3(4, 0, 2));
    EXPECT_EQ(ann.Heard<PlayerEntered>().at(0).player, (Player{2, "Bob"}));

    // Closer than the delay of the bad network, so it must have been allowed for.
    Until([&] { return std::abs(ann.Time() - bob.Time()) < 0.05; });
    EXPECT_LT(ann.Time(), 200) << "time counts from the room's creation";
    // Shows that the delay is really there: twice 150 ms is 0.3 s, and 0.29 leaves a little room
    // for rounding.
    if (GetParam() == Bed::BadNetwork) Until([&] { return bob.RoundTrip() > 0.29; });
}

// Cat is made master and then disconnects right after her last messages. They must still be
// delivered, her boat must be destroyed for the others, and the role must go back to Ann, number
// 1.
TEST_P(Rooms, LeavingTakesThePlayersObjectsAlongAndMovesTheMasterRole) {
    Sailor& ann = Enter("Ann");
    Sailor& bob = Enter("Bob");
    Sailor& cat = Enter("Cat");
    ann.Send(SetMaster{3});
    Until([&] { return cat.IsMaster(); });

    cat.Send(Spawn{{3, 1}, "Boat"});
    cat.Send(Call{sceneView, "Bye"});
    cat.Disconnect();
    Until([&] { return !bob.Heard<PlayerLeft>().empty() && !ann.Heard<PlayerLeft>().empty(); });
    EXPECT_EQ(bob.Heard<Call>().size(), 1U) << "last words are delivered";
    EXPECT_EQ(bob.Heard<Despawn>().at(0).view, (ViewId{3, 1}));
    EXPECT_TRUE(ann.IsMaster());
    EXPECT_EQ(bob.CurrentRoom().masterNumber, 1);
    EXPECT_EQ(cat.Heard<Left>().size(), 1U);
    EXPECT_EQ(cat.Heard<Disconnected>().at(0).cause, DisconnectCause::Requested);
    // Number 3 is free again by now, but views carry their owner's number, so a new player must
    // not inherit it.
    EXPECT_EQ(Enter("Dan").LocalNumber(), 4) << "a number is never used twice";
}

TEST_P(Rooms, OnlyOwnersAndTheMasterHaveTheirRights) {
    Sailor& ann = Enter("Ann");
    Sailor& bob = Enter("Bob");
    ann.Send(Spawn{{1, 1}, "Boat"});
    Settle(ann, {&bob});

    // Bob tries one thing of each kind that he has no right to, and the refusals are expected in
    // this order. PlayerLeft is a message that the host sends to players, so it is refused whoever
    // sends it.
    for (const Message& trespass : std::initializer_list<Message>{Despawn{{1, 1}}, Spawn{{1, 2}, "Boat"}, LoadScene{7},
                                                                  SetMaster{2}, PlayerLeft{{1, "Ann"}}}) {
        bob.Send(trespass);
    }
    // Ann has to be settled too, or the checks below that she heard no Despawn could pass before
    // one had time to arrive.
    Settle(bob, {&ann});
    EXPECT_THAT(bob.Refusals(),
                ElementsAre("only its owner destroys an object", "an object belongs to its creator",
                            "only the master client loads a scene", "only the master client hands the role on",
                            "only the host sends that message"));
    // One view belongs to Ann and the other to no player. Streams may be lost on the way, so each
    // is repeated until the first refusal comes back.
    for (const ViewId notBobs : {ViewId{1, 1}, sceneView}) {
        bob.events.clear();
        RepeatUntil(bob, Streams{{{notBobs, 0, 0, {1}}}}, [&] { return !bob.Refusals().empty(); });
    }

    // The owner's stream does get through, to the others but not back to the owner.
    RepeatUntil(ann, Streams{{{{1, 1}, 2, 77, {4.5f}}}}, [&] { return !bob.Heard<Streams>().empty(); });
    EXPECT_THAT(bob.Heard<Streams>()[0].updates.at(0).items, ElementsAre(Value(4.5f)));
    EXPECT_THAT(ann.Heard<Streams>(), IsEmpty());
    EXPECT_THAT(ann.Heard<Despawn>(), IsEmpty());
    EXPECT_TRUE(ann.IsMaster());
    // The value for a room in which no scene has been loaded.
    EXPECT_EQ(ann.CurrentRoom().scene, -1);
}

// Lets a master client, a race creator and a plain member each make every call in CallRules, and
// compares what the member hears with what the rules allow. The expectation comes from the same
// table, so a new rule is tried without an edit here.
TEST_P(Rooms, ACallThatActsForOthersComesOnlyFromWhomItsRuleAllows) {
    for (const bool friends : {true, false}) {
        SCOPED_TRACE(friends ? "in a friends room" : "in a public room");
        const auto enter = [&](const char* nickName) -> Sailor& {
            Sailor& sailor = Connect();
            Ask(sailor, {JoinMode::JoinOrCreate, friends ? "CLUB" : "HARBOUR", {.visible = !friends}, nickName});
            return sailor;
        };
        // The order of entering gives the master client number 1, the race creator 2 and the
        // member 3. The switch below relies on these numbers.
        Sailor& master = enter("Ann");
        Sailor& creator = enter("Bob");
        Sailor& member = enter("Cat");
        const Table race = SoundRace(creator);
        creator.Send(SetProperties{race});
        // A race is published whole: a part of one is refused, and makes nobody its creator.
        member.Send(SetProperties{{{"raceBaseNumber", 2}, {"raceStartTime", 40.0f}}});
        Settle(creator, {&master, &member});
        Settle(member, {&master, &creator});
        EXPECT_THAT(member.Refusals(), ElementsAre("a race is published whole"));
        EXPECT_EQ(master.CurrentRoom().properties.Get<int>("raceBaseNumber"), 1);
        // Drops the refusal that was just checked, which would otherwise be counted among the
        // refused calls below.
        member.events.clear();

        // A multiset, so that a call delivered twice shows as a difference.
        std::multiset<std::pair<std::string, int>> allowed;
        for (const rights::CallRule& rule : rights::CallRules()) {
            for (Sailor* sender : {&master, &creator, &member}) sender->Send(Call{sceneView, std::string(rule.call)});
            switch (friends ? rule.inFriendsRoom : rule.inPublicRoom) {
                case rights::Sender::Nobody: break;
                case rights::Sender::Anyone:
                    // Includes 3, the member's own number, since these calls also come back to
                    // their sender.
                    for (const int number : {1, 2, 3}) allowed.emplace(rule.call, number);
                    break;
                case rights::Sender::MasterClient: allowed.emplace(rule.call, 1); break;
                case rights::Sender::RaceCreator: allowed.emplace(rule.call, 2); break;
            }
        }
        // The calls of all three must have arrived before the comparison. The member's own Settle
        // follows, with the master client.
        for (Sailor* sender : {&master, &creator}) Settle(*sender, {&member});
        Settle(member, {&master});
        std::multiset<std::pair<std::string, int>> heard;
        for (const Call& call : member.Heard<Call>()) heard.emplace(call.name, call.sender);
        EXPECT_EQ(heard, allowed);
        // Each call sent is either delivered or refused with a message to its sender. With 10
        // rules, 30 calls are made, and if 12 of them are allowed there must be 18 refusals.
        const std::size_t refused = 3 * rights::CallRules().size() - allowed.size();
        EXPECT_EQ(master.Refusals().size() + creator.Refusals().size() + member.Refusals().size(), refused);

        // A race is set up once, and the next race once more. A public race is sailed first (see below).
        creator.events.clear();
        // The loop above has made this call once for the current race already, so this one is the
        // second.
        creator.Send(Call{sceneView, "NewJoinedRaceSetup"});
        Settle(creator);
        EXPECT_THAT(creator.Refusals(), ElementsAre("that call has been made for this race"));
        if (!friends) {
            creator.Send(SetProperties{SoundRace(creator, 2)});
            Settle(creator);
            EXPECT_EQ(creator.Refusals().back(), "a race that is being sailed is sailed to its end");
            for (Sailor* sailor : {&master, &creator, &member}) sailor->Leave();
            // What follows needs a new race at will, which a public room does not allow while one
            // is being sailed.
            continue;
        }
        creator.Send(SetProperties{SoundRace(creator, 2)});
        creator.Send(Call{sceneView, "NewJoinedRaceSetup"});
        Settle(creator);
        // Still the one refusal from before: the second race made the call available again.
        EXPECT_EQ(creator.Refusals().size(), 1U);

        // Once the race's creator has gone, the master client stands in for it.
        master.events.clear();
        creator.Send(SetProperties{SoundRace(creator, 3)});
        creator.Leave();
        // The host must have taken the creator out before the master client calls, or the call
        // would still be judged as another player's.
        Until([&] { return !master.Heard<PlayerLeft>().empty(); });
        master.Send(Call{sceneView, "NewJoinedRaceSetup"});
        Settle(master, {&member});
        EXPECT_THAT(master.Refusals(), IsEmpty());
        for (Sailor* sailor : {&master, &member}) sailor->Leave();
    }
}

// Neither Ann, the master client, nor Bob may freeze a public room, and scenes 7 and -1 are
// refused even to Ann. Bob must notice none of it. Scene 3 is then accepted, and a later joiner
// finds it loaded.
TEST_P(Rooms, NobodyFreezesAPublicRoomAndItsMasterLoadsOnlyTheSailingScene) {
    Sailor& ann = Enter("Ann");
    Sailor& bob = Enter("Bob");
    for (Sailor* sailor : {&ann, &bob}) sailor->Send(Call{sceneView, "FreezeRoom", Target::All, {true}});
    ann.LoadScene(7);
    ann.LoadScene(-1);
    Settle(ann, {&bob});
    Settle(bob, {&ann});
    EXPECT_THAT(ann.Refusals(),
                ElementsAre("that call is only for a friends room", "a room loads only the sailing scene",
                            "a room loads only the sailing scene"));
    EXPECT_THAT(bob.Refusals(), ElementsAre("that call is only for a friends room"));
    EXPECT_THAT(bob.Heard<Call>(), IsEmpty());
    EXPECT_THAT(bob.Heard<LoadScene>(), IsEmpty());

    ann.LoadScene(3);
    Settle(ann, {&bob});
    EXPECT_EQ(bob.Heard<LoadScene>().at(0).buildIndex, 3);
    EXPECT_EQ(Enter("Cat").CurrentRoom().scene, 3);
}

TEST_P(Rooms, BadInputIsRefusedWithAReasonAndDisturbsNobody) {
    Sailor& ann = Enter("Ann");
    Sailor& bob = Enter("Bob");

    // Encodes without a client, so values that the host must reject can be put on the wire.
    const auto call = [](Value argument) { return Encode(Call{sceneView, "Bad", Target::All, {std::move(argument)}}); };
    // A negative change works too: the conversion to an unsigned size wraps round, and so does the
    // sum, back to the smaller size. Four bytes less cut into "text", and one byte more is left
    // over after the last argument.
    const auto resized = [](wire::Bytes bytes, int change) {
        bytes.resize(bytes.size() + change);
        return bytes;
    };
    Table deep;
    for (int i = 0; i < 100; ++i) deep = Table{{"in", deep}};
    Table many;
    // One more than a player may hold. The message is refused as a whole, so not even its first
    // property, "0", reaches the room.
    for (std::size_t i = 0; i <= limits::propertiesPerPlayer; ++i) many[std::to_string(i)] = 1;

    // Each message goes out as raw bytes, and its reason must come back in the same order. None of
    // them ends the connection, as the spawns and the Settle that Bob sends afterwards show.
    const std::vector<std::pair<wire::Bytes, std::string>> cases{
        {{0x7E}, "unknown kind of message"},
        {wire::Bytes(11, 0xFF), "number is too long"},
        {resized(call("text"), -4), "message is cut short"},
        {resized(call(1), 1), "message is too long"},
        {call(std::numeric_limits<float>::quiet_NaN()), "number is not finite"},
        {call(engine::Vec3(0, std::numeric_limits<float>::infinity(), 0)), "number is not finite"},
        {call("\xFF"), "text is not UTF-8"},
        {call(deep), "tables are nested too deeply"},
        {call(std::string(maxRequestBytes, 'x')), "the message is too large"},
        {Encode(SetProperties{many}), "the player holds too many properties"},
        {Encode(Hello{}), "already connected"},
    };
    std::vector<std::string> reasons;
    for (const auto& [bytes, reason] : cases) {
        bob.link->Send(bytes, Delivery::Reliable);
        reasons.push_back(reason);
    }
    // Runs one past the limit, so the last spawn is refused and Ann hears of exactly as many boats
    // as the limit.
    for (int serial = 0; serial <= static_cast<int>(limits::objectsPerPlayer); ++serial)
        bob.Send(Spawn{{2, serial}, "Boat"});
    reasons.emplace_back("the player holds too many objects");

    Settle(bob, {&ann});
    EXPECT_EQ(bob.Refusals(), reasons);
    EXPECT_THAT(ann.Heard<Call>(), IsEmpty());
    EXPECT_EQ(ann.Heard<Spawn>().size(), limits::objectsPerPlayer);
    EXPECT_FALSE(ann.CurrentRoom().properties.Has("0"));
}

// For tests of limits and time-outs that would be slow in real time. There is no server, so names
// need no registry here.
struct InProcessRooms : RoomBed {
    InProcessRooms() : RoomBed(Bed::InProcess) {}
};

// The host cannot read the request, so it answers with a general refusal and not with JoinFailed.
// The client goes on waiting for its answer until it gives up and disconnects. Join is called
// directly because Ask would wait for a reply that does not come.
TEST_F(InProcessRooms, ARequestThatIsNeverAnsweredEndsTheConnection) {
    Sailor& ann = Connect();
    ann.Join({.nickName = "\xFF"});
    Until([&] { return ann.IsIdle(); });
    EXPECT_THAT(ann.Refusals(), ElementsAre("text is not UTF-8"));
}

// Each visitor leaves behind nearly as much as one player may hold, and it stays in the room after
// the visitor has gone. Four such loads fit and the fifth is refused by the limit of the room,
// while the property of the fourth, "3", is kept.
TEST_F(InProcessRooms, PlayersWhoComeAndGoCannotOverfillARoomsProperties) {
    Sailor& ann = Enter("Ann");
    const std::string filler(limits::propertyBytesPerPlayer - 100, 'x');
    std::vector<std::string> refusals;
    for (int visit = 0; visit < 5; ++visit) {
        Sailor& visitor = Enter("Bob");
        visitor.Send(SetProperties{{{std::to_string(visit), filler}}});
        Settle(visitor, {&ann});
        // Overwritten at each visit, so what is checked at the end is the last visitor's list.
        refusals = visitor.Refusals();
        visitor.Disconnect();
    }
    EXPECT_THAT(refusals, ElementsAre("the room holds too many properties"));
    EXPECT_TRUE(ann.CurrentRoom().properties.Has("3"));
}

struct PublicRaces : RoomBed {
    PublicRaces() : RoomBed(Bed::InProcess) {}

    /// Why the host refused that race, or empty when it took it.
    std::string Publish(Sailor& publisher, const Table& race) {
        // Clears first, so that the first refusal afterwards belongs to this race. Settle then
        // brings in the host's verdict, which is silence when the race is taken.
        publisher.events.clear();
        publisher.Send(SetProperties{race});
        Settle(publisher);
        return publisher.Refusals().empty() ? "" : publisher.Refusals().front();
    }
};

// A race takes minutes, so this runs in virtual time only.
TEST_F(PublicRaces, AreSailedToTheirTimeOutBeforeAnotherReplacesThem) {
    // `race` is raised once for each race that is to be published and keeps its value while a
    // refused one is tried again, so the number in the room at the end is known: 3 alone, then 4,
    // 5 and 6.
    constexpr const char* sailed = "a race that is being sailed is sailed to its end";
    Sailor& ann = Enter("Ann");
    int race = 0;
    for (int alone = 0; alone < 3; ++alone) EXPECT_EQ(Publish(ann, SoundRace(ann, ++race)), "") << "alone, at will";

    Sailor& bob = Enter("Bob");
    // Read from the race that the room holds now, the third, whose time-out is counted from this
    // start.
    const double gun = bob.CurrentRoom().properties.Float("raceStartTime");
    EXPECT_EQ(Publish(bob, SoundRace(bob, ++race)), sailed);
    EXPECT_EQ(Publish(ann, SoundRace(ann, race)), sailed) << "not even by the master client, before its time-out";

    // The master client's clock times a race out 330 s after its gun when nobody finishes, and anybody's clock has by
    // 360 s: give or take the clocks' difference.
    Pass(gun + race::noStartersTimeout - race::clockSlack - 0.5 - ann.Time());
    // Half a second too early even for the master client. One second later it is half a second
    // past the limit, when Ann may replace the race but Bob, who is not the master client, still
    // may not.
    EXPECT_EQ(Publish(ann, SoundRace(ann, race)), sailed);
    Pass(1);
    EXPECT_EQ(Publish(bob, SoundRace(bob, race)), sailed);
    EXPECT_EQ(Publish(ann, SoundRace(ann, race)), "");

    // A finish cuts the race short, for the master client.
    Pass(100);
    // From here the shorter time-out after a first finish counts, not the one for a race that
    // nobody finishes.
    bob.Send(Call{sceneView, std::string(rights::finishReportCall), Target::All, {"Bob", 70.0f}});
    Pass(race::firstFinishTimeout - race::clockSlack - 1);
    // One second before the limit. The 1.5 s that follow lead half a second past it.
    EXPECT_EQ(Publish(ann, SoundRace(ann, ++race)), sailed);
    Pass(1.5);
    EXPECT_EQ(Publish(bob, SoundRace(bob, race)), sailed);
    EXPECT_EQ(Publish(ann, SoundRace(ann, race)), "");

    // Anybody may once every clock has timed it out, such as when the master client has gone quiet.
    const double thirdGun = ann.Time() + race::secondsBeforeStart;
    // The slack is added here, where it was taken off for the master client: Bob may act only once
    // the slowest clock has timed the race out as well. This stops one second short of that.
    Pass(thirdGun + race::maxRaceTime + race::clockSlack - 1 - bob.Time());
    EXPECT_EQ(Publish(bob, SoundRace(bob, ++race)), sailed);
    Pass(1.5);
    EXPECT_EQ(Publish(bob, SoundRace(bob, race)), "");
    EXPECT_EQ(ann.CurrentRoom().properties.Get<int>("raceBaseNumber"), race);

    // In a friends room, a coach may set a new race whenever it likes.
    Sailor& cat = Connect();
    Ask(cat, {JoinMode::JoinOrCreate, "CLUB", {.visible = false}, "Cat"});
    Sailor& dan = Connect();
    Ask(dan, {JoinMode::JoinOrCreate, "CLUB", {.visible = false}, "Dan"});
    // Cat is the master client and Dan is not, and Dan also replaces a race of his own straight
    // away.
    for (Sailor* coach : {&cat, &dan, &dan}) EXPECT_EQ(Publish(*coach, SoundRace(*coach, ++race)), "");
}

// A race that no game takes reaches no game, whoever publishes it: each is refused with the reason.
TEST_P(Rooms, ARaceIsTakenOnlyWithinWhatTheRaceOptionsPublish) {
    Sailor& ann = Enter("Ann");
    Sailor& bob = Enter("Bob");
    // Makes a race that is sound but for one entry, which is changed or, if the key is not there,
    // added. A refusal can then come only from that entry.
    const auto spoiled = [&](const char* key, Value value) {
        Table race = SoundRace(ann, 9);
        race[key] = std::move(value);
        return race;
    };
    // Values beyond their limits, values of the wrong type and a key that does not belong. The
    // type counts as well as the value: `islandTRLong` is refused as the number 1 here and taken
    // as `true` at the end.
    for (const Table& race : {spoiled("tide", 1e6f), spoiled("tide", 3.01f), spoiled("windSpeed", 30.0f),
                              spoiled("flickSpeedMax", 1e7f), spoiled("courseSize", 0.0f), spoiled("windType", 2),
                              spoiled("windSize", "big"), spoiled("islandTRLong", 1), spoiled("bonus", 0.5f)}) {
        ann.Send(SetProperties{race});
    }
    // A start in the past, too soon, or too late.
    for (const double ahead : {-1.0, 10.0, 15.0, 45.0, 1e9}) {
        ann.Send(SetProperties{spoiled("raceStartTime", static_cast<float>(ann.Time() + ahead))});
    }
    Settle(ann, {&bob});
    std::vector<std::string> reasons(9, "a race holds only what the race options publish");
    // Keeps the nine reasons and appends five of the second kind, one for each start time tried.
    reasons.resize(reasons.size() + 5, "a race starts a count-down from now");
    EXPECT_EQ(ann.Refusals(), reasons);
    EXPECT_FALSE(bob.CurrentRoom().properties.Has("raceBaseNumber"));
    // Bob hears one message, from Settle, so none of the 14 bad races was passed on.
    EXPECT_THAT(bob.Heard<SetProperties>(), testing::SizeIs(1)) << "only the marker";

    // As the race options publish it, long island and all; an older game publishes none.
    ann.Send(SetProperties{spoiled("islandTRLong", true)});
    Settle(ann, {&bob});
    EXPECT_EQ(bob.CurrentRoom().properties.Get<int>("raceBaseNumber"), 9);
}

// For what only a separate process can show. It starts without extra arguments, so the server's
// own limits apply.
struct ServerRooms : RoomBed {
    ServerRooms() : RoomBed(Bed::Server) {}
};

// Bob sends 50 calls at each step until the server throws him out. Ann can still settle
// afterwards, and the room has let go of Bob.
TEST_F(ServerRooms, AFloodEndsOnlyItsSendersConnection) {
    Sailor& ann = Enter("Ann");
    Sailor& bob = Enter("Bob");
    Until([&] {
        for (int i = 0; i < 50; ++i) bob.Send(Call{sceneView, "Spam", Target::Others});
        return bob.IsIdle();
    });
    EXPECT_EQ(bob.Heard<Disconnected>().at(0).cause, DisconnectCause::Refused);
    Settle(ann);
    EXPECT_EQ(ann.CurrentRoom().players.size(), 1U);
}

// Tries names, installs and proofs in combinations over one connection. A refused join leaves that
// connection usable, so the attempts can follow each other.
TEST_F(ServerRooms, OnlyTheInstallThatHoldsANameJoinsUnderIt) {
    Sailor& ann = Enter("Ann");
    const Identity mallory{Identity::RandomSecret(), Identity::RandomSecret()};
    const Identity stranger{Identity::RandomSecret(), Identity::RandomSecret()};
    const Identity barred{Identity::RandomSecret(), Identity::RandomSecret()};
    Register(mallory, "Mallory");
    Register(barred, "Barred");
    // A ban on any of the install's players keeps every one of them out.
    const Path record{"UsersFl", "2_" + barred.installId};
    const services::Status written =
        HttpStore(server->Address(), barred)
            .Write({WriteMode::Create, record, {{"usr_Display", "Barred"}, {"usr_Status", "barred"}}});
    ASSERT_TRUE(written.Ok()) << written.reason;

    // Not proved by the bed, so Ask neither registers a name nor fills one in, and the install and
    // proof of each attempt go out as written.
    Sailor& crafted = Connect({"app", "12", "us"}, {.proved = false});
    // Has to be read before the first Ask, which clears the events.
    const std::string challenge = crafted.Heard<Welcome>().at(0).challenge;
    Sailor& other = Connect();
    const std::string othersChallenge = other.Heard<Welcome>().at(0).challenge;
    // If both connections had the same challenge, the attempt with a proof made for the other one
    // would show nothing.
    ASSERT_NE(challenge, othersChallenge);

    struct Attempt {
        std::string nickName;
        const Identity& as;
        std::string proof;
        std::string refusal;
    };
    // The one that succeeds stands last, because it takes the sailor into the room. The same
    // challenge serves for all attempts on this connection.
    const Attempt attempts[] = {
        {"Ann", mallory, mallory.Proof(challenge), "the name registry does not give that name to this install"},
        {"ann", mallory, mallory.Proof(challenge), "the name registry does not give that name to this install"},
        {"Nobody", mallory, mallory.Proof(challenge), "the name registry does not give that name to this install"},
        {"Ann", install, mallory.Proof(challenge), "the proof of the install is wrong"},
        {"Ann", install, install.Proof(othersChallenge), "the proof of the install is wrong"},
        {"Ann", install, "", "a room on this server needs the install to be proved: sign in first"},
        {"Ann", stranger, stranger.Proof(challenge), "this server does not know the install: sign in first"},
        {"Barred", barred, barred.Proof(challenge), "a player of this install is barred from rooms"},
        {"Mallory", mallory, mallory.Proof(challenge), ""},
    };
    for (const Attempt& attempt : attempts) {
        const Join join{JoinMode::JoinOrCreate, "HARBOUR", {}, attempt.nickName, attempt.as.installId, attempt.proof};
        EXPECT_EQ(Ask(crafted, join), attempt.refusal) << attempt.nickName;
    }
    Settle(ann, {&crafted});
    // Mallory is number 2, so the eight refused attempts used up no player numbers.
    EXPECT_THAT(ann.CurrentRoom().players, ElementsAre(Player{1, "Ann"}, Player{2, "Mallory"}));
    EXPECT_EQ(Ask(other, {JoinMode::JoinOrCreate, "HARBOUR", {}, "ANN"}), "") << "a holder may change letter case";
}

// Opens ten connections more than the limit. They are bare links and not sailors, so Step does not
// service them and the condition below polls them itself.
TEST_F(ServerRooms, OneAddressCannotTakeEveryConnection) {
    constexpr std::size_t limit = 64;
    std::vector<std::unique_ptr<Link>> flood;
    std::vector<std::vector<wire::Bytes>> heard(limit + 10);
    std::vector<bool> open(heard.size(), true);
    for (std::size_t i = 0; i < heard.size(); ++i) {
        flood.push_back(ConnectToServer(server->Address()));
        flood.back()->Send(Encode(Hello{.settings = {"app", "12", "us"}}), Delivery::Reliable);
    }
    Until([&] {
        bool answered = true;
        for (std::size_t i = 0; i < flood.size(); ++i) {
            // Once a link has closed it is not polled again. What it delivered before stays in
            // `heard`.
            open[i] = open[i] && flood[i]->Poll(heard[i]);
            // Done when each link has either heard something or been closed.
            answered = answered && (!heard[i].empty() || !open[i]);
        }
        return answered;
    });
    std::size_t welcomed = 0;
    std::set<std::string> told;
    for (const std::vector<wire::Bytes>& messages : heard) {
        for (const wire::Bytes& bytes : messages) {
            std::string error;
            const Message message = Decode(bytes, error).value();
            // Adds 1 for a Welcome and 0 for anything else.
            welcomed += std::holds_alternative<Welcome>(message);
            if (const auto* refused = std::get_if<Refused>(&message)) told.insert(refused->reason);
        }
    }
    EXPECT_EQ(welcomed, limit);
    // A set, so the same reason given to several connections appears once.
    EXPECT_THAT(told, ElementsAre("too many connections from one address: the limit is 64"));

    // Goes straight to the server from a second address, whose count is separate, while the first
    // address is still full.
    Sailor& ann = Connect({"app", "12", "us"}, {.from = "127.0.0.2"});
    EXPECT_EQ(Ask(ann, {JoinMode::JoinOrCreate, "HARBOUR", {}, "Ann"}), "");
    // Destroying the links closes them, which must free their places for Bob.
    flood.clear();
    EXPECT_EQ(Ask(Connect(), {JoinMode::JoinOrCreate, "HARBOUR", {}, "Bob"}), "") << "the slots come back";
    Settle(ann);
    EXPECT_EQ(ann.CurrentRoom().players.size(), 2U);
}

// Covers both ways of staying outside: Bob has left a room and Cat never entered one. Ann, who is
// in a room, must not be touched.
TEST_F(ServerRooms, AConnectionThatStaysOutOfEveryRoomIsEndedAfterAFewSeconds) {
    Sailor& ann = Enter("Ann");
    Sailor& bob = Enter("Bob");
    Sailor& cat = Connect();
    bob.Leave();
    const double since = Now();
    Until([&] { return bob.IsIdle() && cat.IsIdle(); });
    // One second below the server's 10, as the two clocks do not start at the same moment.
    EXPECT_GT(Now() - since, 9);
    for (const Sailor* idle : {&bob, &cat}) {
        EXPECT_EQ(idle->Heard<Disconnected>().at(0).cause, DisconnectCause::Idle);
        EXPECT_THAT(idle->Refusals(), ElementsAre("the connection joined no room within 10 seconds"));
    }
    Settle(ann);
    EXPECT_THAT(ann.CurrentRoom().players, ElementsAre(Player{1, "Ann"}));
}

TEST_F(ServerRooms, BothEndsNoticeWhenTheOtherVanishes) {
    Sailor& ann = Enter("Ann");
    Sailor& bob = Enter("Bob");
    Sailor& neverHeard = StartConnecting();
    // StartConnecting has not waited for an answer, so this line goes dead before the sailor is
    // connected. Ann's goes dead while she is in a room, hence the two different causes below.
    neverHeard.relay->Cut();
    ann.relay->Cut();

    Until([&] { return ann.IsIdle() && neverHeard.IsIdle() && !bob.Heard<PlayerLeft>().empty(); });
    // Ann was the master client, so the role has to pass to Bob when the server gives her up.
    EXPECT_TRUE(bob.IsMaster());
    EXPECT_EQ(ann.Heard<Left>().size(), 1U);
    EXPECT_EQ(ann.Heard<Disconnected>().at(0).cause, DisconnectCause::ConnectionLost);
    EXPECT_EQ(neverHeard.Heard<Disconnected>().at(0).cause, DisconnectCause::Unreachable);
}

// Speaks the protocol by hand over a link that keeps itself alive for three seconds without being
// polled. The player must enter the room, and must leave it again when those seconds are over, so
// a client that hangs for good does not stay.
TEST_F(ServerRooms, APlayerWhoseFramesStallIsKeptInTheRoomForAWhile) {
    Sailor& ann = Enter("Ann");
    constexpr double keepAliveSeconds = 3;
    const std::unique_ptr<Link> stalled = KeptAlive(ConnectToServer(server->Address()), keepAliveSeconds);
    stalled->Send(Encode(Hello{.settings = {"app", "12", "us"}}), Delivery::Reliable);
    std::vector<wire::Bytes> backlog;
    Until([&] { return stalled->Poll(backlog) && !backlog.empty(); });
    std::string error;
    const auto welcome = std::get<Welcome>(Decode(backlog.at(0), error).value());
    // The join below does not go through Ask, so the name has to be registered here.
    Register(install, "Stalled");
    stalled->Send(
        Encode(Join{
            JoinMode::JoinOrCreate, "HARBOUR", {}, "Stalled", install.installId, install.Proof(welcome.challenge)}),
        Delivery::Reliable);

    // Nobody polls the link from here on, so all this is the work of its own thread.
    Until([&] { return !ann.Heard<PlayerEntered>().empty(); });
    Until([&] { return !ann.Heard<PlayerLeft>().empty(); });
    // Drops the Welcome, so that the count below covers only what came after the join was sent.
    backlog.clear();
    stalled->Poll(backlog);
    EXPECT_EQ(backlog.size(), 1U) << "the room";
}

// A stop by signal must end in exit code 0, and the player left behind must learn that the
// connection is gone.
TEST_F(ServerRooms, AServerThatIsStoppedSaysSoAndExitsCleanly) {
    Sailor& ann = Enter("Ann");
    server->Signal(SIGTERM);
    EXPECT_EQ(server->Wait(), 0);
    Until([&] { return ann.IsIdle(); });
    EXPECT_EQ(ann.Heard<Disconnected>().at(0).cause, DisconnectCause::ConnectionLost);
}

}  // namespace

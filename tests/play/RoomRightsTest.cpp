// Strangers who break the rooms' rules with a crafted client, against a real server, beside a real game that keeps
// them and must still work.

#include "content/boats/BoatTemplate.h"
#include "engine/ui/RichText.h"
#include "game/boat/BoatManager.h"
#include "game/camera/CameraControl.h"
#include "game/hub/GameManager.h"
#include "harness/Process.h"
#include "harness/ServerProcess.h"
#include "online/chat/ChatLine.h"
#include "online/race/RaceControl.h"
#include "online/race/RaceProgress.h"
#include "online/race/RaceReport.h"
#include "online/streams/SailedTrack.h"
#include "sailing/boat/MyBoatCalcs.h"
#include "sailing/environment/EnviromentWindEtc.h"
#include "sailing/environment/MarkMaster.h"
#include "sailing/wind/Tide.h"
#include "services/Names.h"
#include "services/documents/HttpStore.h"
#include "services/rooms/Network.h"
#include "services/rooms/NetworkSession.h"
#include "support/play/GameTest.h"

#include <atomic>
#include <chrono>
#include <deque>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

namespace {

using namespace Kestrane::sail;
using services::Network;
namespace protocol = services::protocol;
using testing::HasSubstr;
using testing::Not;

/// Another real game, in a process of its own, that comes to the first public room and races there. It runs only while
/// it has lines to follow, so a thread of its own gives it one after another and keeps what it shows.
class DrivenRacer {
public:
    DrivenRacer(const std::string& server, const std::string& name)
        : process_({harness::ProgramPath("orvela-drive"), "--server", server, "--data-dir", folder_.Path(), "--size",
                    "844x390"}) {
        script_ = {"tap ButAccept", "type InName1 " + name, "tap NewNameSave", "tap ButPlay",
                   "tap ButPlay",   "tap ButGoMenu",        "tap ButGoRacing"};
        runner_ = std::thread([this] { Run(); });
    }
    ~DrivenRacer() {
        stop_ = true;
        runner_.join();
    }

    nlohmann::json State() const {
        const std::lock_guard lock(mutex_);
        return state_;
    }
    bool Racing() const {
        const nlohmann::json state = State();
        return state.value("mode", 0) == 1 && state.value("raceClock", -999.0f) > -100;
    }
    bool Shows(std::string_view text) const { return State()["texts"].dump().find(text) != std::string::npos; }

private:
    void Run() {
        while (!stop_) {
            if (!script_.empty()) {
                process_.WriteLine(script_.front());
                script_.pop_front();
            }
            process_.WriteLine("wait 0.1");
            process_.WriteLine("state");
            const std::string line = process_.ReadLine();
            if (line.empty()) return;
            const std::lock_guard lock(mutex_);
            state_ = nlohmann::json::parse(line);
        }
    }

    support::TempFolder folder_;
    harness::Process process_;
    std::deque<std::string> script_;
    std::atomic<bool> stop_ = false;
    mutable std::mutex mutex_;
    nlohmann::json state_ = nlohmann::json::object();
    std::thread runner_;
};

class RoomRightsTest : public support::GameTest {
protected:
    RoomRightsTest() { options.server = server.Address().Url(); }

    void TearDown() override {
        stranger.reset();
        GameTest::TearDown();
    }

    static GameManager& Hub() { return *GameManager::Instance; }
    static EnviromentWindEtc& Environment() { return Hub().Partner<EnviromentWindEtc>(); }
    static std::string Feed() { return ui::PlainText(Hub().strleft); }
    static std::string ChatDisplay() { return ui::PlainText(Hub().strChat); }
    static MyBoatCalcs& Boat() { return *Hub().MyBoat(); }
    static Vec2 BoatPlace() {
        const Vec3 position = Boat().Object().Position();
        return {position.x, position.z};
    }
    static bool Racing(int race) {
        return Environment().raceBaseNumber == race && Hub().Partner<RaceControl>().raceClock != RaceControl::noRace;
    }

    /// The game races in a public room, and the stranger comes into it.
    void StrangerJoinsARace() {
        StartOnWater();
        game->Tap("ButGoMenu");
        game->Tap("ButGoRacing");
        // The course's fly-over ends at the start.
        ASSERT_TRUE(Until([] { return Racing(1) && !Hub().Partner<CameraControl>().watchPath; }, 15));
        ConnectStranger();
        const services::Room& room = Network::CurrentRoom();
        StrangerJoins({protocol::JoinMode::JoinOrCreate, room.name, room.options, "Mallory"});
    }

    /// A race that the race options could make.
    static NextRace SoundRace(NextRace race = {._raceBaseNumber = 1}) {
        race._gustTimeToNextMin = 20, race._gustTimeToNextMax = 30, race._gustSizeDepthDivMax = 3;
        return race;
    }

    /// The stranger makes a public room and publishes its first race there alone, as anyone may, and the game comes
    /// to race in it.
    void GameJoinsAStrangersRace(const NextRace& first = SoundRace()) {
        StartOnWater();
        game->Press("LeaveMyRoom");
        ASSERT_TRUE(game->WaitUntil([] { return Scenes::ActiveIndex() == SceneIndex::welcome; }));
        ConnectStranger();
        StrangerJoins({protocol::JoinMode::Create, "", {.visible = true, .maxPlayers = 20}, "Mallory"});
        stranger->Send(protocol::SetProperties{MakeRoomTable(first, stranger->Time(), false)});
        StrangerCalls("NewJoinedRaceSetup", {});
        stranger->LoadScene(SceneIndex::sailing);
        GoToWater();
        ASSERT_EQ(Network::CurrentRoom().masterNumber, stranger->LocalNumber());
        game->Tap("ButGoMenu");
        game->Tap("ButGoRacing");
        ASSERT_TRUE(Until([] { return Racing(1) && !Hub().Partner<CameraControl>().watchPath; }, 15));
    }

    /// A player of the game's application, version and region, who speaks the bare protocol. It has an install of its
    /// own, which holds the name "Mallory", so that the server lets it into rooms.
    void ConnectStranger() {
        services::HttpStore documents(server.Address(), strangersInstall);
        const services::Path entry{"UserNames", services::UpperCaseName("Mallory")};
        const services::Status registered =
            documents.Write({services::WriteMode::Create, entry, {{"usr_Display", "Mallory"}}});
        ASSERT_TRUE(registered.Ok()) << registered.reason;
        stranger = services::NetworkSession::Current().ConnectGuest();
        stranger->ProveAs(strangersInstall);
        ASSERT_TRUE(Until([&] { return stranger->IsConnected(); }));
    }

    void StrangerJoins(const protocol::Join& request) {
        stranger->Join(request);
        ASSERT_TRUE(Until([&] { return stranger->InRoom(); }));
    }

    void StrangerCalls(std::string name, std::vector<services::Value> arguments) {
        stranger->Send(protocol::Call{.view = {0, 1}, .name = std::move(name), .arguments = std::move(arguments)});
    }

    /// Runs the game, and lets the stranger hear, until `holds` or the time is up.
    bool Until(const std::function<bool()>& holds, float seconds = 10) {
        return game->WaitUntil(
            [&] {
                Hear();
                return holds();
            },
            seconds);
    }

    void Pass(float seconds) {
        EXPECT_FALSE(Until([] { return false; }, seconds));
    }

    /// What the race options would publish as race `number`: the race in force under a new number and gun.
    void StrangerPublishesRace(int number) {
        services::Table race = Network::RoomProperties();
        race["raceBaseNumber"] = race["myEnviroNumber"] = number;
        race["myEnviroStr"] = NumberText(number);
        race["raceStartTime"] = static_cast<float>(Network::Time()) + 30;
        stranger->Send(protocol::SetProperties{race});
    }

    services::ViewId StrangersBoat() const { return {stranger->LocalNumber(), boatSerial}; }

    void StrangerGathersBoatsAt(Vec2 place) {
        const services::Table rack{
            {"locCX", place.x}, {"locCZ", place.y}, {"rotCY", 90.0f}, {"toWind", 0}, {"toWindAngle", 0.0f}};
        stranger->Send(protocol::Call{
            .view = {0, 1}, .name = "RPCRelocateOthers", .target = services::Target::Others, .arguments = {rack}});
    }

    /// Brings the stranger's boat, and waits until the game shows it.
    void StrangerSpawnsBoatAt(Vec2 place) {
        stranger->Send(protocol::Spawn{StrangersBoat(), content::boatTemplateName, {place.x, 0, place.y}});
        ASSERT_TRUE(Until([] {
            bool shown = false;
            ForEachComponent<BoatManager>([&](const BoatManager& boat) { shown |= !boat.isMyBoat; });
            return shown;
        }));
    }

    /// A boat of the stranger's that sails on a straight line, or stands still.
    struct Route {
        services::ViewId boat;
        Vec2 from;
        Vec2 velocity{0};  ///< World units a second.
    };

    /// Where the boat is at that many seconds along its route.
    static Vec2 Along(const Route& route, float seconds) { return route.from + route.velocity * seconds; }

    void StrangerStreams(services::ViewId boat, Vec2 place, Vec2 velocity = Vec2{0}) {
        constexpr std::uint8_t frequentStream = 2;
        const float speed = glm::length(velocity);
        const Vec2 direction = speed > 0 ? velocity / speed : Vec2{0};
        stranger->Send(protocol::Streams{{{boat,
                                           frequentStream,
                                           stranger->TimeMillis(),
                                           {Vec3(place.x, 0, place.y), Vec3(direction.x, 0, direction.y), speed,
                                            engine::noRotation, engine::noRotation}}}});
    }

    /// Streams the stranger's boats along their routes ten times a second for that long. Boats that are brought
    /// first are shown where their routes start.
    void StrangerSails(const std::vector<Route>& routes, float seconds, bool bringBoats = false) {
        for (const Route& route : bringBoats ? routes : std::vector<Route>{}) {
            stranger->Send(protocol::Spawn{route.boat, content::boatTemplateName, {route.from.x, 0, route.from.y}});
        }
        const auto start = std::chrono::steady_clock::now();
        float sent = -1;
        Until(
            [&] {
                const float since = std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count();
                if (since - sent < 0.1f) return false;
                sent = since;
                for (const Route& route : routes) StrangerStreams(route.boat, Along(route, since), route.velocity);
                return false;
            },
            seconds);
    }

    /// Where the game shows that boat.
    static Vec2 Shown(services::ViewId view) {
        Vec2 place{NAN};
        ForEachComponent<BoatManager>([&](const BoatManager& boat) {
            if (boat.View()->Id() == view) place = Flat(boat.Object().Position());
        });
        return place;
    }

    /// The course of the race in force, in the plane of the water.
    static Vec2 StartLine() { return Flat(Environment().goStartLine->Position()); }
    static Vec2 TopMark() { return Flat(Environment().goCourseTopMark->Position()); }
    static Vec2 Flat(Vec3 position) { return {position.x, position.z}; }

    /// Each time the racer is back at the start, it is counted and sails off again.
    void SailOffFromTheStart() {
        const Vec3 startArea = GameObject::Find("RaceSpawnPoint")->Position();
        if (glm::distance(Boat().Object().Position(), startArea) < 20) {
            ++returns;
            Boat().Object().SetPosition(startArea + Vec3{60, 0, 60});
        }
    }

    /// The set-up calls that the game has made since the stranger came: one for each race that it published.
    int GamesSetUps() const {
        return static_cast<int>(std::ranges::count_if(callsHeard, [](const protocol::Call& call) {
            return call.name == "NewJoinedRaceSetup" && call.sender == Network::LocalPlayer().number;
        }));
    }

    bool StrangerWasRefused(std::string_view reason) const {
        return std::find(refusals.begin(), refusals.end(), reason) != refusals.end();
    }

    support::TempFolder serverFolder;
    harness::ServerProcess server{serverFolder.Path()};
    const services::Identity strangersInstall{services::Identity::RandomSecret(), services::Identity::RandomSecret()};
    std::unique_ptr<services::RoomClient> stranger;
    std::vector<std::string> refusals;
    std::vector<std::string> chatHeard;
    std::vector<protocol::Call> callsHeard;
    int boatSerial = 1;
    int returns = 0;
    /// What the stranger does as soon as it hears a race's set-up.
    std::function<void()> answerSetUp;
    /// Every scene that the game has been in since the stranger came.
    std::set<int> scenes;

private:
    void Hear() {
        scenes.insert(Scenes::ActiveIndex());
        if (!stranger) return;
        stranger->Service();
        while (const auto event = stranger->Next()) {
            if (const auto* refused = std::get_if<protocol::Refused>(&*event)) refusals.push_back(refused->reason);
            const auto* call = std::get_if<protocol::Call>(&*event);
            if (call) callsHeard.push_back(*call);
            if (call && call->name == "ChatExchange") chatHeard.push_back(call->arguments.at(0).ToText());
            if (call && call->name == "NewJoinedRaceSetup" && answerSetUp) answerSetUp();
        }
    }
};

TEST_F(RoomRightsTest, AStrangerInAPublicRoomSpeaksOnlyForItselfAndFreezesNobody) {
    StartOnWater();
    const std::string victim = Hub().myBoatNickName;
    ConnectStranger();
    const services::Room& room = Network::CurrentRoom();
    StrangerJoins({protocol::JoinMode::JoinOrCreate, room.name, room.options, "Mallory"});

    StrangerCalls("ChatExchange", {FormatChatLine(victim, "you are all shit")});
    StrangerCalls("LeftTextToAll", {"SERVER: your account is suspended"});
    StrangerCalls("LeftTextToAll", {FormatChatLine(victim, "has fake wind")});
    StrangerCalls("ReportRaceProgressFinRPC", {victim, 12.5f});
    StrangerCalls("FreezeRoom", {true});
    ASSERT_TRUE(Until([&] { return StrangerWasRefused("that call is only for a friends room"); }));
    ASSERT_TRUE(Until([&] { return Feed().find("Mallory: has fake wind") != std::string::npos; }));

    EXPECT_THAT(ChatDisplay(), HasSubstr("Mallory: you are all ****"));
    EXPECT_THAT(ChatDisplay(), Not(HasSubstr(victim + ":")));
    EXPECT_THAT(Feed(), HasSubstr("Mallory: SERVER: your account is suspended"));
    EXPECT_THAT("\n" + Feed(), Not(HasSubstr("\nSERVER")));
    EXPECT_THAT(Feed(), Not(HasSubstr(victim + ": has fake wind")));
    EXPECT_EQ(Hub().Partner<RaceReport>().standings[RaceReport::finish].myPosition, 0);
    EXPECT_FALSE(Environment().frozenRoom || Environment().frozenLocal);
    EXPECT_THAT(Feed(), Not(HasSubstr("FROZEN")));

    // The game's own chat still reaches everybody, under its own name.
    game->Tap("ButStartChat");
    game->Tap("ShowButsGeneral");
    game->Tap("1");  // the second phrase: the first button of the nickname panel is "0" too
    ASSERT_TRUE(Until([&] { return ChatDisplay().find(victim + ": Bye") != std::string::npos; }));
    ASSERT_TRUE(Until([&] { return chatHeard.size() == 2; }));
    EXPECT_EQ(chatHeard.back(), FormatChatLine(victim, "Bye"));
}

// Values that no race options publish, as a stranger sent them: a tide that carried boats hundreds of metres in
// seconds, flicks that swung the wind from 1 to 30 knots every second, and a gun so far ahead that the race never
// started and never timed out.
TEST_F(RoomRightsTest, ARaceThatTheRaceOptionsCouldNotMakeReachesNoGame) {
    // A race that the options could make is the stranger's to publish, as anyone's.
    const NextRace sound = SoundRace({._raceBaseNumber = 1, ._baseTide = 1.5f, ._flickSecsMin = 3, ._flickSecsMax = 7});
    GameJoinsAStrangersRace(sound);
    EXPECT_EQ(Environment().baseTide, 1.5f);
    EXPECT_EQ(Hub().MyBoat()->flickTimerMax, 7);

    const auto& clock = Hub().Partner<RaceControl>();
    const auto& courseTide = *Environment().goTideOnCourse->GetComponentInChildren<Tide>();
    for (const auto& [key, value] : std::initializer_list<std::pair<const char*, services::Value>>{
             {"tide", 1e6f}, {"flickSpeedMax", 1e7f}, {"raceStartTime", static_cast<float>(Network::Time() + 1e9)}}) {
        SCOPED_TRACE(key);
        // Published whole, as a creator's race, with its set-up.
        NextRace next = sound;
        next._raceBaseNumber = 2;
        services::Table spoiled = MakeRoomTable(next, Network::Time(), false);
        spoiled.Set(key, value);
        stranger->Send(protocol::SetProperties{spoiled});
        StrangerCalls("NewJoinedRaceSetup", {});
        Pass(1);
        EXPECT_EQ(Environment().raceBaseNumber, 1);
        EXPECT_EQ(Environment().baseTide, 1.5f);
        EXPECT_LE(courseTide.tideSpeedRaw, 3);
        EXPECT_LE(Hub().MyBoat()->flickSpeedMax, 6);
    }
    EXPECT_EQ(std::ranges::count(refusals, "a race holds only what the race options publish"), 2);
    EXPECT_TRUE(StrangerWasRefused("a race starts a count-down from now"));
    EXPECT_THAT(log.warnings, Not(testing::Contains(HasSubstr("is missing or unusable")))) << "no game reads one";
    EXPECT_NE(clock.raceClock, clock.noRace);
}

TEST_F(RoomRightsTest, AStrangersFloodOfMarksLeavesARacerAFewThatGoWithTheirRaces) {
    const auto marks = [](std::string_view prefix) {
        std::vector<MarkMaster*> found;
        ForEachComponent<MarkMaster>([&](MarkMaster& mark) {
            if (mark.initComplete && mark.Object().Name().starts_with(prefix)) found.push_back(&mark);
        });
        return found;
    };
    StrangerJoinsARace();
    const int race = Environment().raceBaseNumber;

    // Thousands, as fast as the host passes them on: every other one for this race only, the rest for ever.
    constexpr int flood = 2000;
    int sent = 0;
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(Until(
        [&] {
            const std::chrono::duration<double> since = std::chrono::steady_clock::now() - start;
            for (const int due = std::min(flood, 800 + static_cast<int>(since.count() * 190)); sent < due; ++sent) {
                const services::Table mark{{"tLoc", Vec3(-300 + sent % 50, 0, -300)},
                                           {"tRot", Vec3{0}},
                                           {"raceBaseNumber", sent % 2 == 0 ? race : 9'999'999},
                                           {"markName", "MarkMallory" + std::to_string(sent)},
                                           {"popable", true}};
                StrangerCalls("DropMarkRPC", {mark});
            }
            return sent == flood;
        },
        30));
    StrangerCalls("LeftTextToAll", {"that was all"});
    ASSERT_TRUE(Until([&] { return Feed().find("Mallory: that was all") != std::string::npos; }));
    EXPECT_FALSE(StrangerWasRefused("too many messages"));
    EXPECT_EQ(marks("MarkMallory").size(), 10U);
    const auto forRaces = [&](const MarkMaster* mark) { return mark->raceBaseNumber <= race + 9; };
    EXPECT_TRUE(std::ranges::all_of(marks("MarkMallory"), forRaces));

    // The racer still drops a mark of its own, and pops it for everybody by running into it.
    game->Press("ButDropMarkHere");
    ASSERT_TRUE(Until([&] { return marks("Mark").size() == 11; }));
    MarkMaster* own = nullptr;
    for (MarkMaster* mark : marks("Mark")) own = mark->Object().Name().starts_with("MarkMallory") ? own : mark;
    const std::string ownName = own->Object().Name();
    own->Object().SetPosition(Hub().MyBoat()->Object().Position());
    EXPECT_TRUE(Until([&] { return marks("Mark").size() == 10; }));
    const auto popsHeard = [&] {
        return std::count_if(callsHeard.begin(), callsHeard.end(), [&](const protocol::Call& call) {
            return call.name == "DestroyDropMarkRPC" && call.arguments.at(0).ToText() == ownName;
        });
    };
    EXPECT_TRUE(Until([&] { return popsHeard() == 1; }));

    // A new race takes the stranger's marks of the last one away. The racer creates it once alone.
    stranger->Leave();
    ASSERT_TRUE(Until([] { return Network::PlayerCount() == 1; }));
    game->Press("ButCreateNewRace");
    ASSERT_TRUE(Until([&] { return Environment().raceBaseNumber == race + 1; }));
    EXPECT_TRUE(Until([&] { return marks("MarkMallory").size() == 5; }, 2));
}

// Any member once popped every racer's dropped marks by naming them. A mark goes at its dropper's word, or when this
// game shows a hull reaching it.
TEST_F(RoomRightsTest, AStrangerPopsItsOwnMarksAndThoseThatItsBoatSailsIntoOnly) {
    StrangerJoinsARace();
    const auto mark = [](const std::string& name) {
        MarkMaster* found = nullptr;
        ForEachComponent<MarkMaster>([&](MarkMaster& each) {
            if (each.initComplete && each.Object().Name() == name) found = &each;
        });
        return found;
    };
    const auto racersMarks = [] {
        std::vector<std::string> names;
        ForEachComponent<MarkMaster>([&](const MarkMaster& each) {
            if (each.initComplete && !each.Object().Name().starts_with("MarkMallory")) {
                names.push_back(each.Object().Name());
            }
        });
        return names;
    };
    const auto popped = [&](const std::string& name, float within) {
        return Until([&] { return !mark(name); }, within);
    };

    // The racer's two, put up the course on either side, and one of the stranger's own.
    game->Press("ButDropMarkHere");
    ASSERT_TRUE(Until([&] { return racersMarks().size() == 1; }));
    game->Press("ButDropMarkHere");
    ASSERT_TRUE(Until([&] { return racersMarks().size() == 2; }));
    const Vec2 up = glm::normalize(TopMark() - StartLine());
    const Vec2 across{up.y, -up.x};
    const std::string sailedInto = racersMarks()[0], jumpedOnto = racersMarks()[1];
    const Vec2 sailedIntoAt = StartLine() + up * 50.0f + across * 40.0f;
    const Vec2 jumpedOntoAt = StartLine() + up * 50.0f - across * 40.0f;
    mark(sailedInto)->Object().SetPosition({sailedIntoAt.x, 0, sailedIntoAt.y});
    mark(jumpedOnto)->Object().SetPosition({jumpedOntoAt.x, 0, jumpedOntoAt.y});
    const services::Table strangers{{"tLoc", Vec3(StartLine().x, 0, StartLine().y)},
                                    {"tRot", Vec3{0}},
                                    {"raceBaseNumber", Environment().raceBaseNumber},
                                    {"markName", "MarkMallory1"},
                                    {"popable", true}};
    StrangerCalls("DropMarkRPC", {strangers});
    ASSERT_TRUE(Until([&] { return mark("MarkMallory1") != nullptr; }));

    for (const std::string& name : {sailedInto, jumpedOnto}) StrangerCalls("DestroyDropMarkRPC", {name});
    EXPECT_FALSE(popped(sailedInto, 6)) << "named from afar";
    EXPECT_TRUE(mark(jumpedOnto));
    StrangerCalls("DestroyDropMarkRPC", {"MarkMallory1"});
    EXPECT_TRUE(popped("MarkMallory1", 2)) << "its own";

    // Its boat sails into one mark, having named it on the way; and then jumps onto the other from far off.
    constexpr float knots = 4;
    constexpr float sailing = SailedTrack::firstWatch + 3;
    const Route route{StrangersBoat(), sailedIntoAt - up * (knots * sailing), up * knots};
    StrangerSails({route}, sailing - 2, true);
    StrangerCalls("DestroyDropMarkRPC", {sailedInto});
    StrangerSails({{route.boat, Along(route, sailing - 2), route.velocity}}, 4);
    EXPECT_FALSE(mark(sailedInto)) << "sailed into";

    StrangerSails({{route.boat, {1500, -1500}}}, 1);
    StrangerSails({{route.boat, jumpedOntoAt}}, 1);
    StrangerCalls("DestroyDropMarkRPC", {jumpedOnto});
    EXPECT_FALSE(popped(jumpedOnto, 6)) << "jumped onto";
}

TEST_F(RoomRightsTest, AStrangerWhoMastersAVisibleRoomTakesNewcomersToTheSailingSceneOnly) {
    StartOnWater();
    game->Press("LeaveMyRoom");
    ASSERT_TRUE(game->WaitUntil([] { return Scenes::ActiveIndex() == SceneIndex::welcome; }));

    ConnectStranger();
    StrangerJoins({protocol::JoinMode::Create, "", {.visible = true, .maxPlayers = 20}, "Mallory"});
    ASSERT_TRUE(stranger->IsMaster());
    stranger->LoadScene(SceneIndex::fieldEditor);

    SignIn();
    game->Tap("ButPlay");
    game->Tap("ButPlay");
    ASSERT_TRUE(Until([] { return Network::InRoom(); }));
    ASSERT_EQ(Network::CurrentRoom().masterNumber, stranger->LocalNumber());
    for (const int scene : {SceneIndex::fieldEditor, SceneIndex::development, SceneIndex::review}) {
        stranger->LoadScene(scene);
    }
    Pass(1);
    EXPECT_EQ(std::count(refusals.begin(), refusals.end(), "a room loads only the sailing scene"), 4);
    EXPECT_EQ(Scenes::ActiveIndex(), SceneIndex::launcher);

    stranger->LoadScene(SceneIndex::sailing);
    EXPECT_TRUE(Until([] { return GameManager::Instance && GameManager::Instance->myBoatInitialised; }, 30));
    for (const int scene : {SceneIndex::fieldEditor, SceneIndex::development, SceneIndex::review}) {
        EXPECT_FALSE(scenes.contains(scene)) << scene;
    }
}

TEST_F(RoomRightsTest, AStrangerGathersRacersOnlyBesideItsOwnBoatAndOnlyForARaceOfItsOwn) {
    GameJoinsAStrangersRace();
    // Every place that the stranger names lies far from where the racer waits for the gun.
    const Vec2 start = BoatPlace();
    const Vec2 strangers{start.x + 40, start.y + 30};
    const auto staysAt = [&](Vec2 place) {
        Pass(1);
        return glm::distance(BoatPlace(), place) < 20;
    };
    for (const Vec2 place : {strangers, Vec2{1e6f, 1e6f}}) {
        StrangerGathersBoatsAt(place);
        EXPECT_TRUE(staysAt(start)) << "a creator without a boat gathers nobody, at " << place.x;
    }
    StrangerSpawnsBoatAt(strangers);
    StrangerGathersBoatsAt({strangers.x + 100, strangers.y});
    EXPECT_TRUE(staysAt(start)) << "nor away from its boat";
    EXPECT_THAT(Feed(), Not(HasSubstr("Coach Boat")));

    StrangerSails({{StrangersBoat(), strangers}}, SailedTrack::firstWatch + 1);
    StrangerGathersBoatsAt(strangers);
    ASSERT_TRUE(Until([] { return Feed().find("relocated off Coach Boat Bow") != std::string::npos; }));
    EXPECT_LT(glm::distance(BoatPlace(), strangers), 8) << "beside its boat, on the racer's own side";

    // The racer's own race, made alone, and the stranger back in the room: the race number alone makes nobody its
    // creator, and the game's own rack is the game's.
    stranger->Leave();
    ASSERT_TRUE(Until([] { return Network::PlayerCount() == 1; }));
    game->Tap("ButNewRaceOpt");
    game->Tap("ButCreateNewRace");
    ASSERT_TRUE(Until([] { return Racing(2); }));
    const services::Room& room = Network::CurrentRoom();
    StrangerJoins({protocol::JoinMode::JoinOrCreate, room.name, room.options, "Mallory"});
    const Vec2 startOfRace2 = BoatPlace();
    stranger->Send(protocol::SetProperties{{{"raceBaseNumber", 2}}});
    ++boatSerial;
    StrangerSpawnsBoatAt({startOfRace2.x + 150, startOfRace2.y + 100});
    StrangerGathersBoatsAt({startOfRace2.x + 150, startOfRace2.y + 100});
    EXPECT_TRUE(staysAt(startOfRace2));
    EXPECT_TRUE(StrangerWasRefused("only the race's creator sends that call"));
    game->Tap("ButCoachHat");
    game->Tap("ButCoachRack");
    EXPECT_TRUE(Until([&] {
        return std::ranges::any_of(callsHeard, [](const protocol::Call& call) {
            return call.name == "RPCRelocateOthers" && call.sender == Network::LocalPlayer().number;
        });
    }));
}

// The race's creator once streamed its boat at (1500, -1500), 2.1 km from the course, and gathered the racers there
// with no way back before the next race. A creator gathers them on the race's own water only, beside a boat that this
// game has seen sail there.
TEST_F(RoomRightsTest, ACreatorGathersRacersOnlyOnTheRacesWaterBesideABoatSeenSailingThere) {
    GameJoinsAStrangersRace();
    const Vec2 start = BoatPlace();
    const auto staysAtTheStart = [&](const char* why) {
        Pass(1);
        EXPECT_LT(glm::distance(BoatPlace(), start), 20) << why << ": at " << BoatPlace().x << ", " << BoatPlace().y;
        EXPECT_TRUE(Racing(1));
    };

    const Route farOff{StrangersBoat(), {1500, -1500}};
    StrangerSails({farOff}, 1, true);
    StrangerGathersBoatsAt(farOff.from);
    staysAtTheStart("far off at once");

    // Boats that sail for as long as a newcomer is watched: one far off, one up the course, and one that then jumps to
    // the top mark.
    const Vec2 up = glm::normalize(TopMark() - StartLine());
    const Vec2 across{up.y, -up.x};
    const Route sailor{{stranger->LocalNumber(), 2}, StartLine() + up * 20.0f + across * 30.0f, up * 4.0f};
    const Route jumper{{stranger->LocalNumber(), 3}, StartLine() + up * 20.0f - across * 30.0f, up * 4.0f};
    constexpr float sailing = SailedTrack::firstWatch + 1;
    StrangerSails({farOff, sailor, jumper}, sailing, true);
    StrangerGathersBoatsAt(farOff.from);
    staysAtTheStart("far off, however long it stood there");

    const Route jumped{jumper.boat, TopMark() + (up + across) * 60.0f};
    StrangerSails({jumped}, 0.5f);
    StrangerGathersBoatsAt(jumped.from);
    staysAtTheStart("beside a boat that jumped there");
    EXPECT_THAT(Feed(), Not(HasSubstr("Coach Boat")));

    // Up the course, beside the boat that sailed there.
    const Vec2 sailed = Shown(sailor.boat);
    StrangerGathersBoatsAt(sailed);
    ASSERT_TRUE(Until([] { return Feed().find("relocated off Coach Boat Bow") != std::string::npos; }));
    EXPECT_LT(glm::distance(BoatPlace(), sailed), 8) << "beside it, on the racer's own side";
}

// The stranger publishes the race in force, and calls for its set-up again and again.
TEST_F(RoomRightsTest, ARaceIsSetUpOnceHoweverOftenAStrangerCallsForIt) {
    GameJoinsAStrangersRace();
    SailOffFromTheStart();
    returns = 0;
    const auto sailFor = [&](float seconds) {
        Until(
            [&] {
                SailOffFromTheStart();
                return false;
            },
            seconds);
    };
    for (int call = 0; call < 20; ++call) {
        // Whatever the race's number, the race stays the one that was published.
        stranger->Send(protocol::SetProperties{{{"raceBaseNumber", 3 + call % 2}}});
        StrangerCalls("NewJoinedRaceSetup", {});
        sailFor(0.5f);
    }
    EXPECT_EQ(returns, 0);
    EXPECT_TRUE(StrangerWasRefused("that call has been made for this race"));
    EXPECT_EQ(Environment().raceBaseNumber, 1);

    // Nor does a new race replace it, while the racer sails this one.
    StrangerPublishesRace(5);
    StrangerCalls("NewJoinedRaceSetup", {});
    sailFor(3);
    EXPECT_EQ(returns, 0);
    EXPECT_TRUE(StrangerWasRefused("a race that is being sailed is sailed to its end"));
}

// Race after race, each as the race options would publish it and each with its set-up, a second apart.
TEST_F(RoomRightsTest, ARaceOnceSetUpIsSailedHoweverOftenAStrangerPublishesAnother) {
    StrangerJoinsARace();
    const auto& clock = Hub().Partner<RaceControl>();
    SailOffFromTheStart();
    returns = 0;
    float latestClock = clock.raceClock;
    int race = 1;
    for (int second = 0; second < 30; ++second) {
        StrangerPublishesRace(++race);
        StrangerCalls("NewJoinedRaceSetup", {});
        Until(
            [&] {
                SailOffFromTheStart();
                latestClock = std::max(latestClock, clock.raceClock);
                return false;
            },
            1);
    }
    EXPECT_EQ(returns, 0);
    EXPECT_GT(latestClock, 0) << "the gun goes";
    EXPECT_EQ(Environment().raceBaseNumber, 1);
    EXPECT_TRUE(StrangerWasRefused("a race that is being sailed is sailed to its end"));
}

// A race that no game takes, a third of a second apart, each with its set-up.
TEST_F(RoomRightsTest, ARaceThatNoGameTakesNeitherReachesTheGamesNorDrivesTheMaster) {
    StrangerJoinsARace();
    ASSERT_TRUE(Network::IsMasterClient());
    const auto& clock = Hub().Partner<RaceControl>();
    SailOffFromTheStart();
    returns = 0;
    int race = 1;
    const auto start = std::chrono::steady_clock::now();
    for (int sent = 0; std::chrono::steady_clock::now() - start < std::chrono::seconds(30); ++sent) {
        NextRace next{._raceBaseNumber = ++race, ._baseTide = 1e6f};
        stranger->Send(protocol::SetProperties{MakeRoomTable(next, Network::Time(), false)});
        StrangerCalls("NewJoinedRaceSetup", {});
        Until(
            [&] {
                SailOffFromTheStart();
                return false;
            },
            1.0f / 3);
    }
    EXPECT_TRUE(StrangerWasRefused("a race holds only what the race options publish"));
    EXPECT_EQ(GamesSetUps(), 0);
    EXPECT_EQ(returns, 0);
    EXPECT_EQ(Environment().raceBaseNumber, 1);
    EXPECT_LE(std::abs(Environment().baseTide), 3);
    EXPECT_GT(clock.raceClock, 0);
}

// Reports of a race that nobody sailed, as a stranger sent them: a finish in answer to every set-up, which left no
// race running; a start and a finish before the gun, which ended the race a minute later; and roundings within a second
// or two of the gun, which headed every racer's board.
TEST_F(RoomRightsTest, AFinishThatNoBoatSailedEndsNobodysRace) {
    StrangerJoinsARace();
    // A second racer, with a game of its own.
    DrivenRacer other(server.Address().Url(), "Other");
    ASSERT_TRUE(Until([&] { return other.Racing() && Network::PlayerCount() == 3; }, 40));
    const auto& clock = Hub().Partner<RaceControl>();
    const int race = Environment().raceBaseNumber;

    // A finish at once, and at every set-up that the stranger hears.
    const auto forgeFinish = [&] { StrangerCalls("ReportRaceProgressFinRPC", {"Mallory", 12.5f}); };
    answerSetUp = forgeFinish;
    forgeFinish();
    int stopped = 0, otherStopped = 0;
    for (int sample = 0; sample < 20; ++sample) {
        Pass(0.5f);
        stopped += clock.raceClock == RaceControl::noRace;
        otherStopped += other.State().value("raceClock", -999.0f) == RaceControl::noRace;
    }
    answerSetUp = nullptr;
    EXPECT_EQ(stopped, 0) << "of 20 samples, the clock read no race";
    EXPECT_EQ(otherStopped, 0) << "of 20 samples, the other racer's clock read no race";
    EXPECT_EQ(Environment().raceBaseNumber, race);
}

TEST_F(RoomRightsTest, RaceReportsCountOnlyWhenABoatCouldHaveSailedThem) {
    StartOnWater();
    game->Tap("ButGoMenu");
    game->Tap("ButGoRacing");
    ASSERT_TRUE(Until([] { return Racing(1) && !Hub().Partner<CameraControl>().watchPath; }, 15));
    // A fresh race, which a player alone in a public room starts at will, so that the stranger comes before its gun.
    game->Press("ButNewRaceOpt");
    game->Press("ButCreateNewRace");
    const int race = 2;
    ASSERT_TRUE(Until([&] { return Racing(race); }));
    ConnectStranger();
    const services::Room& room = Network::CurrentRoom();
    StrangerJoins({protocol::JoinMode::JoinOrCreate, room.name, room.options, "Mallory"});

    const auto& clock = Hub().Partner<RaceControl>();
    const auto& board = Hub().Partner<RaceReport>();
    const auto report = [&](const char* call, float time) { StrangerCalls(call, {"Mallory", time}); };
    float latest = RaceControl::noRace;  // the furthest that the clock of the race has come
    const auto runsTo = [&](float time) {
        return Until(
            [&] {
                latest = std::max(latest, clock.raceClock);
                return clock.raceClock >= time;
            },
            time - clock.raceClock + 5);
    };
    // The racer's boat stays behind the line, and sails only as the test says.
    Environment().frozenLocal = true;
    RaceProgress& own = *Hub().OnMyBoat<RaceProgress>();

    ASSERT_LT(clock.raceClock, -15);
    report("ReportRaceProgressStartRPC", 0.5f);
    report("ReportRaceProgressFinRPC", 12.5f);

    ASSERT_TRUE(runsTo(0.5f));
    report("ReportRaceProgressStartRPC", 0.5f);
    report("ReportRaceProgressMark1RPC", 0.5f);
    ASSERT_TRUE(runsTo(1.25f));
    report("ReportRaceProgressMark2RPC", 1.25f);
    report("ReportRaceProgressMark3RPC", 1.25f);
    report("ReportRaceProgressFinRPC", 1.25f);

    // The racer sails the course, a leg every ten seconds.
    ASSERT_TRUE(runsTo(2));
    own.CourseItem("finish");
    own.CourseItem("start");
    for (const auto& [time, leg] : {std::pair{12.0f, std::vector{"mark1First", "mark1Second"}},
                                    {22.0f, {"mark2First", "mark2Second"}},
                                    {32.0f, {"mark1First", "mark1Second"}},
                                    {42.0f, {"start", "finish"}}}) {
        ASSERT_TRUE(runsTo(time)) << "the race ended at " << latest;
        for (const char* trigger : leg) own.CourseItem(trigger);
    }
    ASSERT_TRUE(Until([&] { return board.standings[RaceReport::finish].achieved == 1; }));
    EXPECT_EQ(Environment().raceBaseNumber, race);
    const std::string racer = Hub().myBoatNickName;
    EXPECT_THAT(Feed(), HasSubstr("First Starter:  Mallory at 0.5"));
    EXPECT_THAT(Feed(), HasSubstr(racer + " at +2"));
    for (const auto& [checkpoint, line] : {std::pair{RaceReport::mark1, "Mark1:  1st "},
                                           {RaceReport::mark2, "Mark2:  1st "},
                                           {RaceReport::mark3, "Mark3:  1st "},
                                           {RaceReport::finish, "Finish:  1st "}}) {
        EXPECT_THAT(Feed(), HasSubstr(line + racer));
        EXPECT_EQ(board.standings[checkpoint].achieved, 1) << line;
        EXPECT_EQ(board.standings[checkpoint].myPosition, 1) << line;
    }
    EXPECT_NEAR(board.standings[RaceReport::finish].myTime, 42, 0.3f);
    EXPECT_THAT(Feed(), Not(HasSubstr("1st Mallory")));
}

}  // namespace

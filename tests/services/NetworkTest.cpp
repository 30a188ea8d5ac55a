// The game's side of a room: views, callbacks and scenes, with a bare client for company.

#include <gmock/gmock.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "services/rooms/NetworkSession.h"
#include "services/rooms/RoomCallbacks.h"
#include "support/basics/EngineTest.h"
#include "support/basics/LogCapture.h"

namespace {

using namespace services;
using engine::GameObject;
using testing::ElementsAre;

constexpr int sailingScene = 3;
// The first number of a view is the player who spawned it, as in {2, 1} for Bob's; 0 marks one
// that came with the scene.
constexpr ViewId scriptsView{0, 1};

// Shared by the Scripts of whichever scene is loaded, so the fixture clears it before each test.
std::vector<std::string> diary;

struct Boat : NetworkComponent {
    // Noted this early to show that a boat already knows whose it is when its Awake() runs.
    void Awake() override { mineAtCreation = IsMine(); }
    void OnSerializeView(Stream& stream, const MessageInfo& info) override {
        // The same line writes the speed on the owner's side and reads it on the other; the
        // sending time has a meaning just when reading.
        stream.Serialize(speed);
        if (stream.IsReading()) sentAt = info.SentTime();
    }

    bool mineAtCreation = false;
    float speed = 0;
    double sentAt = 0;
};

struct Scripts : RoomCallbacks {
    // Calls from other players find the method by this name, and its parameter types decide which
    // arguments are accepted.
    void Awake() override { View()->Register("Say", this, &Scripts::Say); }
    void Start() override { diary.emplace_back("started"); }
    void Say(const std::string& text, float loudness, const MessageInfo& info) {
        diary.push_back(fmt::format("{} says {} at {}", info.sender.nickName, text, loudness));
    }
    void OnPlayerEnteredRoom(const Player& player) override { diary.push_back(player.nickName + " entered"); }
    void OnPlayerLeftRoom(const Player& player) override { diary.push_back(player.nickName + " left"); }
    void OnMasterClientSwitched(const Player& master) override { diary.push_back(master.nickName + " is master"); }
    void OnLeftRoom() override { diary.emplace_back("left the room"); }
    void OnDisconnected(DisconnectCause) override { diary.emplace_back("disconnected"); }
};

// Ann is the game itself, with scenes and objects, and plays through Network. Bob is a bare
// client: nothing acts on what he receives, so his events are gathered in guestHeard for the tests
// to count.
class NetworkTest : public support::EngineTest {
protected:
    NetworkTest() {
        diary.clear();
        engine::Templates::Register({"Boat", [](GameObject& root) {
                                         auto& boat = root.AddComponent<Boat>();
                                         root.AddComponent<NetworkView>().Observe(boat);
                                     }});
        // Has no NetworkView, unlike Boat, for the test of spawns that must be refused.
        engine::Templates::Register({"Menu", [](GameObject&) {}});
        engine::Scenes::Register(sailingScene, "Sailing", [] {
            GameObject& scripts = GameObject::Create("Scripts");
            scripts.AddComponent<NetworkView>();
            scripts.AddComponent<Scripts>();
        });
        Network::SetNickName("Ann");
        Network::SetSyncScene(true);
        Network::Connect({"app", "12", "us"});
        guest = NetworkSession::Current().ConnectGuest();
        Play();
    }

    void Play(double seconds = 0.2) {
        // Counts 0.02 s to a frame, so the default 0.2 s gives 10 frames. Rounding keeps a
        // quotient that falls just short of a whole number from losing one.
        for (long frames = std::lround(seconds / 0.02); frames > 0; --frames) {
            Frame();
            // The guest is serviced after each frame of the game, so the two sides advance in
            // step.
            guest->Service();
            while (auto event = guest->Next()) guestHeard.push_back(std::move(*event));
        }
    }

    void GuestJoins() {
        guest->Join({protocol::JoinMode::JoinOrCreate, "CLUB", {}, "Bob"});
        Play();
    }

    /// Ann is player 1 and the master client, Bob player 2.
    void BothJoin() {
        Network::JoinOrCreateRoom("CLUB", {});
        Play();
        Network::LoadLevel(sailingScene);
        GuestJoins();
    }

    template <class Event>
    long GuestCount() const {
        return std::count_if(guestHeard.begin(), guestHeard.end(),
                             [](const auto& e) { return std::holds_alternative<Event>(e); });
    }

    std::unique_ptr<RoomClient> guest;
    std::vector<protocol::Message> guestHeard;
};

TEST_F(NetworkTest, ALateJoinersMessagesWaitUntilTheRoomsSceneHasStarted) {
    // Bob comes first here, which makes him player 1 and gives his boat the view {1, 1}.
    GuestJoins();
    guest->LoadScene(sailingScene);
    guest->Send(protocol::Spawn{{1, 1}, "Boat", {4, 0, 2}});
    Network::JoinOrCreateRoom("CLUB", {});
    // No frame has run since Ann asked to join, so her scene can't have started yet. The call has
    // to be held back until Scripts has registered "Say" and started.
    guest->Send(protocol::Call{scriptsView, "Say", Target::Others, {"hi", 2}});
    Play();

    EXPECT_EQ(engine::Scenes::ActiveIndex(), sailingScene);
    EXPECT_THAT(diary, ElementsAre("started", "Bob says hi at 2"));
    const auto* boat = engine::FindComponent<Boat>();
    ASSERT_TRUE(boat);
    EXPECT_FALSE(boat->mineAtCreation);
    EXPECT_EQ(boat->View()->Owner().nickName, "Bob");
    EXPECT_EQ(boat->Object().Position(), engine::Vec3(4, 0, 2));
    EXPECT_DOUBLE_EQ(Network::Time(), guest->Time());
}

TEST_F(NetworkTest, CallsComeBackThroughTheServiceAndWrongOnesAreDropped) {
    BothJoin();
    diary.clear();
    engine::FindComponent<Scripts>()->View()->Call("Say", Target::All, "ahoy", 1.5f);
    // Ann is among the targets, yet her own call isn't run on the spot: it comes back to her
    // through the service, in the order of the room's messages.
    EXPECT_THAT(diary, testing::IsEmpty());

    const support::LogCapture log;
    // One argument too few, a number where the text belongs, and one argument too many. With the
    // unknown method and the two bad spawns below, that makes the six warnings.
    for (const std::vector<Value>& arguments : {std::vector<Value>{"short"}, {1, 1}, {"long", 1, 1}}) {
        guest->Send(protocol::Call{scriptsView, "Say", Target::All, arguments});
    }
    guest->Send(protocol::Call{scriptsView, "Unknown"});
    guest->Send(protocol::Spawn{{2, 1}, "Menu"});
    guest->Send(protocol::Spawn{{2, 2}, "Unknown"});
    Play();
    EXPECT_THAT(diary, ElementsAre("Ann says ahoy at 1.5"));
    EXPECT_FALSE(GameObject::Find("Menu")) << "only a template with a view can be created from afar";
    EXPECT_EQ(log.warnings.size(), 6U);
}

TEST_F(NetworkTest, StreamsGoTenTimesASecondWhenChangingAndOnceWhenNot) {
    BothJoin();
    Boat& boat = *Network::Instantiate("Boat")->GetComponent<Boat>();
    EXPECT_TRUE(boat.mineAtCreation);
    // Lets the first streams of the new boat pass, so that the count below starts from a boat at
    // rest.
    Play(1);

    guestHeard.clear();
    Play(3);
    // Over 3 s without a change, one stream a second is sent.
    EXPECT_EQ(GuestCount<protocol::Streams>(), 3);

    guestHeard.clear();
    // 100 frames of 0.02 s are 2 s, and a speed that changes in every frame fills each of the ten
    // sendings a second: about 20.
    for (int frame = 0; frame < 100; ++frame) {
        boat.speed += 1;
        Play(0.02);
    }
    EXPECT_NEAR(GuestCount<protocol::Streams>(), 20, 1);

    boat.Object().Destroy();
    Play();
    EXPECT_EQ(GuestCount<protocol::Despawn>(), 1);
}

TEST_F(NetworkTest, TheNewestStreamWins) {
    BothJoin();
    guest->Send(protocol::Spawn{{2, 1}, "Boat"});
    const auto speedAfter = [&](std::uint32_t sentMillis, float speed) {
        // The second update names index 9, though the template observes a single component. It
        // must be skipped, or its -1 would show up as the speed.
        guest->Send(protocol::Streams{{{{2, 1}, 0, sentMillis, {speed}}, {{2, 1}, 9, sentMillis, {-1}}}});
        Play();
        return engine::FindComponent<Boat>()->speed;
    };
    EXPECT_EQ(speedAfter(200, 1), 1);
    EXPECT_EQ(speedAfter(100, 2), 1) << "overtaken";
    // 900'000 ms is 15 minutes, far ahead of the room's clock. The stamp must not be remembered as
    // the newest either, or the one of 300 below would count as overtaken.
    EXPECT_EQ(speedAfter(900'000, 3), 1) << "from the future";
    EXPECT_EQ(speedAfter(300, 4), 4);
}

TEST_F(NetworkTest, StreamsFlowBothWaysInARoomOpenForMonths) {
    BothJoin();
    Boat& mine = *Network::Instantiate("Boat")->GetComponent<Boat>();
    guest->Send(protocol::Spawn{{2, 1}, "Boat"});
    Play();
    Boat* theirs = nullptr;
    // There are two boats now, one from each side, so FindComponent() wouldn't tell which it
    // returned.
    engine::ForEachComponent<Boat>([&](Boat& boat) {
        if (!boat.IsMine()) theirs = &boat;
    });
    ASSERT_TRUE(theirs);
    const auto guestHears = [&](float speed) {
        for (const protocol::Message& event : guestHeard) {
            const auto* streams = std::get_if<protocol::Streams>(&event);
            // Matches the exact value, so an earlier stream with another speed doesn't count.
            if (streams && streams->updates.at(0).items == std::vector<Value>{speed}) return true;
        }
        return false;
    };

    // Stamps are milliseconds, and wrap after 49.7 days.
    int daysOpen = 0;
    // The days 60 and 80 lie behind the first wrap and 100 behind the second, at 99.4 days. Steps
    // of 20 days stay under half the range of a 32-bit stamp, 24.9 days, so a new stamp is still
    // nearer ahead of the last one than behind it.
    for (const int days : {20, 40, 60, 80, 100}) {
        SCOPED_TRACE(days);
        clock->Advance(std::chrono::hours(24) * (days - daysOpen));
        daysOpen = days;
        // Gives both sides a second to settle after the jump, before the speed changes and the old
        // events are dropped.
        Play(1);
        mine.speed = static_cast<float>(days);
        guestHeard.clear();
        Play();
        EXPECT_TRUE(guestHears(mine.speed));

        guest->Send(protocol::Streams{{{{2, 1}, 0, guest->TimeMillis(), {static_cast<float>(days)}}}});
        Play();
        EXPECT_EQ(theirs->speed, days);
        // Play() has run for 0.2 s since the stamp was made, which the tolerance has to cover.
        EXPECT_NEAR(theirs->sentAt, Network::Time(), 0.3);
    }
}

TEST_F(NetworkTest, LeavingDestroysTheLeaversObjectsOnBothSides) {
    BothJoin();
    const engine::ObjectHandle own = Network::Instantiate("Boat");
    guest->Send(protocol::Spawn{{2, 1}, "Boat"});
    // Bob is the sole other player, so he is the next one and becomes master.
    Network::SetMasterClient(Network::NextPlayer());
    Play();
    EXPECT_FALSE(engine::FindComponent<Scripts>()->IsMine()) << "a scene's view goes with the master role";
    guest->Leave();
    Play();
    // Bob's boat went with him and Ann's stayed. The master role also fell back to her, which the
    // diary below records before his leaving.
    EXPECT_EQ(engine::ComponentsOfType(engine::TypeIdOf<Boat>()).size(), 1U);
    EXPECT_TRUE(own);

    GuestJoins();
    // On his return Bob is player 3: the number 2 isn't given out again.
    guest->Send(protocol::Spawn{{3, 1}, "Boat"});
    Play();
    Network::Disconnect();
    EXPECT_FALSE(Network::IsConnected());
    Play();
    // Ann has left the room, so her game keeps neither Bob's boat nor her own.
    EXPECT_FALSE(engine::FindComponent<Boat>());
    // Counted since the start of the test: of the three boats, Bob is told of the end of Ann's
    // alone.
    EXPECT_EQ(GuestCount<protocol::Despawn>(), 1);
    EXPECT_THAT(diary, ElementsAre("started", "Bob entered", "Bob is master", "Ann is master", "Bob left",
                                   "Bob entered", "left the room", "disconnected"));

    Network::Connect({"app", "12", ""});
    Play();
    EXPECT_EQ(Network::PlayersOnline(), 2) << "no region means the default one";
}

}  // namespace

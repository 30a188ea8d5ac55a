/*
 * Checks how the game shows another player's boat, by letting a guest client in the same room send
 * that boat's streams. The packets are either written by hand or are the own boat's updates sent
 * back under the guest's view. Waiting runs game frames and serves the guest together, so both
 * ends advance in step. Each update that the guest hears is handed out once: waiting discards it,
 * whereas echoing or collecting uses it. The tests then read the copy that the game has built.
 */
#include <deque>
#include <fstream>
#include <limits>
#include <map>

#include "content/boats/BoatTemplate.h"
#include "game/hub/BoatUI.h"
#include "game/hub/DisplayController.h"
#include "harness/LossyRelay.h"
#include "harness/ServerProcess.h"
#include "online/streams/NetUp5.h"
#include "online/streams/NetUpOccassional.h"
#include "online/streams/NetUpOften.h"
#include "online/streams/NetUpRegular.h"
#include "sailing/boat/BoatMath.h"
#include "sailing/wind/Tide.h"
#include "sailing/wind/Wind.h"
#include "services/documents/HttpStore.h"
#include "services/rooms/NetworkSession.h"
#include "services/rooms/RemoteLink.h"
#include "support/play/BoatTest.h"

namespace {

using namespace Kestrane::sail;
using services::Value;
namespace protocol = services::protocol;

/// The order in which a boat's view observes its streams.
enum StreamIndex : std::uint8_t { Slow, Occasional, Frequent, Regular };

/// The own boat and one more, which belongs to a second player in the room.
class BoatStreams : public support::BoatTest {
protected:
    void SetUp() override {
        Launch();
        guest = services::NetworkSession::Current().ConnectGuest();
        AwaitGuestsBoat();
    }

    // Connect, join, spawn: each step waits for the one before, since a boat can only be spawned
    // by a player who is in the room.
    void AwaitGuestsBoat() {
        ASSERT_TRUE(Await([&] { return guest->IsConnected(); }));
        guest->Join({.nickName = "Guest"});
        ASSERT_TRUE(Await([&] { return guest->InRoom(); }));
        guest->Send(protocol::Spawn{GuestView(), content::boatTemplateName});
        AwaitCopy();
    }

    // Skips the own boat and a copy that is still loading its type, so the parts of the boat can
    // be looked up when this returns.
    void AwaitCopy() {
        ASSERT_TRUE(Await([&] {
            ForEachComponent<BoatManager>([&](BoatManager& boat) {
                if (!boat.isMyBoat && !boat.loadingNewBoatType) copy = boat;
            });
            return bool(copy);
        }));
    }

    void TearDown() override {
        // The guest goes before the game whose session it is connected to.
        guest.reset();
        BoatTest::TearDown();
    }

    /// The guest takes its boat away and brings another, of which `AwaitCopy` gives the copy.
    void Respawn(Vec3 position, Quat rotation = engine::noRotation) {
        guest->Send(protocol::Despawn{GuestView()});
        // Without this wait, a following `AwaitCopy` could be content with the old copy.
        ASSERT_TRUE(Await([&] { return !copy; }));
        // A new serial gives a new view, so late updates for the old boat do not reach the new
        // one. The function returns without awaiting the copy, which lets a test send streams
        // while it is still loading.
        ++serial;
        guest->Send(protocol::Spawn{GuestView(), content::boatTemplateName, position, rotation});
    }

    services::ViewId GuestView() const { return {guest->LocalNumber(), serial}; }

    /// What the guest has heard from the own boat since the last call.
    std::vector<protocol::StreamUpdate> ServeGuest() {
        // Empties the guest's queue. Events other than streams are dropped, and so are the updates
        // if the caller ignores the result.
        std::vector<protocol::StreamUpdate> heard;
        guest->Service();
        while (const auto event = guest->Next()) {
            const auto* streams = std::get_if<protocol::Streams>(&*event);
            if (streams) heard.insert(heard.end(), streams->updates.begin(), streams->updates.end());
        }
        return heard;
    }

    bool Await(const std::function<bool()>& done, float seconds = 10) {
        // Serving the guest in every check keeps its link going. What it hears is thrown away, so
        // a test that needs the updates has to wait in another way.
        return game->WaitUntil([&] { return ServeGuest(), done(); }, seconds);
    }

    void Send(StreamIndex stream, std::vector<Value> items, float thenWait = 0.1f) {
        guest->Send(protocol::Streams{{{GuestView(), stream, guest->TimeMillis(), std::move(items)}}});
        // The condition is never met, so this runs for the whole time and gives the game frames in
        // which to receive the packet and act on it.
        Await([] { return false; }, thenWait);
    }

    // Nine items: eight numbers that share one value, then the boat type, which must stay last and
    // a whole number.
    static std::vector<Value> OccasionalItems(int type, float others = 0.5f) {
        std::vector<Value> items(8, Value(others));
        items.emplace_back(type);
        return items;
    }

    /// Sends the own boat's streams back as the guest's; unless told otherwise, late and with some lost.
    void Echo() {
        // An update takes the guest's view, so that the game applies it to the copy, but keeps its
        // time stamp, so that the copy can tell how old it is.
        for (protocol::StreamUpdate& update : ServeGuest()) {
            update.view = GuestView();
            if (luck.Range(0, 100) >= percentLost) underWay.push_back(std::move(update));
        }
        // Sends what is at least `delayMillis` old. Updates leave in the order in which they were
        // heard, so the front one holds back those behind it.
        while (!underWay.empty() && guest->TimeMillis() >= underWay.front().sentMillis + delayMillis) {
            guest->Send(protocol::Streams{{underWay.front()}});
            underWay.pop_front();
        }
    }

    void SailEchoed(float windAngle, float seconds) {
        // Returning false keeps the helm going for the full time; the echo is sent along the way.
        pilot->Helm(windAngle, seconds, [&] { return Echo(), false; });
    }

    /// Whether, in every frame of that time, the copy is within 2 units and has got there without a jump; and whether
    /// it comes to count as sailing, and then keeps that.
    testing::AssertionResult CopyKeepsUp(float seconds) {
        float furthest = 0;
        float fastest = 0;
        bool counted = false;
        bool lost = false;
        Vec3 last = CopyPosition();
        pilot->Helm(90, seconds, [&] {
            Echo();
            // The echo reports the own boat's place as the guest's, so the distance between the
            // two boats is the error of the copy.
            furthest = std::max(furthest, glm::distance(CopyPosition(), Boat().Object().Position()));
            // Divides by at least one fixed step: in a very short frame, an ordinary step would
            // otherwise look like a jump.
            fastest =
                std::max(fastest, glm::distance(CopyPosition(), last) / std::max(Time::Delta(), Time::fixedDelta));
            last = CopyPosition();
            const bool sailing = copy->GetComponent<NetUpOften>()->track.SeenSailing(services::Network::Time());
            // Not counting as sailing is fine at first; it is a failure once the copy has counted.
            lost = lost || (counted && !sailing);
            counted = counted || sailing;
            return false;
        });
        // The speed limit is twice the own boat's speed at the end of the run. That leaves room
        // for catching up but not for a jump.
        const bool keptUp = furthest < 2 && fastest < 2 * glm::length(Boat().v_boatMoveG) && counted && !lost;
        return testing::AssertionResult(keptUp) << "it was up to " << furthest << " away, and moved at " << fastest
                                                << (counted && !lost ? "" : ", and seemed to sail faster than a boat");
    }

    // The part must exist in the type now shown, since the result of the search is dereferenced
    // unchecked.
    GameObject& Part(std::string_view path) const { return *copy->goOnboardType->FindChild(path); }
    Vec3 CopyPosition() const { return copy->Object().Position(); }

    std::unique_ptr<services::RoomClient> guest;
    int serial = 1;
    // Turns empty when the game destroys the copy, which `Respawn` waits for.
    Handle<BoatManager> copy;
    std::deque<protocol::StreamUpdate> underWay;
    // The fixed seed gives the same series of draws in every run.
    engine::RandomStream luck{7};
    // With 10, draws from 0 to 9 lose the update. This and the delay below act on the echo alone.
    int percentLost = 10;
    std::uint32_t delayMillis = 150;
};

TEST_F(BoatStreams, ACopyKeepsUpWithoutJumpingOverABadLinkAlsoInATide) {
    auto& tide = LayPatch("tide", Vec3{0}, 1000).AddComponent<Tide>();
    tide.tidePri = 100;
    // The first round has no tide, so a failure in the second points to how the copy is carried
    // along.
    for (const float tideKnots : {0.0f, 1.5f}) {
        tide.Flow(90, tideKnots);
        SailEchoed(90, 12);
        // A copy never outruns its owner, so it keeps what it lost while gathering way until it is next put in place.
        Place(90);
        // One second of echo after the own boat has been moved lets the copy be put in place
        // before measuring begins.
        SailEchoed(90, 1);

        SCOPED_TRACE(tideKnots);
        EXPECT_TRUE(CopyKeepsUp(25));
    }
}

/// On a real server, in real time. The game's rooms go through the relay, so an echo crosses it twice: the case of two
/// players who both have a bad link.
class RelayedBoatStreams : public BoatStreams {
protected:
    void SetUp() override {
        // The settings have to be there before the launch that reads them. The game then reaches
        // its rooms through the relay, while the guest below connects to the server directly.
        std::ofstream(folder.Path() / "settings.json") << fmt::format(
            R"({{"server": "{}", "regionServers": {{"us": "{}"}}}})", server.Address().Url(), relay.Address().Url());
        Launch();
        // A player of another install, under the name that it holds.
        const services::Identity install{services::Identity::RandomSecret(), services::Identity::RandomSecret()};
        const services::WriteRequest name{
            services::WriteMode::Create, {"UserNames", "GUEST"}, {{"usr_Display", "Guest"}}};
        // The name is registered under the same identity that the guest proves later, so it is the
        // guest's own when it joins.
        ASSERT_TRUE(services::HttpStore(server.Address(), install).Write(name).Ok());
        guest = std::make_unique<services::RoomClient>(Time::Real);
        guest->ProveAs(install);
        guest->Connect(services::ConnectToServer(server.Address()),
                       services::NetworkSession::Current().ConnectedWith());
        AwaitGuestsBoat();
        // The relay already loses and delays packets, so the echo adds nothing of its own.
        percentLost = 0;
        delayMillis = 0;
    }

    // The order of these members matters: the server needs its folder and the relay needs the
    // server's address. They are destroyed in reverse.
    support::TempFolder serverFolder;
    harness::ServerProcess server{serverFolder.Path()};
    harness::LossyRelay relay{server.Address(), 0.1, std::chrono::milliseconds(150)};
};

TEST_F(RelayedBoatStreams, ADinghyOnASteadyCourseStaysNearAndNeverJumps) {
    // The copy has to be watched for this long before it is judged.
    SailEchoed(90, SailedTrack::firstWatch);
    // A busy machine may stall either process, which rightly puts the copy back in its place. A fault shows every time.
    EXPECT_TRUE(CopyKeepsUp(8) || CopyKeepsUp(8) || CopyKeepsUp(8));
    // More than the relay's 150 ms on its own, so its delay counts in both directions and the link
    // really was a slow one.
    EXPECT_GT(services::Network::Ping(), 250);
    // A boat that hardly moves would be easy to follow, so the run must have reached a real speed.
    EXPECT_GT(Boat().boatSpeedF, 3.5f);
}

TEST_F(BoatStreams, ACopyShowsItsOwnersTypeTrimAndWindShadow) {
    Choose(BoatType::YachtTiller);
    SailEchoed(-120, 25);
    // The type reaches the copy by the echo alone, and the copy then has to rebuild itself.
    ASSERT_EQ(copy->boatType, BoatType::YachtTiller);
    EXPECT_FALSE(copy->_myBoatCalcs->IsMineInstance);
    EXPECT_FALSE(copy->goOnboardType->FindChild("Hull/High"));

    const auto yawApart = [&](std::string_view path) {
        // Takes the difference around the circle, so that 359 and 1 degrees are 2 apart and not
        // 358.
        return engine::DeltaAngle(Part(path).Euler().y, Manager().goOnboardType->FindChild(path)->Euler().y);
    };
    EXPECT_NEAR(yawApart("Rig/MainsailMastBoom"), 0, 3);
    EXPECT_NEAR(yawApart("Rig/WindIndicator"), 0, 3);
    EXPECT_NEAR(yawApart("Jib/jib11"), 0, 6);
    EXPECT_NEAR(Part("Sailor").LocalPosition().x, Boat().mySailorAcross, 0.2f);

    const auto& shadow = *copy->goAroundType->FindChild("windShadow/windShadow (4)")->GetComponent<Wind>();
    EXPECT_TRUE(shadow.initComplete);
    EXPECT_FLOAT_EQ(shadow.windSpeedRaw, 4.8f);
    EXPECT_FLOAT_EQ(shadow.windDirectionRaw, windDirection + 4);
}

// An echo cannot show two items changing places, since both ends would change alike.
TEST_F(BoatStreams, ItemsTravelInTheOrderThatOtherVersionsExpect) {
    Choose(BoatType::YachtTiller);
    pilot->Helm(-100, 10);
    // Two different counts, so that a swap of the two items would show.
    Boat().GetComponent<NetUp5>()->m_lollypopHits = 7;
    Boat().GetComponent<NetUp5>()->m_racesFinished = 3;
    game->Wait(0.7f);
    // Discards what was sent before the values settled; otherwise an old update could be compared
    // with the present state.
    ServeGuest();
    Boat().SetEnabled(false);  // So that the values stand still.
    Manager().SetEnabled(false);

    std::map<int, std::vector<Value>> heard;
    // Waits on the game directly, because `Await` would drop the updates. The map keeps the latest
    // of each stream, and six seconds leave time for the slowest.
    game->WaitUntil(
        [&] {
            for (const protocol::StreamUpdate& update : ServeGuest()) heard[update.component] = update.items;
            return false;
        },
        6);
    const auto& now = *Boat().GetComponent<NetUpOccassional>();
    const auto& rig = *Boat().GetComponent<NetUpRegular>();
    using Items = std::vector<Value>;
    EXPECT_EQ(heard[Slow], (Items{0.0f, 7, 3, Hub().gameIdent}));
    // The last item is the boat type, written as a plain number: renumbering the types would
    // change what travels, and should fail here.
    EXPECT_EQ(heard[Occasional], (Items{now.m_sailorSide, now.m_sailorFore, now.m_windApp, windDirection, 6.0f, 1.0f,
                                        0.0f, now.m_mainsailScaleY, 11}));
    EXPECT_EQ(heard[Regular], (Items{rig.m_sailRotation, rig.m_jibRotation, rig.m_rudderRotation, rig.m_windApp}));
}

TEST_F(BoatStreams, AStoppedCopyCreepsToANearPlaceAndJumpsToAFarOne) {
    const auto restAt = [&](float x) {
        Send(Frequent, {Vec3{x, 0, 0}, Vec3{0}, 0.0f, engine::noRotation, engine::noRotation}, 1);
    };
    // 1.5 units away is near: the copy creeps and covers about 0.1 in one second.
    restAt(1.5f);
    EXPECT_NEAR(CopyPosition().x, 0.1f, 0.02f);
    // From 0.1, the new place is 2.5 away, which is far enough to go there at once.
    restAt(2.6f);
    EXPECT_FLOAT_EQ(CopyPosition().x, 2.6f);
}

TEST_F(BoatStreams, ACopyStopsWhenItsOwnerFallsSilentOrIsHeld) {
    // One update, then 20 seconds of silence. At a speed of 4 the copy would cover 80 units, but
    // it stops after five seconds, at 4 * 5 = 20.
    Send(Frequent, {Vec3{0, 0, 50}, engine::axisRight, 4.0f, engine::noRotation, engine::noRotation}, 20);
    EXPECT_NEAR(CopyPosition().x, 20, 0.1f) << "five seconds' worth";

    SailEchoed(90, 5);
    Boat().allowMove = false;
    SailEchoed(90, 2);
    // The held boat still has a speed on its own instruments, so the copy must follow its real
    // movement and not that figure.
    ASSERT_GT(Boat().boatSpeedF, 2);
    EXPECT_LE(copy->GetComponent<NetUpOften>()->m_speed, 0.1f);
}

TEST_F(BoatStreams, ATypeThatArrivesWithTheBoatIsKept) {
    Respawn(Vec3{0});
    // Sent straight after the spawn, when the copy may still be loading: the type has to be
    // remembered until it can be built.
    Send(Occasional, OccasionalItems(static_cast<int>(BoatType::Rib)));
    AwaitCopy();
    EXPECT_EQ(copy->boatType, BoatType::Rib);
}

TEST_F(BoatStreams, StrangeTypesSettleOnABoatAndLeaveTheOwnControlsAlone) {
    // A number need not name a type of its own: 3 gives the wheel yacht and 7 the ship, while 99
    // and -1 fall back to the dinghy.
    const std::pair<int, BoatType> cases[] = {
        {3, BoatType::YachtWheel}, {99, BoatType::Dinghy}, {7, BoatType::Ship}, {-1, BoatType::Dinghy}};
    for (const auto& [sent, built] : cases) {
        // The same number four times over must not start the loading again and again; the copy has
        // to come to rest.
        for (int packet = 0; packet < 4; ++packet) Send(Occasional, OccasionalItems(sent));
        EXPECT_EQ(copy->boatType, built) << sent;
        EXPECT_FALSE(copy->loadingNewBoatType) << sent;
    }
    EXPECT_TRUE(Hub().Partner<DisplayController>().Control(BoatControl::SailorAuto).showJoy);
}

bool IsFiniteThroughout(const GameObject& object) {
    // Moving the point (1, 1, 1) to world space brings in position, rotation and scale at once, so
    // a bad number in any of them shows, here or in a child.
    return engine::IsFinite(object.TransformPoint(Vec3{1})) &&
           std::ranges::all_of(object.Children(), [](const GameObject* child) { return IsFiniteThroughout(*child); });
}

TEST_F(BoatStreams, ABoatCreatedImpossiblyFarAwayIsKeptWithinTheWorld) {
    constexpr float huge = std::numeric_limits<float>::max();
    // The squares of such numbers overflow, so neither the distance nor the length of the rotation
    // can be worked out as it stands.
    Respawn({huge, -huge, huge}, {huge, huge, huge, huge});
    AwaitCopy();
    // Each axis is limited by itself and keeps its sign.
    EXPECT_EQ(CopyPosition(), Vec3(worldLimit, -worldLimit, worldLimit));
    EXPECT_TRUE(IsFiniteThroughout(copy->Object()));
}

TEST_F(BoatStreams, HostileValuesHarmNeitherBoat) {
    using Limits = std::numeric_limits<float>;
    wind->Object().Destroy();  // So that the copy's wind shadow counts.
    const std::string longText(600, '<');
    // Zero belongs here too: a rotation of four zeros has no length and cannot be normalised.
    for (const float bad : {Limits::max(), -Limits::max(), Limits::quiet_NaN(), Limits::infinity(), 0.0f}) {
        const Quat twisted{bad, bad, bad, bad};
        // Besides bad numbers, some packets break off early, hold items of the wrong kind or hold
        // none, so both the count and the kinds have to be checked on arrival.
        const std::pair<StreamIndex, std::vector<Value>> packets[] = {
            {Slow, {bad, -1, std::numeric_limits<int>::max(), longText}},
            {Occasional, OccasionalItems(1, bad)},
            {Frequent, {Vec3{bad}, Vec3{bad}, bad, twisted, twisted}},
            {Frequent, {Vec3{bad}, "broken off"}},
            {Regular, {bad, bad, bad, bad}},
            {Occasional, {longText, true, bad}},
            {Regular, {}},
        };
        for (const auto& [stream, items] : packets) {
            Send(stream, items);
            // Checked after each packet, so that a failure names the stream and the value that
            // caused it.
            ASSERT_TRUE(copy);
            ASSERT_TRUE(IsFiniteThroughout(copy->Object())) << bad << " in stream " << int{stream};
            ASSERT_TRUE(IsFiniteThroughout(Boat().Object()));
        }
    }

    // Ordinary packets come last: the copy must still take them, so ignoring the streams from the
    // first bad value onwards would not pass.
    Send(Slow, {12.0f, 3, 4, "race"});
    Send(Frequent, {Vec3{30, 0, 40}, Vec3{0}, 0.0f, engine::FromYaw(90), engine::noRotation}, 2);
    EXPECT_EQ(copy->_uiGo->GetComponent<BoatUI>()->racesFinished, 4);
    EXPECT_EQ(CopyPosition(), Vec3(30, 0, 40));
    EXPECT_NEAR(copy->Object().Euler().y, 90, 0.5f);
}

}  // namespace

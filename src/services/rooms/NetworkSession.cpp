/*
 * Runs the room client inside the engine's frame. In the `Deliver` phase it services the client
 * and turns waiting events into listener callbacks, object changes or scene loads; in the `Finish`
 * phase it collects what the objects have to say and flushes it. It also decides where a
 * connection leads: to a region's server, the main server or the rooms in this process. Components
 * enter the listener list through `Listen` and drop out once their handles are empty.
 */
#include "services/rooms/NetworkSession.h"

#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "services/Overloaded.h"
#include "services/rooms/RemoteLink.h"
#include "services/rooms/RoomCallbacks.h"
#include "services/rooms/RoomRights.h"

namespace services {
namespace {

constexpr const char* defaultRegion = "us";

double EngineSeconds() {
    return std::chrono::duration<double>(engine::Engine::Current().GetClock().Elapsed()).count();
}

}  // namespace

// `localRooms_` is declared before `client_` and so is destroyed after it, as rooms must outlive
// their links. Keep that order.
NetworkSession::NetworkSession(RoomServers servers, std::optional<Identity> identity)
    : servers_(std::move(servers)), identity_(std::move(identity)), localRooms_(EngineSeconds), client_(EngineSeconds) {
    if (identity_) client_.ProveAs(*identity_);
}

void NetworkSession::Run(engine::Phase phase) {
    if (phase == engine::Phase::Deliver) Deliver();
    if (phase != engine::Phase::Finish) return;
    // Despawns and streams are queued before the flush, so they leave with this frame and not the
    // next.
    objects_.Send();
    client_.Flush();
    // Remembered until the end of the next frame, which holds events back for one more `Deliver`
    // after the load.
    sceneIsNew_ = engine::Scenes::IsLoading();
}

void NetworkSession::Connect(ConnectSettings settings) {
    // Also keeps `settings_` from changing under a connection that is in use, since `Region` and
    // `ConnectGuest` read it.
    if (!client_.IsIdle()) return;
    if (settings.region.empty()) settings.region = defaultRegion;
    settings_ = std::move(settings);
    client_.Connect(OpenLink(settings_.region), settings_);
}

void NetworkSession::Listen(RoomCallbacks& listener) {
    listeners_.emplace_back(listener);
}

std::unique_ptr<RoomClient> NetworkSession::ConnectGuest(const ConnectSettings& settings) {
    auto guest = std::make_unique<RoomClient>(EngineSeconds);
    if (identity_) guest->ProveAs(*identity_);
    // With no server set, the guest's link leads into this session's own `localRooms_`, which is
    // why the guest has to go first.
    guest->Connect(OpenLink(settings.region), settings);
    return guest;
}

std::unique_ptr<Link> NetworkSession::OpenLink(const std::string& region) {
    const auto regional = servers_.byRegion.find(region);
    // A region with an entry of its own ignores the main server. Without either, the value is
    // empty and the link is a local one.
    const std::optional<ServerAddress> server = regional == servers_.byRegion.end() ? servers_.main : regional->second;
    return server ? KeptAlive(ConnectToServer(*server), keepAliveSeconds) : localRooms_.Connect();
}

void NetworkSession::Deliver() {
    client_.Service();
    // Drops the handles of destroyed components, so the list does not grow with every scene.
    std::erase_if(listeners_, std::logical_not());
    // Events wait while a scene loads: they are meant for the new scene's components.
    while (!sceneIsNew_ && !engine::Scenes::IsLoading()) {
        // Events are taken one at a time and the loop's condition is tested in between, because a
        // callback may start loading a scene. The rest then stay in the client for a later frame.
        const std::optional<protocol::Message> event = client_.Next();
        if (!event) break;
        Dispatch(*event);
    }
}

template <class... Parameters, class... Arguments>
void NetworkSession::Tell(void (RoomCallbacks::*callback)(Parameters...), const Arguments&... arguments) {
    // A copy, since a callback may create listeners.
    for (const engine::Handle<RoomCallbacks>& listener : std::vector(listeners_)) {
        // Tested at the moment of the call, as an earlier listener may have destroyed or disabled
        // this one.
        if (listener && listener->IsActiveAndEnabled()) ((*listener).*callback)(arguments...);
    }
}

void NetworkSession::Dispatch(const protocol::Message& event) {
    using namespace protocol;
    // The exact types win over the generic last case, which takes whatever remains.
    std::visit(Overloaded{
                   [&](const Welcome&) { Tell(&RoomCallbacks::OnConnectedToMaster); },
                   [&](const Disconnected& end) { Tell(&RoomCallbacks::OnDisconnected, end.cause); },
                   [&](const Refused& refused) {
                       // The game makes a new connection when it wants a room again.
                       if (refused.idle)
                           return engine::Log::Debug("The room service ended the connection: {}", refused.reason);
                       engine::Log::Warning("The room service refused: {}", refused.reason);
                   },
                   [&](const Joined& joined) {
                       Tell(&RoomCallbacks::OnJoinedRoom);
                       // Compared after the callbacks have run, so a scene that is already active
                       // is not loaded a second time.
                       if (joined.room.scene != engine::Scenes::ActiveIndex()) FollowScene(joined.room.scene);
                   },
                   [&](const JoinFailed& failed) {
                       if (failed.mode == JoinMode::Random) return Tell(&RoomCallbacks::OnJoinRandomFailed);
                       Tell(&RoomCallbacks::OnJoinRoomFailed, failed.reason);
                   },
                   [&](const Left&) {
                       // Done first, so `OnLeftRoom` may create or load things without their being
                       // caught up in the cleanup.
                       objects_.DestroyAll();
                       Tell(&RoomCallbacks::OnLeftRoom);
                   },
                   [&](const PlayerEntered& entered) {
                       // The newcomer has missed all earlier streams, and unchanged values would
                       // otherwise be held back for up to a second.
                       objects_.RepeatStreams();
                       Tell(&RoomCallbacks::OnPlayerEnteredRoom, entered.player);
                   },
                   [&](const PlayerLeft& left) { Tell(&RoomCallbacks::OnPlayerLeftRoom, left.player); },
                   [&](const SetMaster& change) {
                       const Player* master = client_.CurrentRoom().FindPlayer(change.number);
                       // Passes a copy, since the pointer leads into the room's player list, which
                       // might change while callbacks run.
                       if (master) Tell(&RoomCallbacks::OnMasterClientSwitched, Player(*master));
                   },
                   [&](const SetProperties& set) { Tell(&RoomCallbacks::OnRoomPropertiesUpdate, set.properties); },
                   [&](const LoadScene& load) { FollowScene(load.buildIndex); },
                   [&](const auto& other) {
                       // Only messages for which `NetworkObjects` has a `Receive` are passed on:
                       // spawns, despawns, calls and streams. Other types are ignored.
                       if constexpr (requires { objects_.Receive(other); }) objects_.Receive(other);
                   },
               },
               event);
}

void NetworkSession::FollowScene(int buildIndex) const {
    // Any scene other than `roomScene` is ignored, whatever the room asks for. `InRoom` is asked
    // here because callbacks may have run since the event was taken.
    if (syncScene && buildIndex == rights::roomScene && client_.InRoom()) engine::Scenes::Load(buildIndex);
}

}  // namespace services

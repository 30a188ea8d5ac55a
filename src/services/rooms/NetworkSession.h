#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "services/ServerAddress.h"
#include "services/rooms/LocalRooms.h"
#include "services/rooms/NetworkObjects.h"

namespace services {

class RoomCallbacks;

/// Where rooms are: with the region's own server, else with the main one, else in this process.
struct RoomServers {
    std::optional<ServerAddress> main;
    std::map<std::string, ServerAddress> byRegion;
};

/// What stands behind `Network`: it runs the game's room client within the frame and turns its events into callbacks.
class NetworkSession final : public engine::System {
public:
    static constexpr float keepAliveSeconds = 60;

    /// `identity` proves the install to servers, which let it join rooms under the names that it holds.
    explicit NetworkSession(RoomServers servers = {}, std::optional<Identity> identity = {});
    static NetworkSession& Current() { return engine::Engine::Current().Use<NetworkSession>(); }

    void Run(engine::Phase phase) override;

    void Connect(ConnectSettings settings);
    void Listen(RoomCallbacks& listener);

    /// A second player without a scene, connecting to the same rooms as the game last did: company for tests and
    /// benchmarks. Its owner services it, and destroys it before the engine.
    std::unique_ptr<RoomClient> ConnectGuest() { return ConnectGuest(settings_); }
    std::unique_ptr<RoomClient> ConnectGuest(const ConnectSettings& settings);

    RoomClient& Client() { return client_; }
    NetworkObjects& Objects() { return objects_; }
    const RoomServers& Servers() const { return servers_; }
    const ConnectSettings& ConnectedWith() const { return settings_; }
    const std::string& Region() const { return settings_.region; }

    std::string nickName;
    bool syncScene = false;

private:
    std::unique_ptr<Link> OpenLink(const std::string& region);
    void Deliver();
    void Dispatch(const protocol::Message& event);
    void FollowScene(int buildIndex) const;

    template <class... Parameters, class... Arguments>
    void Tell(void (RoomCallbacks::*callback)(Parameters...), const Arguments&... arguments);

    RoomServers servers_;
    std::optional<Identity> identity_;
    ConnectSettings settings_;
    LocalRooms localRooms_;
    RoomClient client_;
    NetworkObjects objects_{client_};
    std::vector<engine::Handle<RoomCallbacks>> listeners_;
    /// A scene was loaded at the end of the last frame, so its components have yet to start.
    bool sceneIsNew_ = false;
};

}  // namespace services

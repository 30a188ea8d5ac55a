#pragma once

#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

#include "services/rooms/HostedRoom.h"
#include "services/rooms/RoomLimits.h"

namespace services {

/// The room service: greets clients, matches them into rooms and keeps each within its limits. It knows no transport
/// and no clock, so the game and the server run the same one. Every `now` is in seconds.
class RoomHost {
public:
    explicit RoomHost(Outlet& outlet) : outlet_(outlet) {}

    void Connected(PeerId peer, double now);
    /// Takes any bytes at all.
    void Received(PeerId peer, wire::ByteView bytes, double now);
    void Disconnected(PeerId peer);
    /// Call it every few milliseconds, or every frame.
    void Tick(double now);

private:
    /// The players who can meet: same application id, version text and region.
    struct Realm {
        int players = 0;
        std::map<std::string, HostedRoom> rooms;
    };
    using RealmKey = std::tuple<std::string, std::string, std::string>;

    struct Client {
        PeerId peer = 0;
        double connectedAt = 0;
        RateLimit messages = limits::messageRate;
        RateLimit bytes = limits::byteRate;
        RealmKey realmKey = {};
        /// Null before its hello.
        Realm* realm = nullptr;
        HostedRoom* room = nullptr;
        int number = 0;
    };

    void Greet(Client& client, const protocol::Hello& hello);
    Refusal Handle(Client& client, protocol::Message& request, double now);
    Refusal Join(Client& client, protocol::Join& request, double now);
    HostedRoom& CreateRoom(Realm& realm, const protocol::Join& request, double now);
    void LeaveRoom(Client& client);
    void Expel(PeerId peer, std::string reason);
    void Send(PeerId peer, const protocol::Message& message);

    Outlet& outlet_;
    std::unordered_map<PeerId, Client> clients_;
    std::map<RealmKey, Realm> realms_;
    std::uint64_t lastRoomSerial_ = 0;
    double nextSweep_ = 0;
};

}  // namespace services

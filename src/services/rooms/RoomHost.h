#pragma once

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>

#include "services/rooms/HostedRoom.h"
#include "services/rooms/RoomLimits.h"

namespace services {

/// Proves who joins a room: the server asks its database, away from the host's thread. The game's own rooms have none.
class Admission {
public:
    struct Request {
        std::string challenge;
        std::string installId;
        std::string proof;
        std::string nickName;
    };

    virtual ~Admission() = default;
    /// A new random text for one connection to prove its install against.
    virtual std::string Challenge() = 0;
    /// Answered by `RoomHost::Admit` on the host's thread, at any later time; the answer for a peer that has gone
    /// is dropped.
    virtual void Ask(PeerId peer, Request request) = 0;
};

/// What a server asks of its clients on top of the room rules.
struct HostRules {
    /// Null lets anybody join under any name.
    Admission* admission = nullptr;
    /// A connection that is in no room for longer than this, from its start or from leaving one, is ended; 0 never.
    double secondsOutsideRoom = 0;
};

/// The room service: greets clients, matches them into rooms and keeps each within its limits. It knows no transport
/// and no clock, so the game and the server run the same one. Every `now` is in seconds.
class RoomHost {
public:
    explicit RoomHost(Outlet& outlet, HostRules rules = {}) : outlet_(outlet), rules_(rules) {}

    void Connected(PeerId peer, double now);
    /// Takes any bytes at all.
    void Received(PeerId peer, wire::ByteView bytes, double now);
    void Disconnected(PeerId peer);
    /// Call it every few milliseconds, or every frame.
    void Tick(double now);
    /// The answer to `Admission::Ask`: the peer joins unless there is a `refusal`.
    void Admit(PeerId peer, const std::string& refusal, double now);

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
        /// Since it left its last room, or since it connected.
        double outsideSince = 0;
        RateLimit messages = limits::messageRate;
        RateLimit bytes = limits::byteRate;
        RateLimit joins = limits::admittedJoinRate;
        std::string challenge = {};
        /// The join that waits for its admission.
        std::optional<protocol::Join> admitting = {};
        RealmKey realmKey = {};
        /// Null before its hello.
        Realm* realm = nullptr;
        HostedRoom* room = nullptr;
        int number = 0;
    };

    void Greet(Client& client, const protocol::Hello& hello);
    Refusal Handle(Client& client, protocol::Message& request, double now);
    void AskToJoin(Client& client, protocol::Join& request, double now);
    Refusal Join(Client& client, protocol::Join& request, double now);
    HostedRoom& CreateRoom(Realm& realm, const protocol::Join& request, double now);
    void LeaveRoom(Client& client);
    void Expel(PeerId peer, std::string reason, bool idle = false);
    bool HasOverstayed(const Client& client, double now) const;
    void Send(PeerId peer, const protocol::Message& message);

    Outlet& outlet_;
    HostRules rules_;
    std::unordered_map<PeerId, Client> clients_;
    std::map<RealmKey, Realm> realms_;
    std::uint64_t lastRoomSerial_ = 0;
    double nextSweep_ = 0;
};

}  // namespace services

/*
 * Turns what a transport reports about its peers into room membership. A peer gets a `Client` when
 * it connects, a realm with its hello and a room with its join. Received bytes pass the rate and
 * size limits, are decoded, and go to `Greet` or `Handle`, which passes on to the client's
 * `HostedRoom` what it does not settle itself. A `Refusal` is a text handed back up to the caller
 * that sends it, and null means success. Clients hold plain pointers into the maps of realms and
 * rooms, whose entries go when their last player does.
 */
#include "services/rooms/RoomHost.h"

#include <fmt/core.h>

#include <utility>

namespace services {
namespace {

using protocol::JoinMode;

// Counts bytes, not characters: 256 pass, 257 do not, and an empty text does.
template <class... Texts>
bool AreShortNames(const Texts&... texts) {
    return ((texts.size() <= limits::nameBytes) && ...);
}

/// The fullest room with space, so that sailors gather instead of spreading thin.
HostedRoom* FindOpenRoom(std::map<std::string, HostedRoom>& rooms, const std::string& lobby) {
    HostedRoom* best = nullptr;
    for (auto& [name, room] : rooms) {
        const Room& state = room.State();
        if (!state.options.visible || state.options.lobby != lobby || room.IsFull()) continue;
        // Strictly greater, so a tie goes to the first name in map order: of rooms with 3, 5 and 5
        // players, the first with 5.
        if (!best || state.players.size() > best->State().players.size()) best = &room;
    }
    return best;
}

/// A room that the service names and that random joins find: the one that a game makes when it finds none open.
bool IsNewPublicRoom(const protocol::Join& request) {
    return request.mode == JoinMode::Create && request.name.empty() && request.options.visible;
}

}  // namespace

void RoomHost::Connected(PeerId peer, double now) {
    // The time outside a room runs from connecting, not from the hello.
    Client client{.peer = peer, .connectedAt = now, .outsideSince = now};
    if (rules_.admission) client.challenge = rules_.admission->Challenge();
    clients_.emplace(peer, std::move(client));
}

void RoomHost::Received(PeerId peer, wire::ByteView bytes, double now) {
    const auto found = clients_.find(peer);
    if (found == clients_.end()) return;
    Client& client = found->second;

    // Dropping some of a client's reliable messages would leave it out of step with its room, so it has to go.
    if (!client.messages.Take(now) || !client.bytes.Take(now, static_cast<double>(bytes.size()))) {
        // `Expel` erases the entry that `client` refers to, so nothing may touch it afterwards.
        // Both limits come before decoding, so unreadable messages count too.
        return Expel(peer, "too many messages");
    }
    if (bytes.size() > protocol::maxRequestBytes) return Send(peer, protocol::Refused{"the message is too large"});

    std::string error;
    std::optional<protocol::Message> request = protocol::Decode(bytes, error);
    if (!request) return Send(peer, protocol::Refused{error});

    if (const auto* hello = std::get_if<protocol::Hello>(&*request)) return Greet(client, *hello);
    if (const Refusal refusal = Handle(client, *request, now)) Send(peer, protocol::Refused{refusal});
}

void RoomHost::Disconnected(PeerId peer) {
    const auto found = clients_.find(peer);
    if (found == clients_.end()) return;
    Client& client = found->second;
    // Has to come first: it erases an emptied room through `client.realm`, which the next line may
    // destroy.
    LeaveRoom(client);
    if (client.realm && --client.realm->players == 0) realms_.erase(client.realmKey);
    clients_.erase(found);
}

void RoomHost::Tick(double now) {
    for (auto& [key, realm] : realms_) {
        for (auto& [name, room] : realm.rooms) room.FlushStreams(now);
    }

    if (now < nextSweep_) return;
    nextSweep_ = now + 1;
    // Peers are collected first because `Expel` erases from `clients_`, which would invalidate the
    // iterator of the loop.
    std::vector<PeerId> silent;
    std::vector<PeerId> idle;
    for (const auto& [peer, client] : clients_) {
        if (!client.realm && now - client.connectedAt > limits::secondsToSayHello) {
            silent.push_back(peer);
        } else if (HasOverstayed(client, now)) {
            idle.push_back(peer);
        }
    }
    for (const PeerId peer : silent) Expel(peer, "no hello");
    const std::string idleReason =
        fmt::format("the connection joined no room within {} seconds", rules_.secondsOutsideRoom);
    for (const PeerId peer : idle) Expel(peer, idleReason, true);
}

void RoomHost::Admit(PeerId peer, const std::string& refusal, double now) {
    const auto found = clients_.find(peer);
    // The peer may have gone while the answer was on its way.
    if (found == clients_.end() || !found->second.admitting) return;
    Client& client = found->second;
    // Emptied before the outcome is known, so that the client can ask again after a failure.
    protocol::Join request = *std::exchange(client.admitting, std::nullopt);
    if (!refusal.empty()) return Send(peer, protocol::JoinFailed{request.mode, refusal});
    // The room is chosen only now, as rooms may have filled or closed during the wait.
    if (const Refusal failure = Join(client, request, now)) Send(peer, protocol::JoinFailed{request.mode, failure});
}

bool RoomHost::HasOverstayed(const Client& client, double now) const {
    // Waiting for admission is not held against a client, but a failed join does not restart its
    // time. With a limit of 60 and a leave at 100, it is overdue once `now` passes 160.
    const bool waiting = client.room || client.admitting;
    return rules_.secondsOutsideRoom > 0 && !waiting && now - client.outsideSince > rules_.secondsOutsideRoom;
}

void RoomHost::Greet(Client& client, const protocol::Hello& hello) {
    const auto& [appId, appVersion, region] = hello.settings;
    if (client.realm) return Send(client.peer, protocol::Refused{"already connected"});
    // These checks precede the realm, so a client turned away here is never counted and leaves no
    // empty realm behind.
    if (hello.version != protocol::version) return Expel(client.peer, "the server speaks another protocol version");
    if (!AreShortNames(appId, appVersion, region)) return Expel(client.peer, "a setting is too long");

    client.realmKey = {appId, appVersion, region};
    // The pointer stays good while other realms come and go, since a `std::map` does not move its
    // entries.
    client.realm = &realms_[client.realmKey];
    Send(client.peer, protocol::Welcome{++client.realm->players, client.challenge});
}

Refusal RoomHost::Handle(Client& client, protocol::Message& request, double now) {
    if (!client.realm) return "say hello first";

    if (const auto* ping = std::get_if<protocol::Ping>(&request)) {
        Send(client.peer, protocol::Pong{ping->clientTime, now});
        return nullptr;
    }
    if (auto* join = std::get_if<protocol::Join>(&request)) {
        if (client.room) return "already in a room";
        if (client.admitting) return "already joining";
        AskToJoin(client, *join, now);
        return nullptr;
    }
    // A last stream may straggle in behind its sender's leaving.
    if (!client.room) return std::holds_alternative<protocol::Streams>(request) ? nullptr : "not in a room";

    if (std::holds_alternative<protocol::Leave>(request)) {
        LeaveRoom(client);
        client.outsideSince = now;
        // The count covers the whole realm, so it still includes the player who just left the
        // room.
        Send(client.peer, protocol::Left{client.realm->players});
        return nullptr;
    }
    return client.room->Handle(client.number, request, now);
}

void RoomHost::AskToJoin(Client& client, protocol::Join& request, double now) {
    const auto fail = [&](std::string reason) {
        Send(client.peer, protocol::JoinFailed{request.mode, std::move(reason)});
    };
    if (!AreShortNames(request.name, request.options.lobby, request.nickName, request.installId, request.proof)) {
        return fail("a name is too long");
    }
    if (!rules_.admission) {
        if (const Refusal failure = Join(client, request, now)) fail(failure);
        return;
    }
    // Each one costs the database a look-up.
    if (!client.joins.Take(now)) return fail("too many joins in a short time: wait a moment");
    // The answer must not come from inside this call: `admitting` is set only after it, and
    // `Admit` ignores a peer with no waiting join. The request is moved last because its fields
    // are still needed here.
    rules_.admission->Ask(client.peer, {client.challenge, request.installId, request.proof, request.nickName});
    client.admitting = std::move(request);
}

Refusal RoomHost::Join(Client& client, protocol::Join& request, double now) {
    auto& rooms = client.realm->rooms;
    HostedRoom* room = nullptr;
    if (request.mode == JoinMode::Random) {
        room = FindOpenRoom(rooms, request.options.lobby);
        if (!room) return "no room is open";
    } else if (IsNewPublicRoom(request)) {
        // Games that press play together all find no open room, and then all ask for a new one. Whatever order those
        // requests come in, the first makes the room and the others join it until it is full.
        room = FindOpenRoom(rooms, request.options.lobby);
    } else if (const auto named = rooms.find(request.name); named != rooms.end()) {
        // If "Bay" exists, Create fails and JoinOrCreate enters it unless it is full. A name not
        // found, or an empty one for an invisible room, falls through to a new room.
        if (request.mode != JoinMode::JoinOrCreate) return "the room exists";
        room = &named->second;
        if (room->IsFull()) return "the room is full";
    }
    if (!room) room = &CreateRoom(*client.realm, request, now);
    client.room = room;
    client.number = room->Add(client.peer, std::move(request.nickName), now);
    return nullptr;
}

HostedRoom& RoomHost::CreateRoom(Realm& realm, const protocol::Join& request, double now) {
    // An empty or taken name is replaced from one serial shared by all realms. With the serial at
    // 4 and a "room-5" already there, the new room becomes "room-6".
    std::string name = request.name;
    while (name.empty() || realm.rooms.contains(name)) name = "room-" + std::to_string(++lastRoomSerial_);
    return realm.rooms.try_emplace(name, outlet_, name, request.options, now).first->second;
}

void RoomHost::LeaveRoom(Client& client) {
    HostedRoom* room = std::exchange(client.room, nullptr);
    if (!room) return;
    room->Remove(client.number);
    // The key is a copy, because the name belongs to the room being destroyed.
    if (room->State().players.empty()) client.realm->rooms.erase(std::string(room->State().name));
}

// The refusal is sent before the link closes, and the client is removed last. References to it are
// dead on return.
void RoomHost::Expel(PeerId peer, std::string reason, bool idle) {
    Send(peer, protocol::Refused{std::move(reason), true, idle});
    outlet_.Close(peer);
    Disconnected(peer);
}

void RoomHost::Send(PeerId peer, const protocol::Message& message) {
    outlet_.Send(peer, protocol::Encode(message), protocol::DeliveryOf(message));
}

}  // namespace services

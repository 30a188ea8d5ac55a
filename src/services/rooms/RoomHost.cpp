#include "services/rooms/RoomHost.h"

#include <utility>

namespace services {
namespace {

using protocol::JoinMode;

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
        if (!best || state.players.size() > best->State().players.size()) best = &room;
    }
    return best;
}

}  // namespace

void RoomHost::Connected(PeerId peer, double now) {
    clients_.emplace(peer, Client{.peer = peer, .connectedAt = now});
}

void RoomHost::Received(PeerId peer, wire::ByteView bytes, double now) {
    const auto found = clients_.find(peer);
    if (found == clients_.end()) return;
    Client& client = found->second;

    // Dropping some of a client's reliable messages would leave it out of step with its room, so it has to go.
    if (!client.messages.Take(now) || !client.bytes.Take(now, static_cast<double>(bytes.size()))) {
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
    std::vector<PeerId> silent;
    for (const auto& [peer, client] : clients_) {
        if (!client.realm && now - client.connectedAt > limits::secondsToSayHello) silent.push_back(peer);
    }
    for (const PeerId peer : silent) Expel(peer, "no hello");
}

void RoomHost::Greet(Client& client, const protocol::Hello& hello) {
    const auto& [appId, appVersion, region] = hello.settings;
    if (client.realm) return Send(client.peer, protocol::Refused{"already connected"});
    if (hello.version != protocol::version) return Expel(client.peer, "the server speaks another protocol version");
    if (!AreShortNames(appId, appVersion, region)) return Expel(client.peer, "a setting is too long");

    client.realmKey = {appId, appVersion, region};
    client.realm = &realms_[client.realmKey];
    Send(client.peer, protocol::Welcome{++client.realm->players});
}

Refusal RoomHost::Handle(Client& client, protocol::Message& request, double now) {
    if (!client.realm) return "say hello first";

    if (const auto* ping = std::get_if<protocol::Ping>(&request)) {
        Send(client.peer, protocol::Pong{ping->clientTime, now});
        return nullptr;
    }
    if (auto* join = std::get_if<protocol::Join>(&request)) {
        if (client.room) return "already in a room";
        if (const Refusal failure = Join(client, *join, now))
            Send(client.peer, protocol::JoinFailed{join->mode, failure});
        return nullptr;
    }
    // A last stream may straggle in behind its sender's leaving.
    if (!client.room) return std::holds_alternative<protocol::Streams>(request) ? nullptr : "not in a room";

    if (std::holds_alternative<protocol::Leave>(request)) {
        LeaveRoom(client);
        Send(client.peer, protocol::Left{client.realm->players});
        return nullptr;
    }
    return client.room->Handle(client.number, request, now);
}

Refusal RoomHost::Join(Client& client, protocol::Join& request, double now) {
    if (!AreShortNames(request.name, request.options.lobby, request.nickName)) return "a name is too long";

    auto& rooms = client.realm->rooms;
    HostedRoom* room = nullptr;
    if (request.mode == JoinMode::Random) {
        room = FindOpenRoom(rooms, request.options.lobby);
        if (!room) return "no room is open";
    } else if (const auto named = rooms.find(request.name); named != rooms.end()) {
        if (request.mode != JoinMode::JoinOrCreate) return "the room exists";
        room = &named->second;
        if (room->IsFull()) return "the room is full";
    } else {
        room = &CreateRoom(*client.realm, request, now);
    }
    client.room = room;
    client.number = room->Add(client.peer, std::move(request.nickName), now);
    return nullptr;
}

HostedRoom& RoomHost::CreateRoom(Realm& realm, const protocol::Join& request, double now) {
    std::string name = request.name;
    while (name.empty() || realm.rooms.contains(name)) name = "room-" + std::to_string(++lastRoomSerial_);
    return realm.rooms.try_emplace(name, outlet_, name, request.options, now).first->second;
}

void RoomHost::LeaveRoom(Client& client) {
    HostedRoom* room = std::exchange(client.room, nullptr);
    if (!room) return;
    room->Remove(client.number);
    if (room->State().players.empty()) client.realm->rooms.erase(std::string(room->State().name));
}

void RoomHost::Expel(PeerId peer, std::string reason) {
    Send(peer, protocol::Refused{std::move(reason), true});
    outlet_.Close(peer);
    Disconnected(peer);
}

void RoomHost::Send(PeerId peer, const protocol::Message& message) {
    outlet_.Send(peer, protocol::Encode(message), protocol::DeliveryOf(message));
}

}  // namespace services

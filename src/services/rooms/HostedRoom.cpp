/*
 * Runs one room on the host: it checks a member's request against the room's rights and limits,
 * changes the room's state and passes the change on to the members. Handle sends each kind of
 * request to its own method, which returns null or the reason for refusing. Reliable messages
 * leave at once, whereas streams are gathered and go out when FlushStreams is called after their
 * short wait. The race in force, with its creator, gun and time-out, links the publishing of
 * properties to the calls that players may make.
 */
#include "services/rooms/HostedRoom.h"

#include <algorithm>

#include "services/Overloaded.h"
#include "services/rooms/RaceRules.h"
#include "services/rooms/RoomLimits.h"
#include "services/rooms/RoomRights.h"

namespace services {
namespace {

/// Seconds that a stream waits for others to share its datagram. Longer saves packets and costs delay.
constexpr double gatherSeconds = 0.015;

// Measures the table as it is encoded for the wire. Both limits are inclusive.
bool Fits(const Table& table, std::size_t maxKeys, std::size_t maxBytes) {
    wire::Writer writer;
    writer(table);
    return table.size() <= maxKeys && writer.bytes.size() <= maxBytes;
}

auto HasView(ViewId view) {
    return [view](const protocol::Spawn& object) { return object.view == view; };
}

auto OwnedBy(int number) {
    return [number](const protocol::Spawn& object) { return object.view.owner == number; };
}

}  // namespace

HostedRoom::HostedRoom(Outlet& outlet, std::string name, RoomOptions options, double now)
    : outlet_(outlet), createdAt_(now) {
    // Zero, a negative number or one above the limit becomes the limit, so IsFull has a positive
    // number to compare with.
    if (options.maxPlayers <= 0 || options.maxPlayers > limits::playersPerRoom) {
        options.maxPlayers = limits::playersPerRoom;
    }
    room_.name = std::move(name);
    room_.options = std::move(options);
}

// Numbers start at 1 and are not given out again, which leaves 0 free to mean nobody in Broadcast,
// a scene view in GatherStreams and no creator yet in raceCreator_. Whether the room is full is
// for the caller to ask first.
int HostedRoom::Add(PeerId peer, std::string nickName, double now) {
    const Player player{++lastNumber_, std::move(nickName)};
    // Sent before the newcomer is among the peers, who thus hears only of the joining itself,
    // through Joined.
    Broadcast(protocol::PlayerEntered{player});
    if (room_.players.empty()) room_.masterNumber = player.number;
    room_.players.push_back(player);
    peers_[player.number] = peer;

    const auto tell = [&](const protocol::Message& message) {
        outlet_.Send(peer, protocol::Encode(message), protocol::Delivery::Reliable);
    };
    // The room goes first, with the newcomer already in it, then its objects in the order of their
    // creation.
    tell(protocol::Joined{room_, player.number, createdAt_, now});
    for (const protocol::Spawn& object : objects_) tell(object);
    return player.number;
}

// The number must be a member's, as the lookup is not checked. The player is copied because the
// erasure below would leave a pointer into the list stale, and PlayerLeft still needs it.
// Properties that the player wrote stay in the room under the old number.
void HostedRoom::Remove(int number) {
    const Player player = *room_.FindPlayer(number);
    std::erase(room_.players, player);
    peers_.erase(number);

    for (const protocol::Spawn& object : objects_) {
        if (object.view.owner == number) Broadcast(protocol::Despawn{object.view});
    }
    std::erase_if(objects_, OwnedBy(number));
    // Players stand in the order of joining, so the role falls to the longest present: when master
    // 3 leaves players 1, 2 and 3, it goes to 1. In an emptied room the old number stays until Add
    // replaces it.
    if (room_.masterNumber == number && !room_.players.empty()) {
        room_.masterNumber = room_.players.front().number;
        Broadcast(protocol::SetMaster{room_.masterNumber});
    }
    Broadcast(protocol::PlayerLeft{player});
}

// The request is not const because Call stamps its sender on it. Message kinds without a handler
// of their own fall to the last, generic one and are refused.
Refusal HostedRoom::Handle(int sender, protocol::Message& request, double now) {
    return std::visit(Overloaded{
                          [&](protocol::SetProperties& body) { return SetProperties(sender, body, now); },
                          [&](protocol::SetMaster& body) { return SetMaster(sender, body); },
                          [&](protocol::LoadScene& body) { return LoadScene(sender, body); },
                          [&](protocol::Spawn& body) { return Spawn(sender, body); },
                          [&](protocol::Despawn& body) { return Despawn(sender, body); },
                          [&](protocol::Call& body) { return Call(sender, body, now); },
                          [&](protocol::Streams& body) { return GatherStreams(sender, body, now); },
                          [](auto&) { return "only the host sends that message"; },
                      },
                      request);
}

Refusal HostedRoom::SetProperties(int sender, const protocol::SetProperties& request, double now) {
    // Our games publish a race all at once. A part of one would leave a race that no game's options made, and that a
    // player who joins or starts racing then would read in place of the race in force.
    const bool publishesRace = rights::PublishesRace(request.properties);
    if (rights::TouchesRace(request.properties) && !publishesRace) return "a race is published whole";
    if (publishesRace) {
        if (const Refusal refusal = RaceRefusal(sender, request.properties, now)) return refusal;
    }
    // The change is tried on a copy, so a refusal by either limit below leaves the room as it was.
    Room changed;
    changed.properties = room_.properties;
    changed.ChangeProperties(request.properties);
    if (!Fits(changed.properties, limits::propertiesPerRoom, limits::propertyBytesPerRoom)) {
        return "the room holds too many properties";
    }

    // A property counts against whoever wrote it last: if player 2 rewrites a key of player 1, it
    // moves to player 2's share. Building the map from the changed table keeps its keys the same
    // as the room's, on which the lookup with at() relies, since it throws for a missing key.
    std::map<std::string, int> writers;
    Table sendersShare;
    for (const auto& [key, value] : changed.properties) {
        const int writer = request.properties.Has(key) ? sender : propertyWriters_.at(key);
        writers[key] = writer;
        if (writer == sender) sendersShare[key] = value;
    }
    if (!Fits(sendersShare, limits::propertiesPerPlayer, limits::propertyBytesPerPlayer)) {
        return "the player holds too many properties";
    }

    room_.properties = std::move(changed.properties);
    propertyWriters_ = std::move(writers);
    // A new race starts afresh: calls allowed once per race may be made again, and no finish has
    // shortened its time-out yet.
    if (publishesRace) {
        raceCreator_ = sender;
        passedForRace_.clear();
        raceGun_ = request.properties.Float("raceStartTime");
        raceTimeout_ = race::noStartersTimeout;
    }
    // The sender gets it back too, unlike a scene or an object, which the sender is not told of.
    Broadcast(request);
    return nullptr;
}

Refusal HostedRoom::RaceRefusal(int sender, const Table& race, double now) const {
    // What no game would take, so that no game need refuse it and have its master client publish another.
    if (!race::UnusableKey(race).empty()) return "a race holds only what the race options publish";
    // Room time counts seconds from the room's creation, the moment that Joined tells each
    // newcomer.
    const double roomTime = now - createdAt_;
    if (!race::GunJustPublished(race.Float("raceStartTime"), roomTime)) return "a race starts a count-down from now";

    // In a public room, a race that others may be sailing is theirs to finish: each new race sends them back to the
    // start. The master client publishes the next once its clock times the race out; anybody may once every clock has.
    const bool othersSail = room_.options.visible && room_.players.size() > 1;
    // A friends room, a lone player or a room without a race yet may publish at any time.
    // Otherwise the comparison is strict, so a race published exactly at the replaceable moment
    // passes.
    if (othersSail && raceGun_ &&
        roomTime < race::ReplaceableFrom(*raceGun_, raceTimeout_, sender == room_.masterNumber)) {
        return "a race that is being sailed is sailed to its end";
    }
    return nullptr;
}

Refusal HostedRoom::SetMaster(int sender, const protocol::SetMaster& request) {
    if (sender != room_.masterNumber) return "only the master client hands the role on";
    if (!room_.FindPlayer(request.number)) return "no such player";
    // Handing the role to oneself succeeds without a message, as nothing changes.
    if (request.number == sender) return nullptr;
    room_.masterNumber = request.number;
    Broadcast(request);
    return nullptr;
}

Refusal HostedRoom::LoadScene(int sender, const protocol::LoadScene& request) {
    if (sender != room_.masterNumber) return "only the master client loads a scene";
    if (request.buildIndex != rights::roomScene) return "a room loads only the sailing scene";
    room_.scene = request.buildIndex;
    Broadcast(request, sender);
    return nullptr;
}

Refusal HostedRoom::Spawn(int sender, const protocol::Spawn& request) {
    // Remove clears objects by the owner in their view, so an object made under another's number
    // would go with the wrong player. It also keeps 0, the owner of scene views, out of the list.
    if (request.view.owner != sender) return "an object belongs to its creator";
    if (request.templateName.size() > limits::nameBytes) return "the name is too long";
    if (std::any_of(objects_.begin(), objects_.end(), HasView(request.view))) return "the object exists";
    if (objects_.size() >= limits::objectsPerRoom) return "the room holds too many objects";
    const auto owned = static_cast<std::size_t>(std::count_if(objects_.begin(), objects_.end(), OwnedBy(sender)));
    if (owned >= limits::objectsPerPlayer) return "the player holds too many objects";
    objects_.push_back(request);
    Broadcast(request, sender);
    return nullptr;
}

Refusal HostedRoom::Despawn(int sender, const protocol::Despawn& request) {
    if (request.view.owner != sender) return "only its owner destroys an object";
    // The count of erased objects tells whether there was one; a second request for the same view
    // is refused.
    if (std::erase_if(objects_, HasView(request.view)) == 0) return "no such object";
    Broadcast(request, sender);
    return nullptr;
}

Refusal HostedRoom::Call(int sender, protocol::Call& request, double now) {
    if (request.name.size() > limits::nameBytes) return "the name is too long";
    if (request.target != Target::All && request.target != Target::Others) return "unknown target";
    if (const Refusal refusal = CallRefusal(sender, request.name)) return refusal;
    const rights::CallRule* rule = rights::RuleFor(request.name);
    // Noted only after CallRefusal has let the call through. The list holds views of text, so it
    // takes the rule's own name, not the request's, which goes away with the message.
    if (rule && rule->oncePerRace) passedForRace_.push_back(rule->call);
    // The master client's clock cuts the race short at the first finish that it hears of. Whether the boat sailed it
    // is for the games to judge: the host takes every report, so that it never holds the master's next race back.
    if (request.name == rights::finishReportCall && raceGun_) {
        // Seconds since the gun. Taking the smaller value lets a later finish change nothing:
        // after one at 300, the time-out is at most 300 + firstFinishTimeout, and one at 320
        // leaves it there.
        const auto clock = static_cast<float>(now - createdAt_ - *raceGun_);
        raceTimeout_ = std::min(raceTimeout_, clock + race::firstFinishTimeout);
    }
    // Overwrites whatever number the client wrote, so receivers can rely on the sender.
    request.sender = sender;
    Broadcast(request, request.target == Target::Others ? sender : 0);
    return nullptr;
}

// A call without a rule is open to everyone.
Refusal HostedRoom::CallRefusal(int sender, std::string_view call) const {
    const rights::CallRule* rule = rights::RuleFor(call);
    if (!rule) return nullptr;
    if (const Refusal refusal = RoleRefusal(sender, *rule)) return refusal;
    if (rule->oncePerRace && std::ranges::find(passedForRace_, rule->call) != passedForRace_.end()) {
        return "that call has been made for this race";
    }
    return nullptr;
}

Refusal HostedRoom::RoleRefusal(int sender, const rights::CallRule& rule) const {
    switch (room_.options.visible ? rule.inPublicRoom : rule.inFriendsRoom) {
        case rights::Sender::Nobody:
            return room_.options.visible ? "that call is only for a friends room" : "nobody sends that call";
        case rights::Sender::Anyone: return nullptr;
        case rights::Sender::MasterClient:
            return sender == room_.masterNumber ? nullptr : "only the master client sends that call";
        case rights::Sender::RaceCreator:
            return sender == RaceCreator() ? nullptr : "only the race's creator sends that call";
    }
    // Reached only by a value outside the enumeration, which is refused.
    return "nobody sends that call";
}

// Before the first race the creator is 0, which no player has, so the master client stands in. A
// creator who leaves and joins again has a new number and does not regain the part.
int HostedRoom::RaceCreator() const {
    return room_.FindPlayer(raceCreator_) ? raceCreator_ : room_.masterNumber;
}

Refusal HostedRoom::GatherStreams(int sender, const protocol::Streams& request, double now) {
    for (const protocol::StreamUpdate& update : request.updates) {
        const bool sceneView = update.view.owner == 0;
        // The master client streams for scene views, whose owner is 0. A refusal ends the request
        // here, but updates ahead of this one stay gathered.
        if (sender != (sceneView ? room_.masterNumber : update.view.owner)) return "only its owner streams for a view";
        // No fault of the sender's: a stream can overtake its object's creation.
        if (!sceneView && std::none_of(objects_.begin(), objects_.end(), HasView(update.view))) continue;

        wire::Bytes encoded = protocol::EncodeUpdate(update);
        if (encoded.size() > protocol::maxBatchBytes) return "the stream is too large";
        // Only the first update sets the moment, so later ones cannot put it off: one at 10.000
        // sets 10.015, and another at 10.010 leaves that as it is.
        if (gathered_.empty()) flushAt_ = now + gatherSeconds;
        gathered_.push_back({sender, std::move(encoded)});
    }
    return nullptr;
}

// Gathered streams leave through here alone, so it must be called regularly. Updates are packed
// anew for each member, because nobody gets their own back.
void HostedRoom::FlushStreams(double now) {
    if (gathered_.empty() || now < flushAt_) return;
    std::vector<wire::ByteView> fromOthers;
    for (const auto& [number, peer] : peers_) {
        fromOthers.clear();
        for (const GatheredUpdate& update : gathered_) {
            if (update.sender != number) fromOthers.emplace_back(update.encoded);
        }
        for (const wire::Bytes& batch : protocol::PackUpdates(fromOthers)) {
            outlet_.Send(peer, batch, protocol::Delivery::Unreliable);
        }
    }
    // Cleared last, as fromOthers only views the bytes kept here.
    gathered_.clear();
}

// Encodes once for all receivers. The default exception of 0 matches no player, so everybody gets
// the message.
void HostedRoom::Broadcast(const protocol::Message& message, int except) {
    const wire::Bytes encoded = protocol::Encode(message);
    for (const auto& [number, peer] : peers_) {
        if (number != except) outlet_.Send(peer, encoded, protocol::Delivery::Reliable);
    }
}

}  // namespace services

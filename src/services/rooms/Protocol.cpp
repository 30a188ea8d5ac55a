/*
 * Turns the messages between a room client and the host into bytes and back. A record lists its
 * members once, in a `Fields` overload, and as `io` may be the writer or the reader, both
 * directions keep the same order. On the wire a message is its position in `Message`, then its
 * members. Stream updates can also be encoded one by one with `EncodeUpdate` and joined by
 * `PackUpdates` into messages that `Decode` reads as ordinary `Streams`.
 */
#include "services/rooms/Protocol.h"

#include <algorithm>
#include <utility>

namespace services {

// The members of each record, in their order on the wire.
// clang-format off
static void Fields(auto& io, Player& m)          { io(m.number, m.nickName); }
static void Fields(auto& io, ConnectSettings& m) { io(m.appId, m.appVersion, m.region); }
static void Fields(auto& io, RoomOptions& m)     { io(m.visible, m.maxPlayers, m.lobby); }
static void Fields(auto& io, Room& m)            { io(m.name, m.options, m.players, m.masterNumber, m.scene, m.properties); }
static void Fields(auto& io, ViewId& m)          { io(m.owner, m.serial); }

namespace protocol {

static void Fields(auto& io, Hello& m)         { io(m.version, m.settings); }
static void Fields(auto& io, Join& m)          { io(m.mode, m.name, m.options, m.nickName, m.installId, m.proof); }
// No members, so its kind, 3, is all that travels.
static void Fields(auto&, Leave&)              {}
static void Fields(auto& io, Ping& m)          { io(m.clientTime); }
static void Fields(auto& io, SetProperties& m) { io(m.properties); }
static void Fields(auto& io, SetMaster& m)     { io(m.number); }
static void Fields(auto& io, LoadScene& m)     { io(m.buildIndex); }
static void Fields(auto& io, Spawn& m)         { io(m.view, m.templateName, m.position, m.rotation); }
static void Fields(auto& io, Despawn& m)       { io(m.view); }
static void Fields(auto& io, Call& m)          { io(m.view, m.name, m.target, m.arguments, m.sentMillis, m.sender); }
static void Fields(auto& io, StreamUpdate& m)  { io(m.view, m.component, m.sentMillis, m.items); }
static void Fields(auto& io, Streams& m)       { io(m.updates); }
static void Fields(auto& io, Welcome& m)       { io(m.playersOnline, m.challenge); }
static void Fields(auto& io, Pong& m)          { io(m.clientTime, m.hostTime); }
static void Fields(auto& io, Refused& m)       { io(m.reason, m.fatal, m.idle); }
static void Fields(auto& io, Joined& m)        { io(m.room, m.localNumber, m.createdHostTime, m.hostTime); }
static void Fields(auto& io, JoinFailed& m)    { io(m.mode, m.reason); }
static void Fields(auto& io, Left& m)          { io(m.playersOnline); }
static void Fields(auto& io, PlayerEntered& m) { io(m.player); }
static void Fields(auto& io, PlayerLeft& m)    { io(m.player); }
static void Fields(auto& io, Disconnected& m)  { io(m.cause); }
// clang-format on

namespace {

/// An empty message of the kind at that position in `Message`.
template <std::size_t index = 0>
std::optional<Message> MessageOfKind(std::size_t kind) {
    // The recursion ends one past the last alternative, so a kind of 20 or more gives nothing.
    // Kind 2 passes 0 and 1 and gives an empty `Join`.
    if constexpr (index == std::variant_size_v<Message>) {
        return std::nullopt;
    } else {
        return kind == index ? Message(std::in_place_index<index>) : MessageOfKind<index + 1>(kind);
    }
}

}  // namespace

Delivery DeliveryOf(const Message& message) {
    // A ping that had to be sent again would measure the wait for that, not the way there and back.
    const bool perishable = std::holds_alternative<Streams>(message) || std::holds_alternative<Ping>(message) ||
                            std::holds_alternative<Pong>(message);
    return perishable ? Delivery::Unreliable : Delivery::Reliable;
}

wire::Bytes Encode(const Message& message) {
    wire::Writer writer;
    std::visit([&](const auto& body) { writer(message.index(), body); }, message);
    // A member is not moved implicitly on return; without the move the whole buffer would be
    // copied.
    return std::move(writer.bytes);
}

std::optional<Message> Decode(wire::ByteView bytes, std::string& error) {
    wire::Reader reader(bytes);
    std::size_t kind = 0;
    reader(kind);
    std::optional<Message> message = MessageOfKind(kind);
    if (message) {
        std::visit(reader, *message);
    } else {
        reader.Fail("unknown kind of message");
    }
    if (!reader.AtEnd()) reader.Fail("message is too long");
    if (!reader.Error()) return message;
    error = reader.Error();
    return std::nullopt;
}

// Writes no kind in front, so the result is not yet a message that `Decode` could read.
wire::Bytes EncodeUpdate(const StreamUpdate& update) {
    wire::Writer writer;
    writer(update);
    return std::move(writer.bytes);
}

std::vector<wire::Bytes> PackUpdates(std::span<const wire::ByteView> encodedUpdates) {
    static const std::size_t streamsKind = Message(Streams{}).index();
    std::vector<wire::Bytes> messages;
    while (!encodedUpdates.empty()) {
        // The first update goes in whatever its size, so each round takes at least one and the
        // loop ends. One above the limit travels alone.
        std::size_t count = 1;
        std::size_t size = encodedUpdates[0].size();
        // Of 500, 600 and 200 bytes the first two share a message, as 1100 is within 1200 and 1300
        // is not; the third starts the next. The sum leaves out the kind and the count.
        while (count < encodedUpdates.size() && size + encodedUpdates[count].size() <= maxBatchBytes) {
            size += encodedUpdates[count++].size();
        }
        wire::Writer writer;
        writer.bytes.reserve(size + sizeof count);
        // Has to match what `Decode` expects of a `Streams`: its kind, the number of updates, then
        // the updates. A member added to `Streams` must be written here too.
        writer(streamsKind, count);
        for (wire::ByteView update : encodedUpdates.first(count)) writer.Append(update);
        messages.push_back(std::move(writer.bytes));
        encodedUpdates = encodedUpdates.subspan(count);
    }
    return messages;
}

}  // namespace protocol
}  // namespace services

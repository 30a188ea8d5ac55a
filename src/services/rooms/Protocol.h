#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "services/rooms/RoomTypes.h"
#include "services/rooms/Wire.h"

/// What a room client and the room host say to each other. Times are seconds on the clock of whoever is named.
namespace services::protocol {

/// Raise it with every change to a message or to their order in `Message`.
constexpr int version = 2;

/// The largest message that the host accepts, and the largest that it sends (a room with all its properties).
constexpr std::size_t maxRequestBytes = 16 * 1024;
constexpr std::size_t maxReplyBytes = 64 * 1024;
/// Streams travel in batches that fit one datagram, so that a lost fragment never costs more than itself.
constexpr std::size_t maxBatchBytes = 1200;

enum class Delivery : std::uint8_t { Reliable, Unreliable };

// From a client

struct Hello {
    int version = protocol::version;
    ConnectSettings settings = {};
};
enum class JoinMode : std::uint8_t { Random, Create, JoinOrCreate };
struct Join {
    JoinMode mode = JoinMode::Random;
    std::string name = {};
    RoomOptions options = {};
    std::string nickName = {};
    /// For a host that asks who joins: the install, and its answer to the host's challenge. The host keeps both to
    /// itself.
    std::string installId = {};
    std::string proof = {};
};
struct Leave {};
struct Ping {
    double clientTime = 0;
};

// From a client to its room, passed on by the host once it has checked the sender's rights

/// A null value removes its key.
struct SetProperties {
    Table properties;
};
struct SetMaster {
    int number = 0;
};
struct LoadScene {
    int buildIndex = 0;
};
struct Spawn {
    ViewId view;
    std::string templateName;
    engine::Vec3 position{0, 0, 0};
    engine::Quat rotation{1, 0, 0, 0};
};
struct Despawn {
    ViewId view;
};
struct Call {
    ViewId view;
    std::string name;
    Target target = Target::All;
    std::vector<Value> arguments = {};
    std::uint32_t sentMillis = 0;
    /// Filled in by the host, whatever the client claims.
    int sender = 0;
};
struct StreamUpdate {
    ViewId view;
    /// Position among the view's observed components.
    std::uint8_t component = 0;
    std::uint32_t sentMillis = 0;
    std::vector<Value> items = {};
};
struct Streams {
    std::vector<StreamUpdate> updates;
};

// From the host

struct Welcome {
    int playersOnline = 0;
    /// What the client proves its install against when it joins; empty when the host does not ask.
    std::string challenge = {};
};
struct Pong {
    double clientTime = 0;
    double hostTime = 0;
};
/// A message was not acted on. When `fatal`, the host also ends the connection.
struct Refused {
    std::string reason;
    bool fatal = false;
    /// The connection ends because it was in no room for too long; a client may quietly make a new one.
    bool idle = false;
};
/// Followed by a `Spawn` for every object in the room.
struct Joined {
    Room room;
    int localNumber = 0;
    double createdHostTime = 0;
    double hostTime = 0;
};
struct JoinFailed {
    JoinMode mode = JoinMode::Random;
    std::string reason;
};
struct Left {
    int playersOnline = 0;
};
struct PlayerEntered {
    Player player;
};
/// Comes after a `Despawn` for each of the player's objects and, if it was the master client, a `SetMaster`.
struct PlayerLeft {
    Player player;
};
/// Made by the client for itself when its connection ends.
struct Disconnected {
    DisconnectCause cause = DisconnectCause::Requested;
};

using Message =
    std::variant<Hello, Refused, Join, Leave, Ping, SetProperties, SetMaster, LoadScene, Spawn, Despawn, Call, Streams,
                 Welcome, Pong, Joined, JoinFailed, Left, PlayerEntered, PlayerLeft, Disconnected>;

Delivery DeliveryOf(const Message& message);

wire::Bytes Encode(const Message& message);
/// Nothing, and the reason in `error`, unless `bytes` is exactly one well-formed message.
std::optional<Message> Decode(wire::ByteView bytes, std::string& error);

/// The host encodes each update once, however many players receive it, and packs them into `Streams` messages.
wire::Bytes EncodeUpdate(const StreamUpdate& update);
std::vector<wire::Bytes> PackUpdates(std::span<const wire::ByteView> encodedUpdates);

}  // namespace services::protocol

#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <vector>

#include "services/Value.h"

namespace services {

struct Player {
    /// Counts from 1 in the order of joining and is never used twice in a room; 0 is nobody.
    int number = 0;
    std::string nickName;

    bool operator==(const Player&) const = default;
};

/// Players meet only those who connected with the same three values.
struct ConnectSettings {
    std::string appId;
    std::string appVersion;
    /// Empty means "us".
    std::string region;
};

struct RoomOptions {
    /// An invisible room is found by its name only, never by a random join.
    bool visible = true;
    /// 0 is as many as the service allows.
    int maxPlayers = 0;
    /// A random join looks in one lobby; empty is the default lobby.
    std::string lobby;
};

/// What every member knows about its room.
struct Room {
    std::string name;
    RoomOptions options;
    /// By rising number, the local player included.
    std::vector<Player> players;
    int masterNumber = 0;
    /// Build index of the scene that the master client loaded for the room; -1 before it has.
    int scene = -1;
    Table properties;

    /// Null when that player is not in the room.
    const Player* FindPlayer(int number) const;
    /// Merges `changes` into the properties; a null value removes its key.
    void ChangeProperties(const Table& changes);
};

/// Names a network view within its room.
struct ViewId {
    /// The player who created the object; 0 for a view that is part of the scene.
    int owner = 0;
    int serial = 0;

    auto operator<=>(const ViewId&) const = default;  // NOLINT(modernize-use-nullptr)
};

/// Who receives a remote call. Either way it travels through the service, in one order for everybody.
enum class Target : std::uint8_t { All, Others };

/// Where a remote call or a stream came from.
struct MessageInfo {
    Player sender;
    /// Shared network time of sending, in milliseconds. It wraps after 49.7 days.
    std::uint32_t sentMillis = 0;
    /// The same in seconds, as the receiver's clock unwraps it.
    double sentTime = 0;

    double SentTime() const { return sentTime; }
};

enum class DisconnectCause : std::uint8_t {
    /// The client asked for it.
    Requested,
    /// The server never answered.
    Unreachable,
    /// The server stopped or went silent.
    ConnectionLost,
    /// The server turned the client away.
    Refused,
    /// The server ended a connection that was in no room for too long.
    Idle,
};

}  // namespace services

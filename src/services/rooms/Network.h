#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "services/rooms/RoomTypes.h"

namespace engine {
class GameObject;
}

namespace services {

/// The game's connection to the room service, which runs in this process unless a server is set.
/// Requests return at once; their answers reach every active `RoomCallbacks` component at the start of a later frame.
/// A request that makes no sense in the current state (leaving while in no room) does nothing.
class Network {
public:
    // Connection

    /// The name that others see; it is sent with the next join.
    static void SetNickName(std::string nickName);
    static const std::string& NickName();
    /// When on, this client loads the room's scene when the master client loads it, which is the sailing scene only.
    static void SetSyncScene(bool on);

    /// Ends in `OnConnectedToMaster` or `OnDisconnected`. Does nothing while connecting or connected.
    static void Connect(const ConnectSettings& settings);
    /// Ends in `OnDisconnected`, after `OnLeftRoom` when in a room.
    static void Disconnect();
    /// True from `OnConnectedToMaster` until `Disconnect` or the loss of the connection.
    static bool IsConnected();
    static const std::string& Region();
    /// Players connected with the same settings, this one included, as of connecting or leaving a room.
    static int PlayersOnline();
    /// Round trip to the service in milliseconds.
    static int Ping();
    /// For how many seconds the connection is kept up while the app runs no frames.
    static float KeepAliveInBackground();
    /// Sends what is waiting now instead of with the next frame.
    static void SendAllOutgoing();

    // Finding a room

    /// Joins a visible room with space: `OnJoinedRoom`, or `OnJoinRandomFailed` when there is none.
    static void JoinRandomRoom(std::string lobby = {});
    /// These two end in `OnJoinedRoom` or `OnJoinRoomFailed`. The service names a room that is created without a name;
    /// when that room is to be visible, it joins the player to a visible room with space in that lobby instead, if
    /// one has come since, so that players who all found none still meet.
    static void JoinOrCreateRoom(std::string name, RoomOptions options);
    static void CreateRoom(std::string name, RoomOptions options);
    /// Ends in `OnLeftRoom`, with every network-created object destroyed.
    static void LeaveRoom();

    // The room

    static bool InRoom();
    /// An empty room with no players while in none.
    static const Room& CurrentRoom();
    static int PlayerCount() { return static_cast<int>(CurrentRoom().players.size()); }
    static Player LocalPlayer();
    static std::vector<Player> OtherPlayers();
    /// The player after the local one in the room's list, wrapping round; the local player when alone.
    static Player NextPlayer();
    static bool IsMasterClient();
    /// Hands the role on. Master client only.
    static void SetMasterClient(const Player& player);
    /// Loads a scene here and for the room. Master client only.
    static void LoadLevel(int buildIndex);

    static const Table& RoomProperties() { return CurrentRoom().properties; }
    /// Merges `properties` into the room's. They change, here too, when the service reports back.
    static void SetRoomProperties(Table properties);

    /// Shared network time: seconds since the room was created, 0 while in none. It never runs backwards in a room.
    static double Time();

    // Objects

    /// Creates the template of that name for everyone in the room, now and later, owned by this client. Its root
    /// needs a `NetworkView`. Null when in no room or when there is no such template.
    static engine::GameObject* Instantiate(std::string_view templateName, engine::Vec3 position = engine::Vec3(0, 0, 0),
                                           engine::Quat rotation = engine::Quat(1, 0, 0, 0));
    /// Destroys an object that this client created, everywhere.
    static void Destroy(engine::GameObject& object);
};

}  // namespace services

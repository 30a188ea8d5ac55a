#pragma once

#include <string>

#include "services/rooms/Network.h"
#include "services/rooms/NetworkComponent.h"

namespace services {

/// Base of the components that hear from the room service. Those on shown objects are told, in the order of their
/// creation, at the start of a frame; `Network` already reflects the news by then.
class RoomCallbacks : public NetworkComponent {
public:
    RoomCallbacks();

    virtual void OnConnectedToMaster() {}
    virtual void OnDisconnected(DisconnectCause /*cause*/) {}

    virtual void OnJoinedRoom() {}
    virtual void OnJoinRandomFailed() {}
    /// A named room is full, or a room could not be created.
    virtual void OnJoinRoomFailed(const std::string& /*reason*/) {}
    /// Also comes, before `OnDisconnected`, when the connection ends while in a room.
    virtual void OnLeftRoom() {}

    virtual void OnPlayerEnteredRoom(const Player& /*player*/) {}
    virtual void OnPlayerLeftRoom(const Player& /*player*/) {}
    virtual void OnMasterClientSwitched(const Player& /*master*/) {}
    virtual void OnRoomPropertiesUpdate(const Table& /*changed*/) {}
};

}  // namespace services

#pragma once

#include <cstdint>
#include <stop_token>
#include <string>
#include <unordered_map>

#include "services/rooms/Enet.h"
#include "services/rooms/RoomHost.h"

namespace server {

/// The room host on a UDP port.
class RoomServer : private services::Outlet {
public:
    static constexpr std::size_t maxPlayers = 2048;

    /// Throws `std::system_error` when it cannot listen there.
    RoomServer(const std::string& address, std::uint16_t port);

    /// Serves until `stop` is set, then tells every client that it is disconnected.
    void Run(const std::stop_token& stop);

private:
    struct Connection {
        ENetPeer* peer;
        services::enet::SilenceWatch silence;
    };

    void Send(services::PeerId id, services::wire::ByteView message, services::protocol::Delivery delivery) override;
    void Close(services::PeerId id) override;

    void Receive();
    void Handle(const ENetEvent& event, double now);
    void Forget(services::PeerId id);
    void DropSilent(double now);

    services::enet::Host socket_;
    services::RoomHost host_{*this};
    std::unordered_map<services::PeerId, Connection> connections_;
    std::unordered_map<const ENetPeer*, services::PeerId> ids_;
    services::PeerId lastId_ = 0;
};

}  // namespace server

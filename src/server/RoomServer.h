#pragma once

#include <cstdint>
#include <optional>
#include <stop_token>
#include <string>
#include <unordered_map>

#include "server/Doorman.h"
#include "services/rooms/Enet.h"
#include "services/rooms/RoomHost.h"

namespace server {

/// The room host on a UDP port.
class RoomServer : private services::Outlet {
public:
    static constexpr std::size_t maxPlayers = 2048;
    struct Limits {
        /// A school or club behind one router shares its address.
        std::size_t connectionsPerAddress = 64;
        /// Time enough to connect and join on a poor network.
        double secondsOutsideRoom = 10;
    };

    /// Throws `std::system_error` when it cannot listen there. Joins are checked against `store`'s name registry.
    RoomServer(const std::string& address, std::uint16_t port, services::DocumentStore& store, Limits limits);

    /// Serves until `stop` is set, then tells every client that it is disconnected.
    void Run(const std::stop_token& stop);

private:
    struct Connection {
        ENetPeer* peer;
        services::enet::SilenceWatch silence;
        enet_uint32 address = 0;
        /// Since it was told to go.
        std::optional<double> closingSince = std::nullopt;
    };

    void Send(services::PeerId id, services::wire::ByteView message, services::protocol::Delivery delivery) override;
    void Close(services::PeerId id) override;

    void Receive();
    void Handle(const ENetEvent& event, double now);
    void Accept(ENetPeer& peer, double now);
    void Forget(services::PeerId id);
    void DropSilent(double now);

    services::enet::Host socket_;
    Limits limits_;
    Doorman doorman_;
    services::RoomHost host_;
    std::unordered_map<services::PeerId, Connection> connections_;
    std::unordered_map<const ENetPeer*, services::PeerId> ids_;
    std::unordered_map<enet_uint32, std::size_t> perAddress_;
    services::PeerId lastId_ = 0;
    double now_ = 0;
};

}  // namespace server

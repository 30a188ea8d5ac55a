#include "server/RoomServer.h"

#include <fmt/core.h>

#include <cerrno>
#include <system_error>
#include <thread>

#include "services/SteadyClock.h"

namespace server {
namespace {

using namespace services;
using namespace std::chrono_literals;

/// ENet walks through all its peers whenever it is serviced, so it is serviced by the clock and not per datagram.
constexpr auto tick = 3ms;
constexpr auto tickWhenEmpty = 20ms;
/// Each round takes up to 256 datagrams. Bounded, so that a flood cannot keep the server from sending.
constexpr int roundsPerTick = 16;
constexpr double sweepSeconds = 0.1;
constexpr int socketBufferBytes = 4 * 1024 * 1024;

enet::Host Listen(const std::string& address, std::uint16_t port) {
    ENetAddress local{.host = 0, .port = port};
    const bool readable = enet_address_set_host_ip(&local, address.c_str()) == 0;
    if (!readable) throw std::system_error(EINVAL, std::generic_category(), address + " is not an IPv4 address");
    enet::Host host = enet::OpenHost(&local, RoomServer::maxPlayers);
    if (!host) throw std::system_error(errno, std::generic_category(), fmt::format("UDP {}:{}", address, port));
    enet_socket_set_option(host->socket, ENET_SOCKOPT_RCVBUF, socketBufferBytes);
    enet_socket_set_option(host->socket, ENET_SOCKOPT_SNDBUF, socketBufferBytes);
    return host;
}

}  // namespace

RoomServer::RoomServer(const std::string& address, std::uint16_t port) : socket_(Listen(address, port)) {}

void RoomServer::Run(const std::stop_token& stop) {
    double nextSweep = 0;
    while (!stop.stop_requested()) {
        Receive();
        const double now = SteadySeconds();
        if (now >= nextSweep) {
            nextSweep = now + sweepSeconds;
            DropSilent(now);
            for (ENetPeer& peer : std::span(socket_->peers, socket_->peerCount)) enet::LimitBackOff(peer);
        }
        host_.Tick(now);
        enet_host_flush(socket_.get());
        std::this_thread::sleep_for(connections_.empty() ? tickWhenEmpty : tick);
    }
    for (const auto& [id, connection] : connections_) enet_peer_disconnect_now(connection.peer, 0);
}

void RoomServer::Send(PeerId id, wire::ByteView message, protocol::Delivery delivery) {
    enet::Send(*connections_.at(id).peer, message, delivery);
}

void RoomServer::Close(PeerId id) {
    enet_peer_disconnect_later(connections_.at(id).peer, 0);
}

void RoomServer::Receive() {
    ENetEvent event;
    for (int round = 0; round < roundsPerTick && enet_host_service(socket_.get(), &event, 0) > 0; ++round) {
        const double now = SteadySeconds();
        do {
            Handle(event, now);
        } while (enet_host_check_events(socket_.get(), &event) > 0);
    }
}

void RoomServer::Handle(const ENetEvent& event, double now) {
    const std::unique_ptr<ENetPacket, decltype(&enet_packet_destroy)> packet(event.packet, &enet_packet_destroy);
    const auto known = ids_.find(event.peer);
    if (event.type == ENET_EVENT_TYPE_RECEIVE) {
        if (known == ids_.end()) return;
        connections_.at(known->second).silence.Heard(now);
        return host_.Received(known->second, {packet->data, packet->dataLength}, now);
    }

    // Also on a new connection: ENet may give it the slot of one that it ended without a word.
    if (known != ids_.end()) Forget(known->second);
    if (event.type != ENET_EVENT_TYPE_CONNECT) return;
    enet::Tune(*event.peer);
    ids_[event.peer] = ++lastId_;
    connections_.emplace(lastId_, Connection{event.peer, enet::SilenceWatch(now)});
    host_.Connected(lastId_, now);
}

void RoomServer::Forget(PeerId id) {
    host_.Disconnected(id);
    ids_.erase(connections_.at(id).peer);
    connections_.erase(id);
}

void RoomServer::DropSilent(double now) {
    std::vector<PeerId> silent;
    for (auto& [id, connection] : connections_) {
        if (connection.silence.IsSilent(*connection.peer, now)) silent.push_back(id);
    }
    for (const PeerId id : silent) {
        enet_peer_disconnect_now(connections_.at(id).peer, 0);
        Forget(id);
    }
}

}  // namespace server

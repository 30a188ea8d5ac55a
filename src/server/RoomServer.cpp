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
/// A connection that has been told to go gets this long to hear why, and is then ended.
constexpr double closingSeconds = 2;
/// Connections from one address beyond its limit that may still be told why; any more are ended without a word.
constexpr std::size_t refusalsTold = 8;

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

RoomServer::RoomServer(const std::string& address, std::uint16_t port, DocumentStore& store, Limits limits)
    : socket_(Listen(address, port)),
      limits_(limits),
      doorman_(store),
      host_(*this, {.admission = &doorman_, .secondsOutsideRoom = limits.secondsOutsideRoom}) {}

void RoomServer::Run(const std::stop_token& stop) {
    double nextSweep = 0;
    while (!stop.stop_requested()) {
        Receive();
        const double now = now_ = SteadySeconds();
        for (const Doorman::Answer& answer : doorman_.TakeAnswers()) host_.Admit(answer.peer, answer.refusal, now);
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
    Connection& connection = connections_.at(id);
    enet_peer_disconnect_later(connection.peer, 0);
    if (!connection.closingSince) connection.closingSince = now_;
}

void RoomServer::Receive() {
    ENetEvent event;
    for (int round = 0; round < roundsPerTick && enet_host_service(socket_.get(), &event, 0) > 0; ++round) {
        const double now = now_ = SteadySeconds();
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
    if (event.type == ENET_EVENT_TYPE_CONNECT) Accept(*event.peer, now);
}

void RoomServer::Accept(ENetPeer& peer, double now) {
    const enet_uint32 address = peer.address.host;
    const std::size_t fromThere = ++perAddress_[address];
    const std::size_t limit = limits_.connectionsPerAddress;
    if (fromThere > limit + refusalsTold) {
        if (--perAddress_[address] == 0) perAddress_.erase(address);
        return enet_peer_disconnect_now(&peer, 0);
    }
    enet::Tune(peer);
    ids_[&peer] = ++lastId_;
    connections_.emplace(lastId_, Connection{&peer, enet::SilenceWatch(now), address});
    if (fromThere <= limit) return host_.Connected(lastId_, now);

    const std::string reason = fmt::format("too many connections from one address: the limit is {}", limit);
    enet::Send(peer, protocol::Encode(protocol::Refused{reason, true}), protocol::Delivery::Reliable);
    Close(lastId_);
}

void RoomServer::Forget(PeerId id) {
    host_.Disconnected(id);
    const Connection& connection = connections_.at(id);
    if (--perAddress_[connection.address] == 0) perAddress_.erase(connection.address);
    ids_.erase(connection.peer);
    connections_.erase(id);
}

void RoomServer::DropSilent(double now) {
    std::vector<PeerId> silent;
    for (auto& [id, connection] : connections_) {
        const bool overdue = connection.closingSince && now - *connection.closingSince > closingSeconds;
        if (connection.silence.IsSilent(*connection.peer, now) || overdue) silent.push_back(id);
    }
    for (const PeerId id : silent) {
        enet_peer_disconnect_now(connections_.at(id).peer, 0);
        Forget(id);
    }
}

}  // namespace server

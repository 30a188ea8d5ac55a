/*
 * Opens ENet hosts and adjusts how their connections resend, time out and send. A connection gets
 * Tune once it is made and LimitBackOff repeatedly, while a SilenceWatch beside it tells when the
 * other end has gone quiet, well before ENet's own time-out.
 */
#include "services/rooms/Enet.h"

#include <algorithm>
#include <utility>

namespace services::enet {

Host OpenHost(const ENetAddress* listenOn, std::size_t maxPeers) {
    // Runs once per process; if it fails, later calls return null too.
    static const bool initialised = enet_initialize() == 0;
    Host host(initialised ? enet_host_create(listenOn, maxPeers, channelCount, 0, 0) : nullptr, &enet_host_destroy);
    if (host) {
        host->maximumPacketSize = protocol::maxReplyBytes;
        host->maximumWaitingData = 4 * protocol::maxReplyBytes;
    }
    return host;
}

void LimitBackOff(ENetPeer& peer) {
    constexpr enet_uint32 leastMillis = 400;
    // In milliseconds: a round trip of 500 allows 750, one of 200 gets the floor of 400.
    const enet_uint32 longestWait = std::max(leastMillis, peer.roundTripTime * 3 / 2);
    ENetList* unacknowledged = &peer.sentReliableCommands;
    for (auto* node = enet_list_begin(unacknowledged); node != enet_list_end(unacknowledged); node = node->next) {
        auto& command = *reinterpret_cast<ENetOutgoingCommand*>(node);
        if (command.roundTripTimeout <= longestWait) continue;
        command.roundTripTimeout = longestWait;
        // Makes ENet look at the deadlines again.
        peer.nextTimeout = command.sentTime;
    }
}

void Tune(ENetPeer& peer) {
    constexpr enet_uint32 beyondSilenceMillis = 30'000;
    // With both bounds at 30 seconds, the number of resends no longer decides.
    enet_peer_timeout(&peer, 0, beyondSilenceMillis, beyondSilenceMillis);
    // Left alone, ENet drops streams of its own accord whenever the round trip wavers.
    peer.packetThrottleDeceleration = 0;
}

void Send(ENetPeer& peer, wire::ByteView message, protocol::Delivery delivery) {
    const bool reliable = delivery == protocol::Delivery::Reliable;
    const enet_uint32 flags = reliable ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNSEQUENCED;
    ENetPacket* packet = enet_packet_create(message.data(), message.size(), flags);
    // ENet takes over the packet only when sending succeeds.
    if (packet && enet_peer_send(&peer, static_cast<enet_uint8>(delivery), packet) != 0) enet_packet_destroy(packet);
}

bool SilenceWatch::IsSilent(const ENetPeer& peer, double now) {
    // Dated by this call, not by the acknowledgement, so call it often.
    if (std::exchange(lastAcknowledgement_, peer.lastReceiveTime) != peer.lastReceiveTime) Heard(now);
    return now - heardAt_ > silenceSeconds;
}

}  // namespace services::enet

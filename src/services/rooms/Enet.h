#pragma once

#include <enet/enet.h>

#include <memory>

#include "services/rooms/Protocol.h"

/// What the client's and the server's use of ENet have in common.
namespace services::enet {

/// Seconds of silence after which the other end is taken to be gone.
constexpr double silenceSeconds = 8;
constexpr std::size_t channelCount = 2;

using Host = std::unique_ptr<ENetHost, decltype(&enet_host_destroy)>;

/// Null when the socket cannot be opened. Without `listenOn` it only makes connections.
Host OpenHost(const ENetAddress* listenOn, std::size_t maxPeers);

/// Call it a few times a second, also during the handshake. ENet doubles its wait each time it sends a message again,
/// so on a poor network three losses in a row would hold up everything behind that message for many seconds.
void LimitBackOff(ENetPeer& peer);

/// Call it on every connection once it is made; the handshake insists on the defaults.
void Tune(ENetPeer& peer);

void Send(ENetPeer& peer, wire::ByteView message, protocol::Delivery delivery);

/// Tells a connection that has gone silent. ENet's own time-out counts only acknowledgements, at uneven times.
class SilenceWatch {
public:
    explicit SilenceWatch(double now) : heardAt_(now) {}

    void Heard(double now) { heardAt_ = now; }
    /// Also counts the acknowledgements that ENet has received since the last call.
    bool IsSilent(const ENetPeer& peer, double now);

private:
    double heardAt_;
    enet_uint32 lastAcknowledgement_ = 0;
};

}  // namespace services::enet

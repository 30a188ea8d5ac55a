#pragma once

#include <cstdint>
#include <vector>

#include "services/rooms/Protocol.h"

/// The two ends of whatever carries room messages. Reliable messages arrive once and in order; others may be lost,
/// and may overtake them.
namespace services {

/// Names one connection to the host; never used twice.
using PeerId = std::uint64_t;

/// The host's end. Neither call may call back into the host.
class Outlet {
public:
    virtual ~Outlet() = default;
    virtual void Send(PeerId peer, wire::ByteView message, protocol::Delivery delivery) = 0;
    /// Ends the connection after what has been sent.
    virtual void Close(PeerId peer) = 0;
};

/// A client's end. It starts connecting when made, and holds back reliable messages until it has.
class Link {
public:
    virtual ~Link() = default;
    virtual void Send(wire::Bytes message, protocol::Delivery delivery) = 0;
    /// Puts what has been sent on its way now.
    virtual void Flush() = 0;
    /// Does the link's work without blocking and appends what has arrived. False once the connection has ended.
    virtual bool Poll(std::vector<wire::Bytes>& received) = 0;
    /// Ends the connection after what has been sent; keep polling to see that through.
    virtual void Close() = 0;
    /// Sent and received over the network so far, with all headers.
    virtual std::uint64_t NetworkBytes() const { return 0; }
};

}  // namespace services

#pragma once

#include <functional>
#include <map>
#include <memory>

#include "services/rooms/RoomHost.h"

namespace services {

/// The room service inside this process. It runs whenever one of its links is polled and loses nothing, so on a
/// virtual clock it behaves the same every time. It must outlive its links.
class LocalRooms : private Outlet {
public:
    /// `clock` gives seconds.
    explicit LocalRooms(std::function<double()> clock) : clock_(std::move(clock)), host_(*this) {}

    std::unique_ptr<Link> Connect();

private:
    class LocalLink;

    void Send(PeerId peer, wire::ByteView message, protocol::Delivery delivery) override;
    void Close(PeerId peer) override;

    std::function<double()> clock_;
    RoomHost host_;
    std::map<PeerId, LocalLink*> openLinks_;
    PeerId lastPeer_ = 0;
};

}  // namespace services

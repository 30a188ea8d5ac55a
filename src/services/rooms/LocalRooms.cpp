/*
 * Connects room clients to a room host in the same process by direct calls. What a link sends
 * reaches the host at once, while the host's answers wait in that link's inbox until it is polled.
 * Polling also moves the host's time forward.
 */
#include "services/rooms/LocalRooms.h"

#include <iterator>

namespace services {

class LocalRooms::LocalLink final : public Link {
public:
    LocalLink(LocalRooms& rooms, PeerId peer) : rooms_(rooms), peer_(peer) {
        // Entered before the host hears of the peer, so that anything it sends from within
        // `Connected` finds an inbox.
        rooms_.openLinks_[peer_] = this;
        rooms_.host_.Connected(peer_, rooms_.clock_());
    }
    ~LocalLink() override { Close(); }

    void Send(wire::Bytes message, protocol::Delivery) override {
        rooms_.host_.Received(peer_, message, rooms_.clock_());
    }

    void Flush() override {}

    bool Poll(std::vector<wire::Bytes>& received) override {
        rooms_.host_.Tick(rooms_.clock_());
        // Messages that arrived before the host closed the link are still handed over by the poll
        // that returns false.
        std::move(inbox.begin(), inbox.end(), std::back_inserter(received));
        inbox.clear();
        return rooms_.openLinks_.contains(peer_);
    }

    void Close() override {
        rooms_.openLinks_.erase(peer_);
        rooms_.host_.Disconnected(peer_);
    }

    std::vector<wire::Bytes> inbox;

private:
    LocalRooms& rooms_;
    PeerId peer_;
};

std::unique_ptr<Link> LocalRooms::Connect() {
    return std::make_unique<LocalLink>(*this, ++lastPeer_);
}

void LocalRooms::Send(PeerId peer, wire::ByteView message, protocol::Delivery) {
    const auto link = openLinks_.find(peer);
    if (link != openLinks_.end()) link->second->inbox.emplace_back(message.begin(), message.end());
}

void LocalRooms::Close(PeerId peer) {
    // The link belongs to whoever called `Connect`, so it is merely forgotten here and its next
    // `Poll` returns false.
    openLinks_.erase(peer);
}

}  // namespace services

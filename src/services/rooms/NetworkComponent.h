#pragma once

#include "services/rooms/NetworkView.h"

namespace services {

/// Base of the components that sit beside, or below, a `NetworkView`.
class NetworkComponent : public engine::Component {
public:
    /// The view on this object or on the nearest one above it; null when there is none.
    NetworkView* View() const;
    /// Whether this client owns the view; true without one.
    bool IsMine() const;

    /// For a component that its view observes: writes its items on the owner and reads them on the other clients.
    /// Streams may be lost, and one older than the last that was read is dropped.
    virtual void OnSerializeView(Stream& /*stream*/, const MessageInfo& /*info*/) {}

private:
    mutable engine::Handle<NetworkView> view_;
};

}  // namespace services

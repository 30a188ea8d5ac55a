#pragma once

#include "game/Prelude.h"
#include "services/rooms/NetworkComponent.h"

namespace Kestrane::sail {

class BoatManager;

/// Base of a boat's four streams. The owner fills their values and the room service carries them to the copies.
/// Items have no names, so their order is the wire format. What a peer sends is bounded before it is used.
class BoatStream : public services::NetworkComponent {
public:
    /// Shared network time at which the last values were sent, in seconds.
    double m_LastNetworkDataReceivedTime = 0;

    void Awake() override;

protected:
    explicit BoatStream(const char* name) : name_(name) {}

    /// Whether `stream` has just been read to its end; if so, notes when it was sent.
    bool Received(const services::Stream& stream, const services::MessageInfo& info);
    BoatManager& Manager() const { return *manager_; }

private:
    const char* name_;
    Handle<BoatManager> manager_;
};

}  // namespace Kestrane::sail

/*
 * Finds the boat's manager for the derived streams and tells them through Received whether a whole
 * update has just come in.
 */
#include "online/streams/BoatStream.h"

#include "game/boat/BoatManager.h"

namespace Kestrane::sail {

void BoatStream::Awake() {
    manager_ = GetComponent<BoatManager>();
    if (!View() || !View()->Observes(*this)) Log::Warning("{} is not observed by its boat's network view", name_);
}

bool BoatStream::Received(const services::Stream& stream, const services::MessageInfo& info) {
    if (stream.IsWriting()) return false;
    if (!stream.Ok()) {
        Log::Debug("{}: unreadable stream from player {}", name_, info.sender.number);
        return false;
    }
    // Left alone after a failed read, so dead reckoning still measures from the last whole update.
    m_LastNetworkDataReceivedTime = info.SentTime();
    return true;
}

}  // namespace Kestrane::sail

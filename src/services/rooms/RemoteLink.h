#pragma once

#include <memory>

#include "services/ServerAddress.h"
#include "services/rooms/Transport.h"

namespace services {

/// A link to a server's rooms over UDP. It works only while it is polled, and ends after eight seconds of silence.
/// `localHost`, an IPv4 address of this machine, is the one to send from; by default the system chooses.
std::unique_ptr<Link> ConnectToServer(const ServerAddress& address, const std::string& localHost = {});

/// Wraps `link` so that a thread polls it whenever its owner does not, for at most `seconds` on end. That keeps the
/// player in the room through a slow scene load, or a spell in the background.
std::unique_ptr<Link> KeptAlive(std::unique_ptr<Link> link, double seconds);

}  // namespace services

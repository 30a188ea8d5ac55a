#pragma once

#include <filesystem>

#include "harness/Process.h"
#include "services/ServerAddress.h"

namespace harness {

/// The real `orvela-server` on a free port of loopback, ready for clients.
class ServerProcess : public Process {
public:
    /// Throws `std::runtime_error` when the server does not start.
    /// With `errors`, what it logs goes to that file.
    explicit ServerProcess(const std::filesystem::path& dataDir, const std::vector<std::string>& moreArguments = {},
                           const std::filesystem::path& errors = {});

    const services::ServerAddress& Address() const { return address_; }

private:
    services::ServerAddress address_;
};

}  // namespace harness

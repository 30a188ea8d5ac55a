#pragma once

#include <optional>
#include <string>

#include "harness/Process.h"
#include "support/basics/TempFolder.h"

namespace support {

/// A real PostgreSQL of its own, in a temporary folder and reachable only through a socket there.
class PostgresCluster {
public:
    PostgresCluster();
    ~PostgresCluster() { Stop(); }

    std::string Url() const;
    /// Returns once it accepts connections.
    void Start();
    void Stop();

private:
    TempFolder folder_;
    std::string programs_;
    /// PostgreSQL refuses to run as root.
    std::optional<uid_t> user_;
    std::optional<harness::Process> process_;
};

}  // namespace support

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace services {

/// A server has one port number: UDP for its rooms and TCP for its documents.
constexpr std::uint16_t defaultServerPort = 7460;

struct ServerAddress {
    std::string host;
    std::uint16_t port = defaultServerPort;
    bool https = true;

    /// Reads "HOST[:PORT]", with or without "http://" or "https://" in front. Without either, only a loopback host is
    /// spoken to in plain HTTP, since every request carries the install's secret.
    static std::optional<ServerAddress> Parse(std::string_view text);

    bool IsLoopback() const;
    std::string Url() const;
};

}  // namespace services

/*
 * Turns address text into a host, port and scheme, and back into a URL. Parse strips the scheme
 * and one trailing slash, splits the rest at the first colon and checks both halves; IsLoopback
 * then settles the scheme if none was given.
 */
#include "services/ServerAddress.h"

#include <arpa/inet.h>
#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>

namespace services {
namespace {

bool RemovePrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

bool IsHostName(std::string_view text) {
    const auto allowed = [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '-' || c == '_'; };
    return !text.empty() && std::all_of(text.begin(), text.end(), allowed);
}

}  // namespace

// The split at the first colon leaves no room for IPv6 literals: "::1" gives an empty host and
// "[::1]" the host "[", so both are refused.
std::optional<ServerAddress> ServerAddress::Parse(std::string_view text) {
    const bool askedHttp = RemovePrefix(text, "http://");
    const bool askedHttps = !askedHttp && RemovePrefix(text, "https://");
    if (text.ends_with('/')) text.remove_suffix(1);

    ServerAddress address;
    const std::size_t colon = text.find(':');
    address.host = text.substr(0, colon);
    if (!IsHostName(address.host)) return std::nullopt;
    if (colon != std::string_view::npos) {
        const char* last = text.data() + text.size();
        const auto [end, error] = std::from_chars(text.data() + colon + 1, last, address.port);
        // Refuses "host:" (no digits), "host:70000" (beyond 16 bits), "host:80x" (text left over)
        // and "host:0".
        if (error != std::errc() || end != last || address.port == 0) return std::nullopt;
    }
    address.https = askedHttps || (!askedHttp && !address.IsLoopback());
    return address;
}

bool ServerAddress::IsLoopback() const {
    in_addr numeric{};
    if (inet_pton(AF_INET, host.c_str(), &numeric) == 1) return ntohl(numeric.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost";
}

std::string ServerAddress::Url() const {
    return fmt::format("{}://{}:{}", https ? "https" : "http", host, port);
}

}  // namespace services

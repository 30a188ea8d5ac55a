#pragma once

#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "services/Web.h"

namespace services {

struct HttpRequest {
    std::string url;
    /// "Name: value" each.
    std::vector<std::string> headers = {};
    /// With one the request is a POST, without a GET.
    std::optional<std::string> body = std::nullopt;
    /// A certificate to trust in place of the system's.
    std::string caFile = {};
    /// Ignore the system's proxy settings.
    bool direct = false;
    /// The local address to send from, where the system's own choice will not do; empty for that.
    std::string localAddress = {};
    std::size_t maxResponseBytes = 1024 * 1024;
};

/// Blocking HTTP and HTTPS, for one thread at a time. It keeps connections open between requests, always verifies
/// certificates, and follows no redirect, since that could carry a request's secrets elsewhere.
class HttpClient {
public:
    static constexpr long timeoutSeconds = 8;

    HttpClient();

    /// Gives up within a second of `stop` being set.
    WebResponse Send(const HttpRequest& request, std::stop_token stop = {});

private:
    std::unique_ptr<void, void (*)(void*)> curl_;
};

}  // namespace services

#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Component;
}

namespace services {

struct WebResponse {
    /// The HTTP status; 0 when no answer came.
    int status = 0;
    std::string body;
    /// Why no answer came.
    std::string error;

    bool Ok() const { return status >= 200 && status < 300; }
};

/// Web requests and name look-ups, off the frame loop and with a time-out. Completions behave as those of `Documents`.
class Web {
public:
    /// An HTTP or HTTPS GET that asks for the media type `accept`. An empty `url` requests nothing and fails.
    static void Get(engine::Component* owner, std::string url, std::string accept,
                    std::function<void(const WebResponse&)> done);

    /// The addresses of this device's own host name, as text; none when the look-up fails.
    static void LookUpOwnAddresses(engine::Component* owner, std::function<void(const std::vector<std::string>&)> done);

    /// Whether the services can be reached at all: always without a server, else when the device is on a network.
    static bool IsReachable();
};

}  // namespace services

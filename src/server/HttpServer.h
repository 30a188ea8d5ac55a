#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "server/DocumentApi.h"

namespace server {

/// HTTP or HTTPS on a TCP port. One thread waits on all connections, so slow and idle ones cost next to nothing, and a
/// pool of others runs the handler. It serves from its construction; its destruction finishes the requests under way.
class HttpServer {
public:
    struct Options {
        std::string address;
        /// 0 picks a free one.
        std::uint16_t port = 0;
        /// PEM files. With them it speaks HTTPS only.
        std::string certificateFile = {};
        std::string keyFile = {};
    };
    using Handler = std::function<Response(const Request&)>;

    /// Throws `std::runtime_error` when it cannot listen there, or cannot use the certificate.
    HttpServer(const Options& options, Handler handler);
    ~HttpServer();

    std::uint16_t Port() const;

private:
    class Listener;
    std::unique_ptr<Listener> listener_;
};

}  // namespace server

#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "server/HttpServer.h"
#include "server/RoomServer.h"
#include "services/ServerAddress.h"
#include "services/documents/SqlStore.h"

namespace server {

struct Options {
    HttpServer::Options listen{.address = "127.0.0.1", .port = services::defaultServerPort};
    /// Holds the SQLite file, unless `database` names a PostgreSQL database.
    std::filesystem::path dataDir = "orvela-server-data";
    std::string database;
    std::filesystem::path seedDir;
    std::string adminKey;
    RoomServer::Limits rooms;
    DocumentLimits documents;
};

/// Rooms over UDP and documents over TCP, on one port number, for as long as it lives.
class Server {
public:
    /// Throws `std::runtime_error` with a reason for whoever runs it.
    explicit Server(const Options& options);
    ~Server();

    std::uint16_t Port() const { return http_->Port(); }

private:
    void Listen(const HttpServer::Options& options, const RoomServer::Limits& roomLimits);

    services::SqlStore store_;
    DocumentApi api_;
    std::unique_ptr<HttpServer> http_;
    std::unique_ptr<RoomServer> rooms_;
    std::jthread roomThread_;
};

}  // namespace server

/*
 * Brings the server up in order: the store is checked, seeded and prepared before Listen opens
 * HTTP and the rooms on one port number. HTTP requests go to api_, and the rooms check joins
 * against the same store_. The rooms then run on roomThread_ until destruction.
 */
#include "server/Server.h"

#include <system_error>

#include "engine/core/Log.h"
#include "server/Postgres.h"
#include "server/RoomServer.h"
#include "services/SteadyClock.h"
#include "services/documents/Seed.h"
#include "services/documents/Sqlite.h"

namespace server {

Server::Server(const Options& options)
    : store_(options.database.empty() ? services::SqliteFile(options.dataDir / "documents.sqlite")
                                      : PostgresDatabase(options.database)),
      api_(store_, options.adminKey, options.documents) {
    if (const services::Status ready = store_.CheckReady(); !ready.Ok()) {
        throw std::runtime_error("the database cannot be opened: " + ready.reason);
    }
    // Failed seeding is only logged, while the checks before and after it throw.
    if (const services::Status seeded = Seed(store_, options.seedDir); !seeded.Ok()) {
        engine::Log::Error("Starting documents: {}", seeded.reason);
    }
    if (const services::Status prepared = api_.Prepare(); !prepared.Ok()) {
        throw std::runtime_error("the documents cannot be prepared: " + prepared.reason);
    }
    Listen(options.listen, options.rooms);
    roomThread_ = std::jthread([this](const std::stop_token& stop) { rooms_->Run(stop); });
}

// Members go in reverse order, so roomThread_ is stopped and joined before the rooms_ it uses.
Server::~Server() = default;

void Server::Listen(const HttpServer::Options& options, const RoomServer::Limits& roomLimits) {
    // A port picked for being free on TCP may be taken on UDP.
    for (int triesLeft = options.port == 0 ? 20 : 1; !rooms_;) {
        http_ = std::make_unique<HttpServer>(
            options, [this](const Request& request) { return api_.Handle(request, services::SteadySeconds()); });
        try {
            rooms_ = std::make_unique<RoomServer>(options.address, http_->Port(), store_, roomLimits);
        } catch (const std::system_error&) {
            // For port 0 the twentieth failure is rethrown; a fixed port gets a single try.
            if (--triesLeft == 0) throw;
        }
    }
}

}  // namespace server

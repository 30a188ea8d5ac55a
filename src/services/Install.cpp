/*
 * Turns the options into running services: documents from a server or a local database, rooms with
 * the servers named, and the usage log. Addresses are parsed and the identity is made before the
 * first service is installed, so an address that cannot be read throws before the engine has got
 * any of them.
 */
#include "services/Install.h"

#include <stdexcept>

#include "engine/core/Application.h"
#include "services/UsageLog.h"
#include "services/documents/DocumentService.h"
#include "services/documents/HttpStore.h"
#include "services/rooms/NetworkSession.h"

namespace services {
namespace {

// Only these codes are looked up in the settings, as "regionServers.us" and so on; a new region
// needs an entry here.
constexpr const char* regions[] = {"us", "au", "eu", "asia"};

ServerAddress ParseAddress(const std::string& text) {
    if (const auto address = ServerAddress::Parse(text)) return *address;
    throw std::runtime_error("\"" + text + "\" is not a server's address: write HOST or HOST:PORT");
}

}  // namespace

void Options::ReadSettings() {
    const engine::Settings& settings = engine::Engine::Current().GetSettings();
    if (server.empty()) server = settings.Text("server");
    caFile = settings.Text("caFile");
    adminKey = settings.Text("adminKey");
    for (const std::string region : regions) {
        // An empty setting leaves an entry that the map already holds.
        if (std::string address = settings.Text("regionServers." + region); !address.empty()) {
            regionServers[region] = std::move(address);
        }
    }
}

void Install(engine::Engine& engine, const Options& options) {
    // Without a data directory the path stays empty; joining the name to it would give a file in
    // the working directory.
    const auto dataFile = [&](const char* name) { return options.dataDir.empty() ? "" : options.dataDir / name; };

    RoomServers servers;
    if (!options.server.empty()) servers.main = ParseAddress(options.server);
    for (const auto& [region, address] : options.regionServers) servers.byRegion[region] = ParseAddress(address);

    // Servers know an install by its secret, for documents and rooms alike.
    std::optional<Identity> identity;
    // A region's server alone also needs an identity, though documents then stay local. With no
    // server at all, the secret's file is neither read nor made.
    if (servers.main || !servers.byRegion.empty()) {
        identity = Identity{engine::Application::InstallId(), options.dataDir.empty()
                                                                  ? Identity::RandomSecret()
                                                                  : Identity::KeptSecret(dataFile("install-secret"))};
    }
    if (servers.main) {
        engine.Install<DocumentService>(
            std::make_unique<HttpStore>(*servers.main, *identity, options.adminKey, options.caFile));
    } else {
        engine.Install<DocumentService>(dataFile("documents.sqlite"), options.seedDir);
    }
    // Moves the servers and the identity away, so the document store, which reads both, has to be
    // built before this.
    engine.Install<NetworkSession>(std::move(servers), std::move(identity));
    engine.Install<UsageLog>(dataFile("usage.jsonl"));
}

}  // namespace services

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "server/Server.h"
#include "services/Descriptors.h"

namespace {

/// Blocks the signals that end the server, in this thread and every later one, so that they can be waited for.
sigset_t BlockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
    return signals;
}

void Serve(const server::Options& options) {
    const sigset_t stopSignals = BlockStopSignals();
    services::RaiseDescriptorLimit();
    const server::Server server(options);

    const services::ServerAddress address{options.listen.address, server.Port(), !options.listen.keyFile.empty()};
    if (!address.https && !address.IsLoopback()) {
        engine::Log::Warning("There is no certificate, so secrets will cross the network in the clear");
    }
    fmt::print("Listening on {}\n", address.Url());
    std::fflush(stdout);

    int received = 0;
    sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) {
    server::Options options{.seedDir = engine::AssetPath("data")};
    std::string settingsFile;

    CLI::App parser("Orvela's server: shared rooms and documents");
    parser.add_option("--listen", options.listen.address, "The IPv4 address to listen on; 0.0.0.0 is all of them")
        ->capture_default_str();
    parser.add_option("--port", options.listen.port, "UDP for rooms and TCP for documents; 0 picks a free one")
        ->capture_default_str();
    parser.add_option("--data-dir", options.dataDir, "Where the SQLite file is kept")->capture_default_str();
    parser.add_option("--database", options.database, "postgres://... keeps the documents in PostgreSQL instead");
    parser
        .add_option("--connections-per-address", options.rooms.connectionsPerAddress,
                    "Room connections that one IPv4 address may hold at once")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
    parser
        .add_option("--seconds-outside-room", options.rooms.secondsOutsideRoom,
                    "How long a room connection may stay out of every room")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
    int growthMb = static_cast<int>(options.documents.growthPerAddressPerHour >> 20);
    parser
        .add_option("--growth-per-address", growthMb,
                    "MB that the documents written from one IPv4 address may add in an hour")
        ->capture_default_str()
        ->check(CLI::Range(1, 1 << 20));
    parser.add_option("--settings", settingsFile, R"(A JSON file with "adminKey" and, if wanted, "database")");
    auto* certificate =
        parser.add_option("--cert", options.listen.certificateFile, "A PEM certificate chain, for HTTPS");
    auto* key = parser.add_option("--key", options.listen.keyFile, "The certificate's PEM key")->needs(certificate);
    certificate->needs(key);
    CLI11_PARSE(parser, argc, argv);
    options.documents.growthPerAddressPerHour = std::int64_t{growthMb} << 20;

    try {
        const engine::Settings settings =
            settingsFile.empty() ? engine::Settings{} : engine::Settings::Load(settingsFile);
        options.adminKey = settings.Text("adminKey");
        if (options.database.empty()) options.database = settings.Text("database");
        Serve(options);
        return 0;
    } catch (const std::exception& error) {
        engine::Log::Error("{}", error.what());
        return 1;
    }
}

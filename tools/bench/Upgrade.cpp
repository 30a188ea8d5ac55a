/*
 * Fills a database with a club of the previous version, on SQLite or on PostgreSQL, and times
 * three server starts on it: the first, a repeat, and one after three tables have been emptied.
 * Through each server it then asks for the rankings trial by trial and compares them with the
 * club's own. Each start works on what the one before left in the database, so their order decides
 * what is measured.
 */
#include <fmt/format.h>

#include "bench/Cases.h"
#include "engine/core/Files.h"
#include "engine/core/TempFolder.h"
#include "harness/PreviousVersion.h"
#include "harness/ServerProcess.h"
#include "server/Postgres.h"
#include "server/support/PostgresCluster.h"
#include "services/SteadyClock.h"
#include "services/documents/HttpStore.h"
#include "services/documents/Sqlite.h"

namespace bench {
namespace {

using namespace services;

/// The server's start on it in seconds, and how many of its trials are ranked as their documents make them.
void TimedStart(const std::filesystem::path& folder, const std::vector<std::string>& arguments,
                const harness::PreviousVersion& club, const std::string& name, Table& figures) {
    const std::string logName = name + ".log";
    const double began = SteadySeconds();
    // Declared outside the try so that the server outlives it for the queries below; it is
    // destroyed on return, before the next start uses the same folder.
    std::optional<harness::ServerProcess> server;
    try {
        server.emplace(folder, arguments, folder / logName);
    } catch (const std::runtime_error&) {
        throw std::runtime_error("the server did not start: " + engine::ReadFile(folder / logName).value_or(""));
    }
    figures[name + "StartSecs"] = SteadySeconds() - began;
    // Of which the filling of the rankings, as the server logs it.
    const std::string log = engine::ReadFile(folder / logName).value_or("");
    const std::string ready = "documents in ";
    // Without the "are ready" line the inner find gives npos, a search from there finds nothing
    // either, and the figure is left out. std::stod stops at the first character that is no part
    // of the number, so "documents in 2.5 s" gives 2.5.
    if (const std::size_t at = log.find(ready, log.find("rankings by Secs_Fl are ready")); at != std::string::npos) {
        figures[name + "RankingSecs"] = std::stod(log.substr(at + ready.size()));
    }
    int right = 0;
    HttpStore player(server->Address(), {Identity::RandomSecret(), Identity::RandomSecret()});
    for (int trial = 1; trial <= club.trials; ++trial) {
        const QueryResult ranking = player.Find(
            {.collection = {"TTResultsFl", "AllResultsFl", std::to_string(trial)}, .orderBy = "Secs_Fl", .limit = 100});
        std::vector<std::string> ids;
        for (const Document& result : ranking.documents) ids.push_back(result.id);
        // The ids must agree in order as well as in content. A failed query counts as a wrong
        // trial instead of ending the bench, so a perfect result equals club.trials.
        right += ranking.Ok() && ids == club.Ranking(trial, 100) ? 1 : 0;
    }
    figures[name + "TrialsRankedRight"] = right;
}

Table Upgrade(bool postgres) {
    const harness::PreviousVersion club;
    Table figures;
    {
        const engine::TempFolder folder;
        std::optional<support::PostgresCluster> cluster;
        std::vector<std::string> arguments;
        if (postgres) {
            cluster.emplace();
            arguments = {"--database", cluster->Url()};
        }
        const SqlStore::Opener open =
            postgres ? server::PostgresDatabase(cluster->Url()) : SqliteFile(folder.Path() / "documents.sqlite");
        const double began = SteadySeconds();
        club.Fill(*open());
        figures["makeSecs"] = SteadySeconds() - began;

        TimedStart(folder.Path(), arguments, club, "first", figures);
        TimedStart(folder.Path(), arguments, club, "next", figures);
        // A database of the version that ranked each install once has its accounts and look-alike keys already.
        for (const char* statement : {"DELETE FROM ranked", "DELETE FROM ranked_bests", "DELETE FROM upgrades"}) {
            open()->Run(statement);
        }
        TimedStart(folder.Path(), arguments, club, "installsRanked", figures);
    }
    return figures;
}

}  // namespace

Table UpgradeSqlite() {
    return Upgrade(false);
}

Table UpgradePostgres() {
    return Upgrade(true);
}

}  // namespace bench

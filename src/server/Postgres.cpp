#include "server/Postgres.h"

#include <fmt/core.h>
#include <libpq-fe.h>
#include <poll.h>

#include <array>
#include <unordered_map>

#include "engine/core/Text.h"
#include "services/SteadyClock.h"

namespace server {
namespace {

using services::SqlConnection;
using services::SqlError;

constexpr const char* setUp[] = {
    "SET client_min_messages = warning",
    "SET synchronous_commit = on",
    // The database gives up a little before this end does, and lets go of a vanished server's locks.
    "SET statement_timeout = '4s'",
    "SET idle_in_transaction_session_timeout = '10s'",
    // Every statement has its index, also one that was planned while the tables were still empty.
    "SET enable_seqscan = off",
    "SET enable_sort = off",
    // Servers that start together take turns at creating the tables.
    "BEGIN",
    "SELECT pg_advisory_xact_lock(0)",
    ("CREATE TABLE IF NOT EXISTS documents (collection TEXT COLLATE \"C\", id TEXT COLLATE \"C\", "
     "author TEXT NOT NULL, body TEXT NOT NULL, PRIMARY KEY (collection, id))"),
    ("CREATE TABLE IF NOT EXISTS numbers (collection TEXT COLLATE \"C\", field TEXT COLLATE \"C\", "
     "value DOUBLE PRECISION, id TEXT COLLATE \"C\", PRIMARY KEY (collection, field, value, id))"),
    ("CREATE TABLE IF NOT EXISTS authors (author TEXT COLLATE \"C\" PRIMARY KEY, bytes BIGINT NOT NULL, "
     "allowance DOUBLE PRECISION NOT NULL, refilled DOUBLE PRECISION NOT NULL)"),
    ("CREATE TABLE IF NOT EXISTS lookalikes (collection TEXT COLLATE \"C\", look TEXT COLLATE \"C\", "
     "id TEXT COLLATE \"C\" NOT NULL, PRIMARY KEY (collection, look))"),
    "CREATE INDEX IF NOT EXISTS lookalikes_by_id ON lookalikes (collection, id)",
    ("CREATE TABLE IF NOT EXISTS ranked (collection TEXT COLLATE \"C\", field TEXT COLLATE \"C\", "
     "player TEXT COLLATE \"C\", value DOUBLE PRECISION, id TEXT COLLATE \"C\", "
     "PRIMARY KEY (collection, field, player, value, id))"),
    "CREATE INDEX IF NOT EXISTS ranked_by_id ON ranked (collection, field, id)",
    ("CREATE TABLE IF NOT EXISTS ranked_bests (collection TEXT COLLATE \"C\", field TEXT COLLATE \"C\", "
     "player TEXT COLLATE \"C\", value DOUBLE PRECISION NOT NULL, id TEXT COLLATE \"C\" NOT NULL, "
     "PRIMARY KEY (collection, field, player))"),
    "CREATE INDEX IF NOT EXISTS ranked_bests_by_value ON ranked_bests (collection, field, value, id)",
    ("CREATE TABLE IF NOT EXISTS upgrades (step TEXT COLLATE \"C\" PRIMARY KEY, collection TEXT COLLATE \"C\" "
     "NOT NULL, value DOUBLE PRECISION NOT NULL, id TEXT COLLATE \"C\" NOT NULL, done INTEGER NOT NULL)"),
    "COMMIT",
};

class PostgresConnection final : public SqlConnection {
public:
    explicit PostgresConnection(const std::string& url) {
        // The library's own complaint would quote the address, password and all.
        PQconninfoOption* parsed = PQconninfoParse(url.c_str(), nullptr);
        if (!parsed) throw SqlError("the database's address cannot be read");
        PQconninfoFree(parsed);

        const std::string timeout = std::to_string(timeoutSeconds);
        const std::array<const char*, 4> keys{"connect_timeout", "dbname", "client_encoding", nullptr};
        const std::array<const char*, 4> values{timeout.c_str(), url.c_str(), "UTF8", nullptr};
        db_.reset(PQconnectdbParams(keys.data(), values.data(), /*expand_dbname=*/1));
        Check(PQstatus(db_.get()) == CONNECTION_OK && PQsetnonblocking(db_.get(), 1) == 0);
    }

    Rows RunWith(const char* statement, std::span<const Parameter> parameters) override {
        std::vector<std::string> texts;
        for (const Parameter& parameter : parameters) {
            texts.push_back(std::visit([](auto value) { return fmt::format("{}", value); }, parameter));
        }
        std::vector<const char*> values;
        values.reserve(texts.size());
        for (const std::string& text : texts) values.push_back(text.c_str());

        const char* name = Prepared(statement).c_str();
        Check(PQsendQueryPrepared(db_.get(), name, static_cast<int>(values.size()), values.data(), nullptr, nullptr,
                                  0) == 1);
        const Result result = AwaitResult();

        Rows rows(PQntuples(result.get()));
        for (int row = 0; row < PQntuples(result.get()); ++row) {
            for (int column = 0; column < PQnfields(result.get()); ++column) {
                rows[row].emplace_back(PQgetvalue(result.get(), row, column));
            }
        }
        return rows;
    }

    void BeginWriting(const std::vector<std::string>& paths) override {
        Run("BEGIN ISOLATION LEVEL READ COMMITTED", {});
        LockAlso(paths);
    }

    void LockAlso(const std::vector<std::string>& paths) override {
        // A row lock would not cover a document that does not exist yet.
        for (const std::string& path : paths) Run("SELECT pg_advisory_xact_lock(hashtextextended($1, 0))", {path});
    }

    void InBulk(bool bulk) override { Run(bulk ? "SET synchronous_commit = off" : "SET synchronous_commit = on"); }

    /// An idle connection has nothing to read, unless it is the news of its end.
    bool IsOpen() override { return !IsSocketReady(POLLIN, 0); }

private:
    using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

    const std::string& Prepared(const char* statement) {
        const auto [entry, isNew] = names_.try_emplace(statement, fmt::format("s{}", names_.size()));
        if (isNew) {
            Check(PQsendPrepare(db_.get(), entry->second.c_str(), statement, 0, nullptr) == 1);
            AwaitResult();
        }
        return entry->second;
    }

    /// The library's blocking calls would wait for ever on a database that has gone silent.
    Result AwaitResult() {
        const double deadline = services::SteadySeconds() + timeoutSeconds;
        Result last(nullptr, &PQclear);
        for (;;) {
            AwaitInput(deadline);
            PGresult* next = PQgetResult(db_.get());
            if (!next) break;
            last.reset(next);
        }
        const ExecStatusType status = PQresultStatus(last.get());
        Check(status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK);
        return last;
    }

    void AwaitInput(double deadline) {
        constexpr int pollMillis = 100;
        while (PQisBusy(db_.get()) != 0) {
            if (services::SteadySeconds() > deadline) throw SqlError("the database does not answer");
            const int unsent = PQflush(db_.get());
            Check(unsent >= 0);
            IsSocketReady(unsent > 0 ? POLLIN | POLLOUT : POLLIN, pollMillis);
            Check(PQconsumeInput(db_.get()) == 1);
        }
    }

    bool IsSocketReady(int events, int waitMillis) const {
        pollfd socket{.fd = PQsocket(db_.get()), .events = static_cast<short>(events), .revents = 0};
        return poll(&socket, 1, waitMillis) > 0;
    }

    void Check(bool succeeded) const {
        if (!succeeded) throw SqlError(std::string(engine::Trimmed(PQerrorMessage(db_.get()))));
    }

    std::unique_ptr<PGconn, decltype(&PQfinish)> db_{nullptr, &PQfinish};
    std::unordered_map<const char*, std::string> names_;
};

}  // namespace

services::SqlStore::Opener PostgresDatabase(std::string url) {
    return [url = std::move(url)] {
        std::unique_ptr<SqlConnection> connection = std::make_unique<PostgresConnection>(url);
        for (const char* statement : setUp) connection->Run(statement);
        return connection;
    };
}

}  // namespace server

/*
 * Gives a SqlStore its connections to one SQLite file. The opener readies the folder and the
 * file's mode, opens the database and brings its tables up, one connection at a time. A connection
 * binds parameters, steps the statement and hands the rows back as text, keeping prepared
 * statements for reuse; a call that SQLite fails surfaces as a SqlError. Writers exclude one
 * another through SQLite's own lock on the database, so the store's named locks go unused here.
 */
#include "services/documents/Sqlite.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <fmt/format.h>

#include <unordered_map>

#include "services/Overloaded.h"

namespace services {
namespace {

// Run on each new connection: the journal mode stays in the file, but synchronous belongs to the
// connection. IF NOT EXISTS leaves an older table as it stands, so a column added here would not
// reach existing files. WITHOUT ROWID keeps rows in key order, so a ranking reads numbers along
// (collection, field, value, id) without sorting.
constexpr const char* setUp[] = {
    "PRAGMA journal_mode = WAL",
    "PRAGMA synchronous = FULL",
    "CREATE TABLE IF NOT EXISTS documents (collection TEXT NOT NULL, id TEXT NOT NULL, author TEXT NOT NULL, "
    "body TEXT NOT NULL, PRIMARY KEY (collection, id))",
    "CREATE TABLE IF NOT EXISTS numbers (collection TEXT NOT NULL, field TEXT NOT NULL, value REAL NOT NULL, "
    "id TEXT NOT NULL, PRIMARY KEY (collection, field, value, id)) WITHOUT ROWID",
    "CREATE TABLE IF NOT EXISTS authors (author TEXT NOT NULL PRIMARY KEY, bytes INTEGER NOT NULL, "
    "allowance REAL NOT NULL, refilled REAL NOT NULL) WITHOUT ROWID",
    "CREATE TABLE IF NOT EXISTS lookalikes (collection TEXT NOT NULL, look TEXT NOT NULL, id TEXT NOT NULL, "
    "PRIMARY KEY (collection, look)) WITHOUT ROWID",
    "CREATE INDEX IF NOT EXISTS lookalikes_by_id ON lookalikes (collection, id)",
    "CREATE TABLE IF NOT EXISTS ranked (collection TEXT NOT NULL, field TEXT NOT NULL, player TEXT NOT NULL, "
    "value REAL NOT NULL, id TEXT NOT NULL, PRIMARY KEY (collection, field, player, value, id)) WITHOUT ROWID",
    // The index `ranked_by_id` comes once the rankings are filled, which goes faster without it.
    "CREATE TABLE IF NOT EXISTS ranked_bests (collection TEXT NOT NULL, field TEXT NOT NULL, player TEXT NOT NULL, "
    "value REAL NOT NULL, id TEXT NOT NULL, PRIMARY KEY (collection, field, player)) WITHOUT ROWID",
    "CREATE INDEX IF NOT EXISTS ranked_bests_by_value ON ranked_bests (collection, field, value, id)",
    "CREATE TABLE IF NOT EXISTS upgrades (step TEXT NOT NULL PRIMARY KEY, collection TEXT NOT NULL, "
    "value REAL NOT NULL, id TEXT NOT NULL, done INTEGER NOT NULL) WITHOUT ROWID",
};

class SqliteConnection final : public SqlConnection {
public:
    explicit SqliteConnection(const std::filesystem::path& file) {
        sqlite3* db = nullptr;
        const int result = sqlite3_open(file.c_str(), &db);
        // SQLite usually hands back a handle even when opening fails. Owning it before the check
        // closes it then, and lets Check read its message.
        db_.reset(db);
        Check(result);
        // Set before any statement runs, so that a lock held by another connection is waited for.
        sqlite3_busy_timeout(db, timeoutSeconds * 1000);
    }

    Rows RunWith(const char* statement, std::span<const Parameter> parameters) override {
        sqlite3_stmt* prepared = Prepared(statement);
        int index = 0;
        // SQLite counts parameters from 1 and takes "$1" as a name, numbered by where it first
        // appears. A statement must therefore mention $1, $2 and so on in that order.
        for (const Parameter& parameter : parameters) Check(Bind(prepared, ++index, parameter));

        Rows rows;
        int result = SQLITE_OK;
        while ((result = sqlite3_step(prepared)) == SQLITE_ROW) {
            auto& row = rows.emplace_back();
            for (int column = 0; column < sqlite3_column_count(prepared); ++column) {
                // SQLite's own text of a number keeps 15 digits, which may not read back as the same number.
                if (sqlite3_column_type(prepared, column) == SQLITE_FLOAT) {
                    // The shortest text that reads back as the same double: 0.1 + 0.2 gives
                    // 0.30000000000000004, where 15 digits would give 0.3.
                    row.push_back(fmt::format("{}", sqlite3_column_double(prepared, column)));
                    continue;
                }
                // The text is read before its byte count, since reading may convert the value. A
                // NULL, such as the body of a number whose document is gone, becomes an empty
                // string.
                const unsigned char* text = sqlite3_column_text(prepared, column);
                row.emplace_back(text, text + sqlite3_column_bytes(prepared, column));
            }
        }
        Check(result == SQLITE_DONE ? sqlite3_reset(prepared) : result);
        return rows;
    }

    // IMMEDIATE takes the write lock at the start; a transaction that read first could be refused
    // it midway.
    void BeginWriting(const std::vector<std::string>&) override { Run("BEGIN IMMEDIATE", {}); }
    /// The transaction holds the whole database already.
    void LockAlso(const std::vector<std::string>&) override {}

    // A commit that does not wait may be lost in a power cut, though never half of it.
    void InBulk(bool bulk) override {
        // SQLite refuses to change synchronous inside a transaction, so call this outside one.
        // Negative cache sizes count KiB: 64 MiB in bulk, 2000 KiB otherwise.
        Run(bulk ? "PRAGMA synchronous = NORMAL" : "PRAGMA synchronous = FULL");
        Run(bulk ? "PRAGMA cache_size = -65536" : "PRAGMA cache_size = -2000");
    }

private:
    using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

    // SQLITE_STATIC makes SQLite read the caller's text in place, so the text must outlive the
    // stepping in RunWith.
    static int Bind(sqlite3_stmt* prepared, int index, const Parameter& parameter) {
        return std::visit(Overloaded{
                              [&](std::string_view text) {
                                  return sqlite3_bind_text64(prepared, index, text.data(), text.size(), SQLITE_STATIC,
                                                             SQLITE_UTF8);
                              },
                              [&](double number) { return sqlite3_bind_double(prepared, index, number); },
                              [&](std::int64_t number) { return sqlite3_bind_int64(prepared, index, number); },
                          },
                          parameter);
    }

    // Finds statements by address, not by text. Pass constants that outlive the connection: a
    // reused buffer with new SQL would get the old statement.
    sqlite3_stmt* Prepared(const char* statement) {
        if (const auto known = statements_.find(statement); known != statements_.end()) return known->second.get();
        sqlite3_stmt* prepared = nullptr;
        Check(sqlite3_prepare_v2(db_.get(), statement, -1, &prepared, nullptr));
        statements_.emplace(statement, Statement(prepared, &sqlite3_finalize));
        return prepared;
    }

    void Check(int result) const {
        if (result != SQLITE_OK) throw SqlError(sqlite3_errmsg(db_.get()));
    }

    // Declared before the statements so that it is destroyed after them; sqlite3_close refuses
    // while one is not finalized.
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> db_{nullptr, &sqlite3_close};
    std::unordered_map<const char*, Statement> statements_;
};

/// SQLite gives its journal files the mode of the database, so this keeps them all to the owner.
void KeepPrivate(const std::filesystem::path& file) {
    if (file.empty() || file == ":memory:") return;
    // Made before SQLite opens it, so that a new file starts out with the narrow mode. An existing
    // one keeps its content, as nothing truncates it.
    if (const int created = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR); created >= 0) {
        ::close(created);
    }
    // An older file may have been made with a wider mode.
    for (const char* ending : {"", "-wal", "-shm", "-journal"}) {
        std::filesystem::path part = file;
        part += ending;
        std::error_code absent;
        std::filesystem::permissions(part, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                     absent);
    }
}

}  // namespace

SqlStore::Opener SqliteFile(std::filesystem::path file) {
    return [file = std::move(file), opening = std::make_shared<std::mutex>()]() -> std::unique_ptr<SqlConnection> {
        // Two connections that switch a new file to its journal mode at once fail without waiting for each other.
        const std::scoped_lock lock(*opening);
        std::error_code reportedByOpening;
        // An error is dropped here, as for a bare file name, whose parent path is empty. Opening
        // the file then tells whether it can be used.
        std::filesystem::create_directories(file.parent_path(), reportedByOpening);
        KeepPrivate(file);
        std::unique_ptr<SqlConnection> connection = std::make_unique<SqliteConnection>(file);
        for (const char* statement : setUp) connection->Run(statement);
        return connection;
    };
}

}  // namespace services

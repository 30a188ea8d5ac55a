#include "services/documents/SqlStore.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "services/documents/DocumentJson.h"

namespace services {
namespace {

namespace sql {
constexpr const char* probe = "SELECT 1 FROM documents LIMIT 1";
constexpr const char* load = "SELECT author, body FROM documents WHERE collection = $1 AND id = $2";
constexpr const char* store =
    "INSERT INTO documents (collection, id, author, body) VALUES ($1, $2, $3, $4) "
    "ON CONFLICT (collection, id) DO UPDATE SET body = excluded.body";
constexpr const char* addNumber = "INSERT INTO numbers (collection, field, value, id) VALUES ($1, $2, $3, $4)";
constexpr const char* removeNumber =
    "DELETE FROM numbers WHERE collection = $1 AND field = $2 AND value = $3 AND id = $4";
constexpr const char* findAscending =
    "SELECT n.id, (SELECT body FROM documents d WHERE d.collection = n.collection AND d.id = n.id) FROM numbers n "
    "WHERE n.collection = $1 AND n.field = $2 AND n.value <= $3 ORDER BY n.value, n.id LIMIT $4";
constexpr const char* findDescending =
    "SELECT n.id, (SELECT body FROM documents d WHERE d.collection = n.collection AND d.id = n.id) FROM numbers n "
    "WHERE n.collection = $1 AND n.field = $2 AND n.value <= $3 ORDER BY n.value DESC, n.id DESC LIMIT $4";
}  // namespace sql

struct Stored {
    std::string author;
    std::string body;
};

std::optional<Stored> Load(SqlConnection& db, const Path& document) {
    SqlConnection::Rows rows = db.Run(sql::load, {document.Parent().ToText(), document.Id()});
    if (rows.empty()) return std::nullopt;
    return Stored{std::move(rows[0][0]), std::move(rows[0][1])};
}

Status Parse(const std::string& body, Table& fields) {
    if (json::Decode(body, fields).Ok()) return {};
    return {Outcome::Unavailable, "a stored document is damaged"};
}

std::optional<double> SortKey(const Value& value) {
    if (const auto whole = value.As<std::int64_t>()) return static_cast<double>(*whole);
    if (const auto number = value.As<float>()) return static_cast<double>(*number);
    return std::nullopt;
}

/// Runs `statement` for each number of `fields` that `others` does not hold too.
void ChangeIndex(SqlConnection& db, const char* statement, const Path& document, const Table& fields,
                 const Table& others) {
    const std::string collection = document.Parent().ToText();
    for (const auto& [name, value] : fields) {
        const std::optional<double> key = SortKey(value);
        if (key && key != SortKey(others.At(name))) db.Run(statement, {collection, name, *key, document.Id()});
    }
}

Status MayWrite(const WriteRequest& request, const std::optional<Stored>& stored) {
    if (!stored) return request.mode == WriteMode::Update ? Status{Outcome::NotFound, "no such document"} : Status{};
    if (request.mode == WriteMode::Create) return {Outcome::AlreadyExists, "the document exists"};
    if (request.guard.ownOnly && stored->author != request.guard.author) {
        return {Outcome::Denied, "the document is somebody else's"};
    }
    return {};
}

Status Apply(SqlConnection& db, const WriteRequest& request) {
    const Path& document = request.document;
    const std::optional<Stored> stored = Load(db, document);
    if (Status status = MayWrite(request, stored); !status.Ok()) return status;
    Table before;
    if (Status status = stored ? Parse(stored->body, before) : Status{}; !status.Ok()) return status;

    Table after = request.mode == WriteMode::Update ? before : Table{};
    after.Merge(request.fields);
    if (const std::string& kept = request.guard.keptField; before.Has(kept)) after[kept] = before.At(kept);
    const std::string body = json::Encode(after);
    if (body.size() > maxDocumentBytes) return {Outcome::Invalid, "the document is too large"};

    db.Run(sql::store, {document.Parent().ToText(), document.Id(), request.guard.author, body});
    ChangeIndex(db, sql::removeNumber, document, before, after);
    ChangeIndex(db, sql::addNumber, document, after, before);
    return {};
}

}  // namespace

Status SqlStore::CheckReady() {
    return WithConnection([](SqlConnection& db) { db.Run(sql::probe); });
}

Snapshot SqlStore::Get(const Path& document) {
    if (Status status = Validate(document); !status.Ok()) return {status};
    std::optional<Stored> stored;
    Status status = WithConnection([&](SqlConnection& db) { stored = Load(db, document); });
    if (!stored) return {status};
    Table fields;
    status = Parse(stored->body, fields);
    return {status, status.Ok(), std::move(fields), std::move(stored->author)};
}

QueryResult SqlStore::Find(const Query& query) {
    if (Status status = Validate(query); !status.Ok()) return {status};
    const double atMost = query.atMost.value_or(std::numeric_limits<float>::max());
    const std::int64_t limit = std::min(query.limit, maxQueryLimit);

    SqlConnection::Rows rows;
    QueryResult result{WithConnection([&](SqlConnection& db) {
        rows = db.Run(query.descending ? sql::findDescending : sql::findAscending,
                      {query.collection.ToText(), query.orderBy, atMost, limit});
    })};
    for (auto& row : rows) {
        Document& document = result.documents.emplace_back(Document{std::move(row[0]), {}});
        if (Status status = Parse(row[1], document.fields); !status.Ok()) return {status};
    }
    return result;
}

Status SqlStore::Write(const WriteRequest& request) {
    return WriteAll({&request, 1}).front();
}

std::vector<Status> SqlStore::WriteAll(std::span<const WriteRequest> requests) {
    std::vector<Status> statuses;
    for (const WriteRequest& request : requests) statuses.push_back(Validate(request));

    std::unique_lock lock(queueMutex_);
    for (std::size_t i = 0; i < requests.size(); ++i) {
        if (statuses[i].Ok()) queue_.push_back({&requests[i], &statuses[i]});
    }
    // Whoever finds no commit under way makes the next one, for everybody in the queue.
    const std::uint64_t myBatch = batchesBegun_ + 1;
    committed_.wait(lock, [&] { return batchesDone_ >= myBatch || batchesDone_ == batchesBegun_; });
    if (batchesDone_ >= myBatch) return statuses;

    ++batchesBegun_;
    const std::vector<QueuedWrite> batch = std::exchange(queue_, {});
    lock.unlock();
    if (!batch.empty()) Commit(batch);
    lock.lock();
    ++batchesDone_;
    committed_.notify_all();
    return statuses;
}

void SqlStore::Commit(const std::vector<QueuedWrite>& batch) {
    std::vector<std::string> paths;
    paths.reserve(batch.size());
    for (const QueuedWrite& write : batch) paths.push_back(write.request->document.ToText());
    std::sort(paths.begin(), paths.end());

    const Status transaction = WithConnection([&](SqlConnection& db) {
        db.BeginWriting(paths);
        for (const QueuedWrite& write : batch) *write.status = Apply(db, *write.request);
        db.Run("COMMIT");
    });
    if (transaction.Ok()) return;
    for (const QueuedWrite& write : batch) *write.status = transaction;
}

Status SqlStore::WithConnection(const std::function<void(SqlConnection&)>& work) {
    std::unique_ptr<SqlConnection> db;
    if (const std::scoped_lock lock(idleMutex_); !idle_.empty()) {
        db = std::move(idle_.back());
        idle_.pop_back();
    }
    try {
        if (!db || !db->IsOpen()) db = open_();
        work(*db);
    } catch (const SqlError& error) {
        // Closing the connection also rolls back whatever it had begun.
        return {Outcome::Unavailable, error.what()};
    }
    const std::scoped_lock lock(idleMutex_);
    idle_.push_back(std::move(db));
    return {};
}

}  // namespace services

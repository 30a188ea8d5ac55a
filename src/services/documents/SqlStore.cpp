#include "services/documents/SqlStore.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "engine/core/Log.h"
#include "services/SteadyClock.h"
#include "services/documents/DocumentJson.h"
#include "services/documents/SqlStoreParts.h"

namespace services {

using namespace sqlstore;

std::optional<Stored> sqlstore::Load(SqlConnection& db, const Path& document) {
    SqlConnection::Rows rows = db.Run(sql::load, {document.Parent().ToText(), document.Id()});
    if (rows.empty()) return std::nullopt;
    return Stored{std::move(rows[0][0]), std::move(rows[0][1])};
}

Status sqlstore::Parse(const std::string& body, Table& fields) {
    if (json::Decode(body, fields).Ok()) return {};
    return {Outcome::Unavailable, "a stored document is damaged"};
}

std::optional<double> sqlstore::SortKey(const Value& value) {
    if (const auto whole = value.As<std::int64_t>()) return static_cast<double>(*whole);
    if (const auto number = value.As<float>()) return static_cast<double>(*number);
    return std::nullopt;
}

namespace {

/// Keys of what writers lock besides documents: `BeginWriting` takes accounts and look-alike keys with the documents,
/// and `LockAlso` the bests (`BestsLock`) after them. A document's path never begins with "/".
std::string AccountLock(const std::string& author) {
    return "/authors/" + author;
}

std::string LookAlikeLock(const Path& collection, const std::string& look) {
    return "/lookalikes/" + collection.ToText() + "/" + look;
}

/// Takes out of the indexes, or puts into them, each number of `fields` that `others` does not hold too, with the
/// best of the player that the document ranks under, of the field that it is ranked by.
void ChangeIndex(SqlConnection& db, bool adding, const Path& document, const std::string& player,
                 const std::string& rankedBy, const Table& fields, const Table& others) {
    const std::string collection = document.Parent().ToText();
    for (const auto& [name, value] : fields) {
        const std::optional<double> key = SortKey(value);
        if (!key || key == SortKey(others.At(name))) continue;
        db.Run(adding ? sql::addNumber : sql::removeNumber, {collection, name, *key, document.Id()});
        if (name != rankedBy) continue;
        if (adding) {
            db.Run(sql::addOwnNumber, {collection, name, player, *key, document.Id()});
            db.Run(sql::offerBest, {collection, name, player, *key, document.Id()});
        } else {
            db.Run(sql::removeOwnNumber, {collection, name, player, *key, document.Id()});
            if (!db.Run(sql::removeBest, {collection, name, player, document.Id()}).empty()) {
                db.Run(sql::renewBest, {collection, name, player});
            }
        }
    }
}

/// Whether a field may go from `stored` to `written`, which is null when the write leaves it out.
bool Outlasts(Keep keep, const Value& stored, const Value& written) {
    switch (keep) {
        case Keep::Stored: break;
        case Keep::Rising: {
            const std::optional<float> was = stored.ParseFloat(), now = written.ParseFloat();
            return was && now && *now >= *was;
        }
        case Keep::Growing: {
            const std::string* was = stored.IfText();
            const std::string* now = written.IfText();
            return was && now && now->starts_with(*was);
        }
    }
    return written == stored;
}

Status MayWrite(const WriteRequest& request, const std::optional<Stored>& stored) {
    if (!stored) return request.mode == WriteMode::Update ? Status{Outcome::NotFound, "no such document"} : Status{};
    if (request.mode == WriteMode::Create) return {Outcome::AlreadyExists, "the document exists"};
    if (request.guard.ownOnly && stored->author != request.guard.author) {
        return {Outcome::Denied, "the document is somebody else's"};
    }
    return {};
}

/// What an author, or a group of them, has stored, and what it may still make or add.
struct Account {
    std::int64_t bytes = 0;
    double allowance = 0;
    double refilled = 0;
};

/// The account as it stands at `now`, its allowance refilled by `perHour` up to that, starting full.
Account LoadAccount(SqlConnection& db, const std::string& name, double perHour, double now) {
    Account account{0, perHour, now};
    if (const SqlConnection::Rows rows = db.Run(sql::loadAccount, {name}); !rows.empty()) {
        account = {std::stoll(rows[0][0]), std::stod(rows[0][1]), std::stod(rows[0][2])};
    }
    constexpr double secondsPerHour = 3600;
    account.allowance =
        std::min(perHour, account.allowance + std::max(0.0, now - account.refilled) * perHour / secondsPerHour);
    account.refilled = std::max(account.refilled, now);
    return account;
}

void StoreAccount(SqlConnection& db, const std::string& name, const Account& account) {
    db.Run(sql::storeAccount, {name, account.bytes, account.allowance, account.refilled});
}

/// Charges the author, and its group, for a write that adds `growth` bytes, and a new document when it `creates` one.
Status Charge(SqlConnection& db, const std::string& author, const StorageQuota& quota, bool creates,
              std::int64_t growth) {
    Account own = LoadAccount(db, author, quota.newPerHour, quota.now);
    if (creates && own.allowance < 1) {
        return {Outcome::Denied, fmt::format("an install creates at most {} new documents an hour", quota.newPerHour)};
    }
    if (growth > 0 && own.bytes + growth > quota.mostBytes) {
        return {Outcome::Denied, fmt::format("an install stores at most {} MB of documents", quota.mostBytes >> 20)};
    }
    // A group's allowance is of bytes, and what its authors free is not given back: it bounds what the store grows by.
    if (!quota.group.empty() && growth > 0) {
        Account group = LoadAccount(db, quota.group, static_cast<double>(quota.groupGrowthPerHour), quota.now);
        if (static_cast<double>(growth) > group.allowance) {
            return {Outcome::Denied, fmt::format("the documents of one address grow by at most {} MB an hour",
                                                 quota.groupGrowthPerHour >> 20)};
        }
        group.bytes += growth;
        group.allowance -= static_cast<double>(growth);
        StoreAccount(db, quota.group, group);
    }
    own.bytes += growth;
    own.allowance -= creates ? 1 : 0;
    StoreAccount(db, author, own);
    return {};
}

/// The player whose best a write of a ranked document changes. A document keeps the author that made it, and the player
/// that it ranks under, whatever their names are now.
std::string RankedUnder(SqlConnection& db, const WriteRequest& request, const std::optional<Stored>& stored) {
    const WriteGuard& guard = request.guard;
    if (stored && !guard.rankedBy.empty()) {
        const Path& document = request.document;
        const SqlConnection::Rows was =
            db.Run(sql::rankedAs, {document.Parent().ToText(), guard.rankedBy, document.Id()});
        if (!was.empty()) return was[0][0];
    }
    return !guard.rankedAs.empty() ? guard.rankedAs : stored ? stored->author : guard.author;
}

Status Apply(SqlConnection& db, const WriteRequest& request) {
    const Path& document = request.document;
    const WriteGuard& guard = request.guard;
    const std::optional<Stored> stored = Load(db, document);
    if (Status status = MayWrite(request, stored); !status.Ok()) return status;
    if (!stored && !guard.lookAlike.empty()) {
        const SqlConnection::Rows found = db.Run(sql::findLookAlike, {document.Parent().ToText(), guard.lookAlike});
        if (!found.empty() && found[0][0] != document.Id())
            return {Outcome::Denied, "a document that looks the same exists"};
    }
    Table before;
    if (Status status = stored ? Parse(stored->body, before) : Status{}; !status.Ok()) return status;

    Table after = request.mode == WriteMode::Update ? before : Table{};
    after.Merge(request.fields);
    for (const KeptField& kept : guard.keptFields) {
        if (before.Has(kept.name) && !Outlasts(kept.keep, before.At(kept.name), after.At(kept.name))) {
            after[kept.name] = before.At(kept.name);
        }
    }
    const std::string body = json::Encode(after);
    if (body.size() > maxDocumentBytes) {
        return {Outcome::Invalid,
                fmt::format("the document is too large: one holds at most {} KB", maxDocumentBytes >> 10)};
    }
    // A document from before the limit keeps the numbers that it holds, and may still change them.
    if (const int numbers = CountNumbers(after); numbers > maxDocumentNumbers && numbers > CountNumbers(before)) {
        return {Outcome::Invalid, fmt::format("a document holds at most {} numbers", maxDocumentNumbers)};
    }
    if (guard.quota) {
        const auto growth =
            static_cast<std::int64_t>(body.size()) - static_cast<std::int64_t>(stored ? stored->body.size() : 0);
        if (Status status = Charge(db, guard.author, *guard.quota, !stored, growth); !status.Ok()) return status;
    }

    db.Run(sql::store, {document.Parent().ToText(), document.Id(), guard.author, body});
    if (!guard.lookAlike.empty())
        db.Run(sql::addLookAlike, {document.Parent().ToText(), guard.lookAlike, document.Id()});
    const std::string player = RankedUnder(db, request, stored);
    // Every number that goes is taken out before any comes, so a best that rises is found again among the rest.
    ChangeIndex(db, false, document, player, guard.rankedBy, before, after);
    ChangeIndex(db, true, document, player, guard.rankedBy, after, before);
    return {};
}

/// The bests that writes may change, to be locked once their documents are: those of the players that the documents
/// rank under, whoever writes, for every write that may change a document's ranked number. They are read under the
/// documents' locks, so no other writer changes them meanwhile.
std::vector<std::string> BestsLocks(SqlConnection& db, std::span<const WriteRequest* const> requests) {
    struct Written {
        std::optional<Stored> stored;
        // As the writes before leave it, or would when they all succeed.
        Table fields;
        // Each write names one, which an earlier write of the same document may have made it rank under.
        std::vector<std::string> players;
        bool changed = false;
    };
    std::map<std::string, Written> documents;
    for (const WriteRequest* request : requests) {
        const std::string& field = request->guard.rankedBy;
        if (field.empty()) continue;
        const auto [known, isNew] = documents.try_emplace(request->document.ToText());
        Written& written = known->second;
        if (isNew) {
            written.stored = Load(db, request->document);
            if (written.stored && !Parse(written.stored->body, written.fields).Ok()) written.fields = {};
        }
        written.players.push_back(RankedUnder(db, *request, written.stored));
        Table after = request->mode == WriteMode::Update ? written.fields : Table{};
        after.Merge(request->fields);
        written.changed = written.changed || SortKey(written.fields.At(field)) != SortKey(after.At(field));
        written.fields = std::move(after);
    }
    std::vector<std::string> locks;
    for (const auto& [path, written] : documents) {
        if (!written.changed) continue;
        for (const std::string& player : written.players)
            locks.push_back(BestsLock(Path::Parse(path).Parent(), player));
    }
    SortUnique(locks);
    return locks;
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
        if (query.oneEach) {
            rows = FindBests(db, query, atMost, limit);
            return;
        }
        rows = db.Run(query.descending ? sql::findDescending : sql::findAscending,
                      {query.collection.ToText(), query.orderBy, atMost, limit});
    })};
    for (auto& row : rows) {
        Document& document = result.documents.emplace_back(Document{std::move(row[0]), {}});
        if (Status status = Parse(row[1], document.fields); !status.Ok()) return {status};
    }
    return result;
}

Snapshot SqlStore::GetLookAlike(const Path& collection, const std::string& look) {
    SqlConnection::Rows found;
    const Status status = WithConnection([&](SqlConnection& db) {
        found = db.Run(sql::findLookAlike, {collection.ToText(), look});
    });
    if (!status.Ok() || found.empty()) return {status};
    return Get(collection.Child(found[0][0]));
}

Status SqlStore::OpenAccounts() {
    return WithConnection([&](SqlConnection& db) {
        db.BeginWriting({});
        db.Run(sql::openAccounts);
        db.Run("COMMIT");
    });
}

Status SqlStore::EachId(const Path& collection, const std::string& start,
                        const std::function<void(const std::string&)>& each) {
    if (start.empty()) return {Outcome::Invalid, "ids are listed from a beginning"};
    std::string end = start;
    ++end.back();
    constexpr std::int64_t pageRows = 5000;
    return WithConnection([&](SqlConnection& db) {
        for (std::string after;;) {
            const SqlConnection::Rows rows =
                db.Run(sql::idsBetween, {collection.ToText(), after, start, end, pageRows});
            for (const auto& row : rows) each(row[0]);
            if (static_cast<std::int64_t>(rows.size()) < pageRows) return;
            after = rows.back()[0];
        }
    });
}

Status SqlStore::IndexLookAlikes(const Path& collection, const std::function<std::string(std::string_view)>& lookOf) {
    return WithConnection([&](SqlConnection& db) {
        // Keys of an older kind stay, and each document gets one of the kind in use unless another holds it.
        std::unordered_set<std::string> known;
        for (auto& row : db.Run(sql::looks, {collection.ToText()})) known.insert(std::move(row[0]));
        std::vector<std::pair<std::string, std::string>> unknown;
        for (auto& row : db.Run(sql::ids, {collection.ToText()})) {
            std::string look = lookOf(row[0]);
            if (known.insert(look).second) unknown.emplace_back(std::move(look), std::move(row[0]));
        }
        if (unknown.empty()) return;
        db.BeginWriting({});
        for (const auto& [look, id] : unknown) db.Run(sql::addLookAlike, {collection.ToText(), look, id});
        db.Run("COMMIT");
    });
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
    std::vector<const WriteRequest*> requests;
    paths.reserve(batch.size());
    for (const QueuedWrite& write : batch) {
        const WriteRequest& request = *write.request;
        requests.push_back(&request);
        paths.push_back(request.document.ToText());
        if (const std::optional<StorageQuota>& quota = request.guard.quota) {
            paths.push_back(AccountLock(request.guard.author));
            if (!quota->group.empty()) paths.push_back(AccountLock(quota->group));
        }
        if (!request.guard.lookAlike.empty()) {
            paths.push_back(LookAlikeLock(request.document.Parent(), request.guard.lookAlike));
        }
    }
    SortUnique(paths);

    const Status transaction = WithConnection([&](SqlConnection& db) {
        db.BeginWriting(paths);
        db.LockAlso(BestsLocks(db, requests));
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

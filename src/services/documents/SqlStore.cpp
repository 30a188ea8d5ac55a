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
// Each author's numbers, and the first of them in each collection and field, from which rankings come.
constexpr const char* addOwnNumber =
    "INSERT INTO authored (collection, field, author, value, id) VALUES ($1, $2, $3, $4, $5)";
constexpr const char* removeOwnNumber =
    "DELETE FROM authored WHERE collection = $1 AND field = $2 AND author = $3 AND value = $4 AND id = $5";
// A best goes with its number, and the author's next number takes its place.
constexpr const char* removeBest =
    "DELETE FROM bests WHERE collection = $1 AND field = $2 AND author = $3 AND id = $4 RETURNING id";
constexpr const char* renewBest =
    "INSERT INTO bests (collection, field, author, value, id) SELECT collection, field, author, value, id "
    "FROM authored WHERE collection = $1 AND field = $2 AND author = $3 ORDER BY value, id LIMIT 1";
// A new number becomes the best where it comes first, which leaves most writes with one look at the index.
constexpr const char* offerBest =
    "INSERT INTO bests (collection, field, author, value, id) VALUES ($1, $2, $3, $4, $5) "
    "ON CONFLICT (collection, field, author) DO UPDATE SET value = excluded.value, id = excluded.id "
    "WHERE excluded.value < bests.value OR (excluded.value = bests.value AND excluded.id < bests.id)";
// With each best, its author and whether it is still its document's number.
constexpr const char* findBests =
    "SELECT b.id, (SELECT body FROM documents d WHERE d.collection = b.collection AND d.id = b.id), b.author, "
    "CASE WHEN EXISTS (SELECT 1 FROM numbers n WHERE n.collection = b.collection AND n.field = b.field AND "
    "n.value = b.value AND n.id = b.id) THEN 1 ELSE 0 END FROM bests b "
    "WHERE b.collection = $1 AND b.field = $2 AND b.value <= $3 ORDER BY b.value, b.id LIMIT $4";
// What mends the rankings of a collection after writes that left them alone.
constexpr const char* firstNumbered =
    "SELECT collection FROM numbers WHERE collection >= $1 ORDER BY collection LIMIT 1";
constexpr const char* firstAuthored =
    "SELECT collection FROM authored WHERE collection >= $1 ORDER BY collection LIMIT 1";
constexpr const char* nextNumbered = "SELECT collection FROM numbers WHERE collection > $1 ORDER BY collection LIMIT 1";
constexpr const char* nextAuthored =
    "SELECT collection FROM authored WHERE collection > $1 ORDER BY collection LIMIT 1";
constexpr const char* sumNumbers =
    "SELECT COUNT(*), COALESCE(SUM(value), 0), COALESCE(SUM(ABS(value)), 0) FROM numbers "
    "WHERE collection = $1 AND field = $2";
constexpr const char* sumOwnNumbers =
    "SELECT COUNT(*), COALESCE(SUM(value), 0) FROM authored WHERE collection = $1 AND field = $2";
constexpr const char* fieldNumbers = "SELECT value, id FROM numbers WHERE collection = $1 AND field = $2";
constexpr const char* fieldOwnNumbers = "SELECT author, value, id FROM authored WHERE collection = $1 AND field = $2";
constexpr const char* removeOwnNumbersOf =
    "DELETE FROM authored WHERE collection = $1 AND field = $2 AND author = $3 AND id = $4";
constexpr const char* anyOwnNumber = "SELECT 1 FROM authored WHERE field = $1 LIMIT 1";
constexpr const char* openOwnNumbers =
    "INSERT INTO authored (collection, field, author, value, id) SELECT n.collection, n.field, d.author, n.value, n.id "
    "FROM numbers n JOIN documents d ON d.collection = n.collection AND d.id = n.id "
    "WHERE n.field = $1 AND substr(n.collection, 1, length($2)) = $2 ON CONFLICT DO NOTHING";
constexpr const char* openBests =
    "INSERT INTO bests (collection, field, author, value, id) SELECT a.collection, a.field, a.author, a.value, a.id "
    "FROM authored a WHERE a.field = $1 AND substr(a.collection, 1, length($2)) = $2 AND NOT EXISTS "
    "(SELECT 1 FROM authored b WHERE b.collection = a.collection AND b.field = a.field AND b.author = a.author AND "
    "(b.value < a.value OR (b.value = a.value AND b.id < a.id))) ON CONFLICT DO NOTHING";
constexpr const char* loadAccount = "SELECT bytes, allowance, refilled FROM authors WHERE author = $1";
// Counted in characters, which most of the JSON of older documents is. The allowance starts full.
constexpr const char* openAccounts =
    "INSERT INTO authors (author, bytes, allowance, refilled) SELECT author, SUM(LENGTH(body)), 1e9, 0 FROM documents "
    "WHERE NOT EXISTS (SELECT 1 FROM authors) GROUP BY author ON CONFLICT (author) DO NOTHING";
constexpr const char* storeAccount =
    "INSERT INTO authors (author, bytes, allowance, refilled) VALUES ($1, $2, $3, $4) "
    "ON CONFLICT (author) DO UPDATE SET bytes = excluded.bytes, allowance = excluded.allowance, refilled = "
    "excluded.refilled";
constexpr const char* findLookAlike = "SELECT id FROM lookalikes WHERE collection = $1 AND look = $2";
constexpr const char* addLookAlike =
    "INSERT INTO lookalikes (collection, look, id) VALUES ($1, $2, $3) ON CONFLICT (collection, look) DO NOTHING";
constexpr const char* ids = "SELECT id FROM documents WHERE collection = $1";
constexpr const char* looks = "SELECT look FROM lookalikes WHERE collection = $1";
}  // namespace sql

/// Keys of what writers lock besides documents: `BeginWriting` takes accounts and look-alike keys with the documents,
/// and `LockAlso` the bests after them. A document's path never begins with "/".
std::string AccountLock(const std::string& author) {
    return "/authors/" + author;
}

std::string LookAlikeLock(const Path& collection, const std::string& look) {
    return "/lookalikes/" + collection.ToText() + "/" + look;
}

std::string BestsLock(const Path& collection, const std::string& key) {
    return "/bests/" + collection.ToText() + "/" + key;
}

void SortUnique(std::vector<std::string>& texts) {
    std::sort(texts.begin(), texts.end());
    texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
}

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

/// The key under which a document that `author` made, holding `fields`, is ranked once among its collection's.
std::string RankingKey(const std::string& author, const Table& /*fields*/) {
    return author;
}

/// Takes out of the indexes, or puts into them, each number of `fields` that `others` does not hold too, with the
/// best under `key` of the field that the document is ranked by.
void ChangeIndex(SqlConnection& db, bool adding, const Path& document, const std::string& key,
                 const std::string& rankedBy, const Table& fields, const Table& others) {
    const std::string collection = document.Parent().ToText();
    for (const auto& [name, value] : fields) {
        const std::optional<double> number = SortKey(value);
        if (!number || number == SortKey(others.At(name))) continue;
        db.Run(adding ? sql::addNumber : sql::removeNumber, {collection, name, *number, document.Id()});
        if (name != rankedBy) continue;
        if (adding) {
            db.Run(sql::addOwnNumber, {collection, name, key, *number, document.Id()});
            db.Run(sql::offerBest, {collection, name, key, *number, document.Id()});
        } else {
            db.Run(sql::removeOwnNumber, {collection, name, key, *number, document.Id()});
            if (!db.Run(sql::removeBest, {collection, name, key, document.Id()}).empty()) {
                db.Run(sql::renewBest, {collection, name, key});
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
    // A document keeps the author that made it.
    const std::string& author = stored ? stored->author : guard.author;
    // Every number that goes is taken out before any comes, so a best that rises is found again among the rest.
    ChangeIndex(db, false, document, RankingKey(author, before), guard.rankedBy, before, after);
    ChangeIndex(db, true, document, RankingKey(author, after), guard.rankedBy, after, before);
    return {};
}

/// The bests that writes may change, to be locked once their documents are: under each ranked document's key before
/// and after every write that may change its ranked number or its key. The document's author decides them, whoever
/// writes. They are read under the documents' locks, so no other writer changes them meanwhile.
std::vector<std::string> BestsLocks(SqlConnection& db, std::span<const WriteRequest* const> requests) {
    struct Ranked {
        std::string author;
        Table fields;
    };
    // Each document as the writes before leave it, or would when they all succeed.
    std::unordered_map<std::string, std::optional<Ranked>> documents;
    std::vector<std::string> locks;
    for (const WriteRequest* request : requests) {
        const std::string& field = request->guard.rankedBy;
        if (field.empty()) continue;
        const auto [known, isNew] = documents.try_emplace(request->document.ToText());
        std::optional<Ranked>& ranked = known->second;
        if (std::optional<Stored> stored = isNew ? Load(db, request->document) : std::nullopt) {
            ranked = Ranked{std::move(stored->author), {}};
            if (!Parse(stored->body, ranked->fields).Ok()) ranked->fields = {};
        }
        if (!ranked) ranked = Ranked{request->guard.author, {}};
        Table after = request->mode == WriteMode::Update ? ranked->fields : Table{};
        after.Merge(request->fields);
        const std::string keyBefore = RankingKey(ranked->author, ranked->fields);
        const std::string keyAfter = RankingKey(ranked->author, after);
        if (keyBefore != keyAfter || SortKey(ranked->fields.At(field)) != SortKey(after.At(field))) {
            locks.push_back(BestsLock(request->document.Parent(), keyBefore));
            locks.push_back(BestsLock(request->document.Parent(), keyAfter));
        }
        ranked->fields = std::move(after);
    }
    SortUnique(locks);
    return locks;
}

/// Documents of one collection whose numbers of a ranked field may be ranked wrongly, by id, with the keys under which
/// the rankings hold them. A server of an older version, or an administrator by hand, changes documents and their
/// numbers and leaves the rankings as they were.
using Suspects = std::map<std::string, std::vector<std::string>>;

/// Ranks each suspect's number of `field` once, as its document holds it now and under its key, and gives each best
/// that goes to its key's next.
void Mend(SqlConnection& db, const Path& collection, const std::string& field, const Suspects& suspects) {
    struct Truth {
        std::string key;
        std::optional<double> number;
    };
    std::vector<std::string> paths;
    for (const auto& [id, keys] : suspects) paths.push_back(collection.Child(id).ToText());
    db.BeginWriting(paths);
    std::vector<Truth> truths;
    std::vector<std::string> locks;
    for (const auto& [id, keys] : suspects) {
        Truth& truth = truths.emplace_back();
        Table fields;
        if (const std::optional<Stored> stored = Load(db, collection.Child(id));
            stored && Parse(stored->body, fields).Ok()) {
            truth = {RankingKey(stored->author, fields), SortKey(fields.At(field))};
        }
        for (const std::string& key : keys) locks.push_back(BestsLock(collection, key));
        if (truth.number) locks.push_back(BestsLock(collection, truth.key));
    }
    SortUnique(locks);
    db.LockAlso(locks);

    const std::string text = collection.ToText();
    std::set<std::string> renewed;
    auto truth = truths.begin();
    for (const auto& [id, keys] : suspects) {
        std::vector<std::string> held = keys;
        if (truth->number) held.push_back(truth->key);
        for (const std::string& key : held) {
            db.Run(sql::removeOwnNumbersOf, {text, field, key, id});
            if (!db.Run(sql::removeBest, {text, field, key, id}).empty()) renewed.insert(key);
        }
        if (truth->number) db.Run(sql::addOwnNumber, {text, field, truth->key, *truth->number, id});
        ++truth;
    }
    for (const std::string& key : renewed) db.Run(sql::renewBest, {text, field, key});
    truth = truths.begin();
    for (const auto& [id, keys] : suspects) {
        if (truth->number) db.Run(sql::offerBest, {text, field, truth->key, *truth->number, id});
        ++truth;
    }
    db.Run("COMMIT");
}

/// Each key's best of a ranking, after mending those that are no longer their document's number.
SqlConnection::Rows FindBests(SqlConnection& db, const Query& query, double atMost, std::int64_t limit) {
    constexpr int mostMends = 3;
    const auto isStale = [](const std::vector<std::string>& row) { return row[3] == "0"; };
    for (int mends = 0;; ++mends) {
        SqlConnection::Rows rows = db.Run(sql::findBests, {query.collection.ToText(), query.orderBy, atMost, limit});
        Suspects stale;
        for (const auto& row : rows) {
            if (isStale(row)) stale[row[0]].push_back(row[2]);
        }
        if (stale.empty()) return rows;
        // Each mend may bring up the next best of a key, which older writes may have changed too.
        if (mends == mostMends) {
            std::erase_if(rows, isStale);
            return rows;
        }
        Mend(db, query.collection, query.orderBy, stale);
    }
}

/// The first collection after `from`, or at it, that holds numbers or ranked ones; empty when there is none.
std::string NextCollection(SqlConnection& db, const std::string& from, bool orAt) {
    std::string next;
    for (const char* statement :
         orAt ? std::array{sql::firstNumbered, sql::firstAuthored} : std::array{sql::nextNumbered, sql::nextAuthored}) {
        const SqlConnection::Rows rows = db.Run(statement, {from});
        if (!rows.empty() && (next.empty() || rows[0][0] < next)) next = rows[0][0];
    }
    return next;
}

/// Whether the rankings of a collection hold as many numbers of `field` as its documents, and the same in sum: so
/// they do when no writer has left them alone since they were made whole. The two sums are added in other orders, so
/// they may differ by their rounding.
bool RankedOnce(SqlConnection& db, const std::string& collection, const std::string& field) {
    const SqlConnection::Rows numbers = db.Run(sql::sumNumbers, {collection, field});
    const SqlConnection::Rows ranked = db.Run(sql::sumOwnNumbers, {collection, field});
    if (numbers[0][0] != ranked[0][0]) return false;
    constexpr double roundingPerNumber = 1e-14;
    const double rounding = roundingPerNumber * std::stod(numbers[0][0]) * std::stod(numbers[0][2]);
    return std::abs(std::stod(numbers[0][1]) - std::stod(ranked[0][1])) <= rounding;
}

/// The documents of a collection whose numbers of `field` the rankings do not hold once each.
Suspects FindSuspects(SqlConnection& db, const std::string& collection, const std::string& field) {
    // Both tables write a number in the same way, so equal texts are equal numbers.
    std::set<std::pair<std::string, std::string>> unranked;
    for (auto& row : db.Run(sql::fieldNumbers, {collection, field})) {
        unranked.emplace(std::move(row[0]), std::move(row[1]));
    }
    Suspects suspects;
    for (auto& row : db.Run(sql::fieldOwnNumbers, {collection, field})) {
        if (unranked.erase({row[1], row[2]}) == 0) suspects[row[2]].push_back(std::move(row[0]));
    }
    for (const auto& [number, id] : unranked) suspects[id];
    return suspects;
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

Status SqlStore::OpenBests(std::string_view collections, const std::string& field) {
    return WithConnection([&](SqlConnection& db) {
        if (!db.Run(sql::anyOwnNumber, {field}).empty()) return;
        db.BeginWriting({});
        db.Run(sql::openOwnNumbers, {field, collections});
        db.Run(sql::openBests, {field, collections});
        db.Run("COMMIT");
    });
}

Status SqlStore::MendBests(std::string_view collections, const std::string& field) {
    return WithConnection([&](SqlConnection& db) {
        std::string collection(collections);
        for (bool first = true;; first = false) {
            collection = NextCollection(db, collection, first);
            if (collection.empty() || !collection.starts_with(collections)) return;
            if (RankedOnce(db, collection, field)) continue;
            // In steps, each well within the database's time for one statement and for one transaction.
            constexpr std::size_t suspectsPerStep = 256;
            const Suspects suspects = FindSuspects(db, collection, field);
            for (auto step = suspects.begin(); step != suspects.end();) {
                Suspects some;
                for (; step != suspects.end() && some.size() < suspectsPerStep; ++step) some.insert(*step);
                Mend(db, Path::Parse(collection), field, some);
            }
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

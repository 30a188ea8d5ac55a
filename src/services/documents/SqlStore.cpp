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
// The numbers of each player that a document ranks under, and the first of them in each collection and field, from
// which rankings come.
constexpr const char* addOwnNumber =
    "INSERT INTO ranked (collection, field, player, value, id) VALUES ($1, $2, $3, $4, $5)";
constexpr const char* removeOwnNumber =
    "DELETE FROM ranked WHERE collection = $1 AND field = $2 AND player = $3 AND value = $4 AND id = $5";
constexpr const char* rankedAs = "SELECT player FROM ranked WHERE collection = $1 AND field = $2 AND id = $3 LIMIT 1";
// A best goes with its number, and the player's next number takes its place.
constexpr const char* removeBest =
    "DELETE FROM ranked_bests WHERE collection = $1 AND field = $2 AND player = $3 AND id = $4 RETURNING id";
constexpr const char* renewBest =
    "INSERT INTO ranked_bests (collection, field, player, value, id) SELECT collection, field, player, value, id "
    "FROM ranked WHERE collection = $1 AND field = $2 AND player = $3 ORDER BY value, id LIMIT 1";
// A new number becomes the best where it comes first, which leaves most writes with one look at the index.
#define ORVELA_KEEP_FIRST                                                                                  \
    "ON CONFLICT (collection, field, player) DO UPDATE SET value = excluded.value, id = excluded.id "      \
    "WHERE excluded.value < ranked_bests.value OR (excluded.value = ranked_bests.value AND excluded.id < " \
    "ranked_bests.id)"
constexpr const char* offerBest =
    "INSERT INTO ranked_bests (collection, field, player, value, id) VALUES ($1, $2, $3, $4, $5) " ORVELA_KEEP_FIRST;
constexpr const char* keepFirst = ORVELA_KEEP_FIRST;
#undef ORVELA_KEEP_FIRST
// With each best, its player and whether it is still its document's number.
constexpr const char* findBests =
    "SELECT b.id, (SELECT body FROM documents d WHERE d.collection = b.collection AND d.id = b.id), b.player, "
    "CASE WHEN EXISTS (SELECT 1 FROM numbers n WHERE n.collection = b.collection AND n.field = b.field AND "
    "n.value = b.value AND n.id = b.id) THEN 1 ELSE 0 END FROM ranked_bests b "
    "WHERE b.collection = $1 AND b.field = $2 AND b.value <= $3 ORDER BY b.value, b.id LIMIT $4";
// What mends the rankings of a collection after writes that left them alone.
constexpr const char* sumNumbers =
    "SELECT COUNT(*), COALESCE(SUM(value), 0), COALESCE(SUM(ABS(value)), 0) FROM numbers "
    "WHERE collection = $1 AND field = $2";
constexpr const char* sumOwnNumbers =
    "SELECT COUNT(*), COALESCE(SUM(value), 0) FROM ranked WHERE collection = $1 AND field = $2";
constexpr const char* fieldNumbers = "SELECT value, id FROM numbers WHERE collection = $1 AND field = $2";
constexpr const char* fieldOwnNumbers = "SELECT player, value, id FROM ranked WHERE collection = $1 AND field = $2";
constexpr const char* removeOwnNumbersOf =
    "DELETE FROM ranked WHERE collection = $1 AND field = $2 AND player = $3 AND id = $4";
// The one-time filling walks the stored numbers collection by collection, each in the order of its ranking, so that
// every step is a short look along the index.
constexpr const char* indexRankedById = "CREATE INDEX IF NOT EXISTS ranked_by_id ON ranked (collection, field, id)";
constexpr const char* upgradeAt = "SELECT collection, value, id, done FROM upgrades WHERE step = $1";
constexpr const char* upgradeTo =
    "INSERT INTO upgrades (step, collection, value, id, done) VALUES ($1, $2, $3, $4, $5) "
    "ON CONFLICT (step) DO UPDATE SET collection = excluded.collection, value = excluded.value, id = excluded.id, "
    "done = excluded.done";
constexpr const char* nextCollection =
    "SELECT collection FROM documents WHERE collection > $1 AND collection >= $2 AND collection < $3 "
    "ORDER BY collection LIMIT 1";
constexpr const char* firstNumbers =
    "SELECT n.value, n.id, d.author FROM numbers n JOIN documents d ON d.collection = n.collection AND d.id = n.id "
    "WHERE n.collection = $1 AND n.field = $2 ORDER BY n.value, n.id LIMIT $3";
constexpr const char* nextNumbers =
    "SELECT n.value, n.id, d.author FROM numbers n JOIN documents d ON d.collection = n.collection AND d.id = n.id "
    "WHERE n.collection = $1 AND n.field = $2 AND (n.value, n.id) > ($3, $4) ORDER BY n.value, n.id LIMIT $5";
// A number that has gone since it was read is not ranked.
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
constexpr const char* idsBetween =
    "SELECT id FROM documents WHERE collection = $1 AND id > $2 AND id >= $3 AND id < $4 ORDER BY id LIMIT $5";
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

std::string BestsLock(const Path& collection, const std::string& player) {
    return "/bests/" + collection.ToText() + "/" + player;
}

/// The first collection after `after` whose path is the steps of `first` and one more.
std::string NextCollection(SqlConnection& db, std::string after, const std::string& first, const std::string& end) {
    for (;;) {
        const SqlConnection::Rows found = db.Run(sql::nextCollection, {after, first, end});
        if (found.empty()) return {};
        after = found[0][0];
        if (after.find('/', first.size()) == std::string::npos) return after;
    }
}

void SortUnique(std::vector<std::string>& texts) {
    std::sort(texts.begin(), texts.end());
    texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
}

/// A number of a stored document, to be ranked under that player. One that a server writing at the same time takes
/// away between its reading and its ranking stays ranked.
struct Ranked {
    std::string player;
    double value = 0;
    std::string id;
};

/// Ranks 2^`power` numbers at once, or offers them as their players' bests: of each, the collection, field, player,
/// value and id.
const char* RankMany(bool bests, std::size_t power) {
    constexpr std::size_t powers = 9;
    static const auto statements = [] {
        std::array<std::array<std::string, powers>, 2> made;
        for (const bool offer : {false, true}) {
            for (std::size_t power = 0; power < powers; ++power) {
                std::string values;
                for (std::size_t i = 0; i < (std::size_t{1} << power); ++i) {
                    values += fmt::format("{}(${}, ${}, ${}, ${}, ${})", i == 0 ? "" : ", ", 5 * i + 1, 5 * i + 2,
                                          5 * i + 3, 5 * i + 4, 5 * i + 5);
                }
                made[offer][power] = fmt::format("INSERT INTO {} (collection, field, player, value, id) VALUES {} {}",
                                                 offer ? "ranked_bests" : "ranked", values,
                                                 offer ? sql::keepFirst : "ON CONFLICT DO NOTHING");
            }
        }
        return made;
    }();
    return statements.at(bests).at(std::min(power, powers - 1)).c_str();
}

void RankAll(SqlConnection& db, bool bests, const std::string& collection, const std::string& field,
             std::span<const Ranked> numbers) {
    constexpr std::size_t mostPower = 8;
    std::vector<SqlConnection::Parameter> parameters;
    for (std::size_t done = 0; done < numbers.size();) {
        std::size_t power = mostPower;
        while ((std::size_t{1} << power) > numbers.size() - done) --power;
        const std::size_t count = std::size_t{1} << power;
        parameters.clear();
        for (const Ranked& number : numbers.subspan(done, count)) {
            parameters.insert(parameters.end(), {collection, field, number.player, number.value, number.id});
        }
        db.RunWith(RankMany(bests, power), parameters);
        done += count;
    }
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

/// Documents of one collection whose numbers of a ranked field may be ranked wrongly, by id, with the players under
/// which the rankings hold them. A server of an older version, or an administrator by hand, changes documents and
/// their numbers and leaves the rankings as they were.
using Suspects = std::map<std::string, std::vector<std::string>>;

/// Ranks each suspect's number of `field` once, as its document holds it now, under the player that it ranks under,
/// or else under the one of `newPlayers` (by id) or its author, and gives each best that goes to its player's next.
void Mend(SqlConnection& db, const Path& collection, const std::string& field, const Suspects& suspects,
          const std::map<std::string, std::string>& newPlayers = {}) {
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
            const auto player = newPlayers.find(id);
            truth.key = !keys.empty() ? keys.front() : player != newPlayers.end() ? player->second : stored->author;
            truth.number = SortKey(fields.At(field));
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
    // A document that has gone has no body, where a stored one holds at least "{}".
    const auto isStale = [](const std::vector<std::string>& row) { return row[3] == "0" || row[1].empty(); };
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

/// Whether the rankings of a collection hold as many numbers of `field` as its documents, and the same in sum, as they
/// do unless a writer that leaves the rankings alone has changed the collection since they were made whole. The two
/// sums are added in other orders, so they may differ by their rounding.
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

Status SqlStore::OpenBests(std::string_view collections, const std::string& field, const RankingKeys& keyOf) {
    if (collections.empty()) return {Outcome::Invalid, "rankings are filled below a collection"};
    const std::string step = fmt::format("rank {} {}", collections, field);
    const std::string first(collections);
    std::string end = first;
    ++end.back();
    // Each step ranks a collection, or what of it comes in a few seconds, with how far it has come, in a transaction
    // of its own. Each statement in it reads or writes a page of numbers.
    constexpr std::int64_t pageRows = 5000;
    constexpr double stepSeconds = 5;

    Status keyed;
    const Status status = WithConnection([&](SqlConnection& db) {
        const SqlConnection::Rows at = db.Run(sql::upgradeAt, {step});
        if (!at.empty() && at[0][3] == "1") return static_cast<void>(db.Run(sql::indexRankedById));
        // Under way: the collection, and the last number of it that is ranked; none yet when the id is empty.
        std::string collection = at.empty() ? "" : at[0][0];
        double value = at.empty() ? 0 : std::stod(at[0][1]);
        std::string id = at.empty() ? "" : at[0][2];
        engine::Log::Info("Ranking the stored documents of {}* by {}, once for this version{}", first, field,
                          collection.empty() ? "" : fmt::format(", going on from {}", collection));
        const double began = SteadySeconds();
        double stepBegan = began;
        std::int64_t ranked = 0;
        if (collection.empty()) collection = NextCollection(db, "", first, end);
        // Whom this start has offered a best in the collection, which only their first number can be.
        std::unordered_set<std::string> offered;
        std::vector<Ranked> numbers, firsts;
        // What a crash loses of these steps is done again.
        db.InBulk(true);
        bool stepping = false;
        while (!collection.empty()) {
            const Path path = Path::Parse(collection);
            if (!stepping) db.BeginWriting({});
            stepping = true;
            const SqlConnection::Rows rows = id.empty()
                                                 ? db.Run(sql::firstNumbers, {collection, field, pageRows})
                                                 : db.Run(sql::nextNumbers, {collection, field, value, id, pageRows});
            numbers.assign(rows.size(), {});
            firsts.clear();
            for (std::size_t i = 0; i < rows.size(); ++i) {
                Ranked& number = numbers[i];
                if (keyed = keyOf(rows[i][2], path.Child(rows[i][1]), number.player); !keyed.Ok()) {
                    db.Run("ROLLBACK");
                    db.InBulk(false);
                    return;
                }
                number.value = std::stod(rows[i][0]);
                number.id = rows[i][1];
                if (offered.insert(number.player).second) firsts.push_back(number);
            }
            RankAll(db, false, collection, field, numbers);
            RankAll(db, true, collection, field, firsts);
            ranked += static_cast<std::int64_t>(rows.size());
            const std::string was = collection;
            if (static_cast<std::int64_t>(rows.size()) == pageRows) {
                value = std::stod(rows.back()[0]);
                id = rows.back()[1];
            } else {
                collection = NextCollection(db, collection, first, end);
                value = 0;
                id.clear();
                offered.clear();
            }
            if (const double now = SteadySeconds(); was != collection || now - stepBegan >= stepSeconds) {
                db.Run(sql::upgradeTo, {step, collection, value, id, std::int64_t{collection.empty() ? 1 : 0}});
                db.Run("COMMIT");
                stepping = false;
                stepBegan = now;
                engine::Log::Info("Ranked {} documents by {} in {:.1f} s, up to {}", ranked, field, now - began, was);
            }
        }
        db.InBulk(false);
        db.Run(sql::indexRankedById);
        db.Run(sql::upgradeTo, {step, "", 0.0, "", std::int64_t{1}});
        engine::Log::Info("The rankings by {} are ready: {} documents in {:.1f} s", field, ranked,
                          SteadySeconds() - began);
    });
    return keyed.Ok() ? status : keyed;
}

Status SqlStore::MendBests(std::string_view collections, const std::string& field, const RankingKeys& keyOf) {
    if (collections.empty()) return {Outcome::Invalid, "rankings are mended below a collection"};
    const std::string first(collections);
    std::string end = first;
    ++end.back();
    // In steps, each well within the database's time for one statement and for one transaction.
    constexpr std::size_t suspectsPerStep = 256;
    Status keyed;
    const Status status = WithConnection([&](SqlConnection& db) {
        for (std::string collection = NextCollection(db, "", first, end); !collection.empty();
             collection = NextCollection(db, collection, first, end)) {
            if (RankedOnce(db, collection, field)) continue;
            const Path path = Path::Parse(collection);
            const Suspects suspects = FindSuspects(db, collection, field);
            engine::Log::Info("Ranking again {} documents of {} that were written without their ranking",
                              suspects.size(), collection);
            for (auto step = suspects.begin(); step != suspects.end();) {
                Suspects some;
                std::map<std::string, std::string> newPlayers;
                for (; step != suspects.end() && some.size() < suspectsPerStep; ++step) {
                    const auto& [id, players] = *some.insert(*step).first;
                    const std::optional<Stored> stored = players.empty() ? Load(db, path.Child(id)) : std::nullopt;
                    if (!stored) continue;
                    if (keyed = keyOf(stored->author, path.Child(id), newPlayers[id]); !keyed.Ok()) return;
                }
                Mend(db, path, field, some, newPlayers);
            }
        }
    });
    return keyed.Ok() ? status : keyed;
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

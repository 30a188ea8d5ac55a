#pragma once

// What the store's files share: its statements, and the reading of what it has stored. For them alone.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "services/documents/DocumentTypes.h"
#include "services/documents/SqlConnection.h"

namespace services::sqlstore {

namespace sql {
inline constexpr const char* probe = "SELECT 1 FROM documents LIMIT 1";
inline constexpr const char* load = "SELECT author, body FROM documents WHERE collection = $1 AND id = $2";
inline constexpr const char* store =
    "INSERT INTO documents (collection, id, author, body) VALUES ($1, $2, $3, $4) "
    "ON CONFLICT (collection, id) DO UPDATE SET body = excluded.body";
inline constexpr const char* addNumber = "INSERT INTO numbers (collection, field, value, id) VALUES ($1, $2, $3, $4)";
inline constexpr const char* removeNumber =
    "DELETE FROM numbers WHERE collection = $1 AND field = $2 AND value = $3 AND id = $4";
inline constexpr const char* findAscending =
    "SELECT n.id, (SELECT body FROM documents d WHERE d.collection = n.collection AND d.id = n.id) FROM numbers n "
    "WHERE n.collection = $1 AND n.field = $2 AND n.value <= $3 ORDER BY n.value, n.id LIMIT $4";
inline constexpr const char* findDescending =
    "SELECT n.id, (SELECT body FROM documents d WHERE d.collection = n.collection AND d.id = n.id) FROM numbers n "
    "WHERE n.collection = $1 AND n.field = $2 AND n.value <= $3 ORDER BY n.value DESC, n.id DESC LIMIT $4";
// The numbers of each player that a document ranks under, and the first of them in each collection and field, from
// which rankings come.
inline constexpr const char* addOwnNumber =
    "INSERT INTO ranked (collection, field, player, value, id) VALUES ($1, $2, $3, $4, $5)";
inline constexpr const char* removeOwnNumber =
    "DELETE FROM ranked WHERE collection = $1 AND field = $2 AND player = $3 AND value = $4 AND id = $5";
inline constexpr const char* rankedAs =
    "SELECT player FROM ranked WHERE collection = $1 AND field = $2 AND id = $3 LIMIT 1";
// A best goes with its number, and the player's next number takes its place.
inline constexpr const char* removeBest =
    "DELETE FROM ranked_bests WHERE collection = $1 AND field = $2 AND player = $3 AND id = $4 RETURNING id";
inline constexpr const char* renewBest =
    "INSERT INTO ranked_bests (collection, field, player, value, id) SELECT collection, field, player, value, id "
    "FROM ranked WHERE collection = $1 AND field = $2 AND player = $3 ORDER BY value, id LIMIT 1";
// A new number becomes the best where it comes first, which leaves most writes with one look at the index.
#define ORVELA_KEEP_FIRST                                                                                  \
    "ON CONFLICT (collection, field, player) DO UPDATE SET value = excluded.value, id = excluded.id "      \
    "WHERE excluded.value < ranked_bests.value OR (excluded.value = ranked_bests.value AND excluded.id < " \
    "ranked_bests.id)"
inline constexpr const char* offerBest =
    "INSERT INTO ranked_bests (collection, field, player, value, id) VALUES ($1, $2, $3, $4, $5) " ORVELA_KEEP_FIRST;
inline constexpr const char* keepFirst = ORVELA_KEEP_FIRST;
#undef ORVELA_KEEP_FIRST
// With each best, its player and whether it is still its document's number.
inline constexpr const char* findBests =
    "SELECT b.id, (SELECT body FROM documents d WHERE d.collection = b.collection AND d.id = b.id), b.player, "
    "CASE WHEN EXISTS (SELECT 1 FROM numbers n WHERE n.collection = b.collection AND n.field = b.field AND "
    "n.value = b.value AND n.id = b.id) THEN 1 ELSE 0 END FROM ranked_bests b "
    "WHERE b.collection = $1 AND b.field = $2 AND b.value <= $3 ORDER BY b.value, b.id LIMIT $4";
// What mends the rankings of a collection after writes that left them alone.
inline constexpr const char* sumNumbers =
    "SELECT COUNT(*), COALESCE(SUM(value), 0), COALESCE(SUM(ABS(value)), 0) FROM numbers "
    "WHERE collection = $1 AND field = $2";
inline constexpr const char* sumOwnNumbers =
    "SELECT COUNT(*), COALESCE(SUM(value), 0) FROM ranked WHERE collection = $1 AND field = $2";
inline constexpr const char* fieldNumbers = "SELECT value, id FROM numbers WHERE collection = $1 AND field = $2";
inline constexpr const char* fieldOwnNumbers =
    "SELECT player, value, id FROM ranked WHERE collection = $1 AND field = $2";
inline constexpr const char* removeOwnNumbersOf =
    "DELETE FROM ranked WHERE collection = $1 AND field = $2 AND player = $3 AND id = $4";
// The one-time filling walks the stored numbers collection by collection, each in the order of its ranking, so that
// every step is a short look along the index.
inline constexpr const char* indexRankedById =
    "CREATE INDEX IF NOT EXISTS ranked_by_id ON ranked (collection, field, id)";
inline constexpr const char* upgradeAt = "SELECT collection, value, id, done FROM upgrades WHERE step = $1";
inline constexpr const char* upgradeTo =
    "INSERT INTO upgrades (step, collection, value, id, done) VALUES ($1, $2, $3, $4, $5) "
    "ON CONFLICT (step) DO UPDATE SET collection = excluded.collection, value = excluded.value, id = excluded.id, "
    "done = excluded.done";
inline constexpr const char* nextCollection =
    "SELECT collection FROM documents WHERE collection > $1 AND collection >= $2 AND collection < $3 "
    "ORDER BY collection LIMIT 1";
inline constexpr const char* firstNumbers =
    "SELECT n.value, n.id, d.author FROM numbers n JOIN documents d ON d.collection = n.collection AND d.id = n.id "
    "WHERE n.collection = $1 AND n.field = $2 ORDER BY n.value, n.id LIMIT $3";
inline constexpr const char* nextNumbers =
    "SELECT n.value, n.id, d.author FROM numbers n JOIN documents d ON d.collection = n.collection AND d.id = n.id "
    "WHERE n.collection = $1 AND n.field = $2 AND (n.value, n.id) > ($3, $4) ORDER BY n.value, n.id LIMIT $5";
// A number that has gone since it was read is not ranked.
inline constexpr const char* loadAccount = "SELECT bytes, allowance, refilled FROM authors WHERE author = $1";
// Counted in characters, which most of the JSON of older documents is. The allowance starts full.
inline constexpr const char* openAccounts =
    "INSERT INTO authors (author, bytes, allowance, refilled) SELECT author, SUM(LENGTH(body)), 1e9, 0 FROM documents "
    "WHERE NOT EXISTS (SELECT 1 FROM authors) GROUP BY author ON CONFLICT (author) DO NOTHING";
inline constexpr const char* storeAccount =
    "INSERT INTO authors (author, bytes, allowance, refilled) VALUES ($1, $2, $3, $4) "
    "ON CONFLICT (author) DO UPDATE SET bytes = excluded.bytes, allowance = excluded.allowance, refilled = "
    "excluded.refilled";
inline constexpr const char* findLookAlike = "SELECT id FROM lookalikes WHERE collection = $1 AND look = $2";
inline constexpr const char* addLookAlike =
    "INSERT INTO lookalikes (collection, look, id) VALUES ($1, $2, $3) ON CONFLICT (collection, look) DO NOTHING";
inline constexpr const char* ids = "SELECT id FROM documents WHERE collection = $1";
inline constexpr const char* idsBetween =
    "SELECT id FROM documents WHERE collection = $1 AND id > $2 AND id >= $3 AND id < $4 ORDER BY id LIMIT $5";
inline constexpr const char* looks = "SELECT look FROM lookalikes WHERE collection = $1";
}  // namespace sql

struct Stored {
    std::string author;
    std::string body;
};

std::optional<Stored> Load(SqlConnection& db, const Path& document);
Status Parse(const std::string& body, Table& fields);
/// The number by which a field is ranked, if it is one.
std::optional<double> SortKey(const Value& value);

/// The key that writers lock a player's best of a collection by, after the documents' own. A document's path never
/// begins with "/".
inline std::string BestsLock(const Path& collection, const std::string& player) {
    return "/bests/" + collection.ToText() + "/" + player;
}

inline void SortUnique(std::vector<std::string>& texts) {
    std::sort(texts.begin(), texts.end());
    texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
}

/// Each key's best of a ranking, after mending those that are no longer their document's number.
SqlConnection::Rows FindBests(SqlConnection& db, const Query& query, double atMost, std::int64_t limit);

}  // namespace services::sqlstore

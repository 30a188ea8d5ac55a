#include <fmt/format.h>

#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <unordered_set>

#include "engine/core/Log.h"
#include "services/SteadyClock.h"
#include "services/documents/SqlStore.h"
#include "services/documents/SqlStoreParts.h"

// The rankings' own tables: filled once from what is stored, mended where a writer left them alone, and read.

namespace services {

using namespace sqlstore;

namespace {

/// The first collection after `after` whose path is the steps of `first` and one more.
std::string NextCollection(SqlConnection& db, std::string after, const std::string& first, const std::string& end) {
    for (;;) {
        const SqlConnection::Rows found = db.Run(sql::nextCollection, {after, first, end});
        if (found.empty()) return {};
        after = found[0][0];
        if (after.find('/', first.size()) == std::string::npos) return after;
    }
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

SqlConnection::Rows sqlstore::FindBests(SqlConnection& db, const Query& query, double atMost, std::int64_t limit) {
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

}  // namespace services

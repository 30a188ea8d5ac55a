#include "harness/PreviousVersion.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <tuple>

namespace harness {
namespace {

constexpr int firstSecond = 1'800'000'000;

/// The install of a result, the name it was sailed under and its time in quarter seconds, as the SQL below makes them.
struct Result {
    int install;
    char name;
    int quarters;
};

Result ResultOf(int result, int installs) {
    const int install = result % installs;
    const int round = result / installs;
    char name = 'P';
    if (install % 10 == 0 && round % 2 == 1) {
        name = 'Q';
    } else if (install % 7 == 0 && round % 2 == 1) {
        name = 'R';
    }
    // The two runs of a round's pair are of one trial and three quarters apart, so that they rank together.
    const std::int64_t pair = install + static_cast<std::int64_t>(round / 2) * installs;
    return {install, name, static_cast<int>(pair * 7919 % 80'000) + 200 + round % 2 * 3};
}

std::string IdOf(int trial, const Result& result, int index) {
    return fmt::format("{}_{}{}_{}", trial, result.name, result.install, firstSecond + index);
}

namespace sql {

// The installs or results from $1 to below $2.
#define ORVELA_SPAN "WITH RECURSIVE n(i) AS (SELECT CAST($1 AS BIGINT) UNION ALL SELECT i + 1 FROM n WHERE i + 1 < $2) "
#define ORVELA_RESULTS                                                                                       \
    ORVELA_SPAN                                                                                              \
    ", r(j, p, t, q, name) AS (SELECT i, i % $3, (i / $3 / 2 + i % $3) % $4 + 1, "                           \
    "(i % $3 + i / $3 / 2 * $3) * 7919 % 80000 + 200 + i / $3 % 2 * 3, "                                     \
    "CASE WHEN i % $3 % 10 = 0 AND i / $3 % 2 = 1 THEN 'Q' WHEN i % $3 % 7 = 0 AND i / $3 % 2 = 1 THEN 'R' " \
    "ELSE 'P' END || (i % $3) FROM n) "

constexpr const char* records = ORVELA_SPAN
    "INSERT INTO documents (collection, id, author, body) SELECT 'UsersFl', '1_I' || i, 'I' || i, $3 || "
    "CASE WHEN i % 7 = 0 THEN '\"prevUsr_DisplayNames\":\"P' || i || ',R' || i || '\",\"usr_Display\":\"R' || i "
    "ELSE '\"prevUsr_DisplayNames\":\"P' || i || '\",\"usr_Display\":\"P' || i END || '\",\"usr_Unique\":\"1_I' || i "
    "|| '\"}' FROM n";
constexpr const char* secondRecords = ORVELA_SPAN
    "INSERT INTO documents (collection, id, author, body) SELECT 'UsersFl', '2_I' || i, 'I' || i, $3 || "
    "'\"prevUsr_DisplayNames\":\"Q' || i || '\",\"usr_Display\":\"Q' || i || '\",\"usr_Unique\":\"2_I' || i || '\"}' "
    "FROM n WHERE i % 10 = 0";
constexpr const char* recordNumbers = ORVELA_SPAN
    ", k(f) AS (SELECT 0 UNION ALL SELECT f + 1 FROM k WHERE f + 1 < $3) "
    "INSERT INTO numbers (collection, field, value, id) SELECT 'UsersFl', 'StepLearn' || (f / 2) || CASE f % 2 "
    "WHEN 0 THEN 'StartFl' ELSE 'FinFl' END, f % 5, '1_I' || i FROM n, k";
constexpr const char* entries = ORVELA_SPAN
    "INSERT INTO documents (collection, id, author, body) SELECT 'UserNames', 'P' || i, 'I' || i, "
    "'{\"Date_last\":{\"$time\":1800000000000},\"UnixTimeSecs\":1800000000,\"usr_Display\":\"P' || i || '\"}' "
    "FROM n";
constexpr const char* entryNumbers = ORVELA_SPAN
    "INSERT INTO numbers (collection, field, value, id) SELECT 'UserNames', 'UnixTimeSecs', 1800000000, 'P' || i "
    "FROM n";
constexpr const char* results = ORVELA_RESULTS
    "INSERT INTO documents (collection, id, author, body) SELECT 'TTResultsFl/AllResultsFl/' || t, "
    "t || '_' || name || '_' || (1800000000 + j), 'I' || p, $5 || ',\"Secs_Fl\":' || (q / 4) || CASE q % 4 WHEN 0 "
    "THEN '' WHEN 1 THEN '.25' WHEN 2 THEN '.5' ELSE '.75' END || ',\"TTID\":\"' || t || '\",\"UnixTimeSecs\":' || "
    "(1800000000 + j) || ',\"Version\":9,\"usr_Display\":\"' || name || '\"}' FROM r";
constexpr const char* resultNumbers = ORVELA_RESULTS
    "INSERT INTO numbers (collection, field, value, id) SELECT 'TTResultsFl/AllResultsFl/' || t, f, "
    "CASE f WHEN 'Secs_Fl' THEN q / 4.0 WHEN 'Version' THEN 9 ELSE 1800000000 + j END, "
    "t || '_' || name || '_' || (1800000000 + j) FROM r, (SELECT 'Secs_Fl' AS f UNION ALL SELECT 'UnixTimeSecs' "
    "UNION ALL SELECT 'Version') fields";

constexpr const char* drops[] = {
    "DROP TABLE IF EXISTS ranked",  "DROP TABLE IF EXISTS ranked_bests", "DROP TABLE IF EXISTS upgrades",
    "DROP TABLE IF EXISTS authors", "DROP TABLE IF EXISTS lookalikes",   "DROP TABLE IF EXISTS authored",
    "DROP TABLE IF EXISTS bests",
};

#undef ORVELA_RESULTS
#undef ORVELA_SPAN

}  // namespace sql

}  // namespace

void PreviousVersion::Fill(services::SqlConnection& db) const {
    for (const char* drop : sql::drops) db.Run(drop);
    std::string start = "{\"Date_first\":{\"$time\":1800000000000},";
    for (int field = 0; field < recordNumbers; ++field) {
        start += fmt::format("\"StepLearn{}{}\":{},", field / 2, field % 2 == 0 ? "StartFl" : "FinFl", field % 5);
    }
    const std::string samples = fmt::format("{}", fmt::join(std::vector<std::string>(10, "-12.34"), ","));
    std::string path = "{\"Date_now\":{\"$time\":1800000000000}";
    for (const char* key : {"PPosX", "PPosY", "PPosZ", "PRotY", "HrX", "HrZ", "MsA", "ApA"}) {
        path += fmt::format(",\"{}\":\"{}\"", key, samples);
    }

    // Steps small enough for a busy machine to make each within a few seconds.
    const std::int64_t installStep = std::max<std::int64_t>(1, 100'000 / std::max(1, recordNumbers));
    const auto spans = [](std::int64_t count, std::int64_t step, auto&& each) {
        for (std::int64_t from = 0; from < count; from += step) each(from, std::min(count, from + step));
    };
    db.Run("BEGIN");
    spans(installs, installStep, [&](std::int64_t from, std::int64_t to) {
        db.Run(sql::records, {from, to, std::string_view(start)});
        db.Run(sql::secondRecords, {from, to, "{"});
        db.Run(sql::recordNumbers, {from, to, std::int64_t{recordNumbers}});
        db.Run(sql::entries, {from, to});
        db.Run(sql::entryNumbers, {from, to});
    });
    spans(results, 20'000, [&](std::int64_t from, std::int64_t to) {
        db.Run(sql::results, {from, to, std::int64_t{installs}, std::int64_t{trials}, std::string_view(path)});
        db.Run(sql::resultNumbers, {from, to, std::int64_t{installs}, std::int64_t{trials}});
    });
    db.Run("COMMIT");
}

int PreviousVersion::TrialOf(int result) const {
    return (result / installs / 2 + result % installs) % trials + 1;
}

std::vector<std::string> PreviousVersion::Ranking(int trial, int limit) const {
    // Each player's first, by time and then by id: a second player is theirs alone, and a renamed one is one player.
    std::map<std::pair<int, bool>, std::pair<int, std::string>> firsts;
    for (int index = 0; index < results; ++index) {
        if (TrialOf(index) != trial) continue;
        const Result result = ResultOf(index, installs);
        const auto player = std::pair{result.install, result.name == 'Q'};
        const auto time = std::pair{result.quarters, IdOf(trial, result, index)};
        const auto [known, isNew] = firsts.try_emplace(player, time);
        if (!isNew && time < known->second) known->second = time;
    }
    std::vector<std::pair<int, std::string>> ranked;
    for (const auto& [player, time] : firsts) ranked.push_back(time);
    std::sort(ranked.begin(), ranked.end());
    std::vector<std::string> ids;
    for (int i = 0; i < limit && i < static_cast<int>(ranked.size()); ++i) ids.push_back(ranked[i].second);
    return ids;
}

std::string PreviousVersion::InstallId(int install) {
    return fmt::format("I{}", install);
}

}  // namespace harness

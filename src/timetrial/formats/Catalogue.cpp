/*
 * Reads the trial catalogue from its delimited text fields and turns stored results into a
 * ranking. ReadCategories yields the category codes, each of which is also the key of the field
 * that ReadCategory reads for its trials, and TrialOrder joins those lists into one. The functions
 * keep no state and return entries that own their text.
 */
#include "timetrial/formats/Catalogue.h"

#include <fmt/chrono.h>

#include <algorithm>

#include "engine/core/Text.h"
#include "engine/ui/RichText.h"

namespace Kestrane::sail {

namespace {

constexpr std::string_view developerCategory = "StrButDev";

// "id`text^id`text". An entry without a back-quote is skipped.
std::vector<CatalogueEntry> ReadEntries(std::string_view field) {
    std::vector<CatalogueEntry> entries;
    for (const std::string_view entry : engine::Split(field, '^')) {
        const std::vector<std::string_view> parts = engine::Split(entry, '`');
        // Text after a second back-quote is dropped: "a`One`x^junk^b`Two" gives a with "One" and b
        // with "Two".
        if (parts.size() >= 2) entries.push_back({std::string(parts[0]), std::string(parts[1])});
    }
    return entries;
}

}  // namespace

bool CatalogueEntry::IsFuture() const {
    // Matches in either case and anywhere in the text.
    return engine::Contains(engine::ToUpper(text), "FUTURE");
}

std::vector<CatalogueEntry> ReadCategories(const services::Table& catalogue, bool devMode) {
    std::vector<CatalogueEntry> categories = ReadEntries(catalogue.Text("TTDropChoices"));
    if (!devMode) std::erase_if(categories, [](const CatalogueEntry& entry) { return entry.id == developerCategory; });
    return categories;
}

std::vector<CatalogueEntry> ReadCategory(const services::Table& catalogue, std::string_view code) {
    // The field stores a line break as a backslash followed by n, which becomes a real one here.
    return ReadEntries(engine::ReplaceAll(catalogue.Text(code), "\\n", "\n"));
}

std::vector<CatalogueEntry> TrialOrder(const services::Table& catalogue,
                                       const std::vector<CatalogueEntry>& categories) {
    std::vector<CatalogueEntry> order;
    for (const CatalogueEntry& category : categories) {
        for (CatalogueEntry& trial : ReadCategory(catalogue, category.id)) {
            // Compares ids only, so the first text wins: categories with 7, 9 and then 9, 4 give
            // 7, 9, 4.
            if (std::ranges::find(order, trial.id, &CatalogueEntry::id) == order.end())
                order.push_back(std::move(trial));
        }
    }
    return order;
}

std::string RankedResult::Title(int placing) const {
    return fmt::format("{}. {}   ({}) ", placing, engine::ui::EscapeRichText(name),
                       engine::NumberText(RoundedResult(secs)));
}

std::vector<RankedResult> RankResults(const std::vector<services::Document>& results) {
    std::vector<RankedResult> ranking;
    for (const services::Document& result : results) {
        std::string name = result.fields.Text("usr_Display");
        // Keeps whichever result comes first, so the input must be sorted fastest first for this
        // to be a sailor's best. Names are compared unescaped; only Title escapes them.
        if (name.empty() || std::ranges::find(ranking, name, &RankedResult::name) != ranking.end()) continue;
        // In UTC, so the date does not depend on the device's time zone.
        const std::tm day = fmt::gmtime(static_cast<std::time_t>(result.fields.Int("UnixTimeSecs")));
        ranking.push_back({std::move(name), result.fields.Float("Secs_Fl"), fmt::format("{:%d %b %Y}", day)});
    }
    return ranking;
}

float RoundedResult(float secs) {
    // 93.456 becomes 9345.6, then 9346, then 93.46.
    return engine::RoundHalfEven(secs * 100) / 100;
}

}  // namespace Kestrane::sail

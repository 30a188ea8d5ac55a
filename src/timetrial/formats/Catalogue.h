#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "services/documents/DocumentTypes.h"

namespace Kestrane::sail {

/// A category's code or a trial's id, with the text that is shown for it.
struct CatalogueEntry {
    std::string id;
    std::string text;

    /// An announced trial: listed, but not to be chosen yet.
    bool IsFuture() const;
    bool operator==(const CatalogueEntry&) const = default;
};

/// The categories on offer, in order. That of the developers is offered only to them.
std::vector<CatalogueEntry> ReadCategories(const services::Table& catalogue, bool devMode);
/// The trials of one category, in order.
std::vector<CatalogueEntry> ReadCategory(const services::Table& catalogue, std::string_view code);
/// The trials of all these categories, each where it first appears.
std::vector<CatalogueEntry> TrialOrder(const services::Table& catalogue, const std::vector<CatalogueEntry>& categories);

/// One line of a trial's ranking.
struct RankedResult {
    std::string name;
    float secs = 0;
    std::string date;  ///< "05 Mar 2021"

    /// "2. Alice   (93.46) ", with the name made safe for rich text.
    std::string Title(int placing) const;
};

/// The first result of each sailor, in the order given. Results without a name are left out.
std::vector<RankedResult> RankResults(const std::vector<services::Document>& results);

/// To the hundredth of a second, halves going to the even one.
float RoundedResult(float secs);

}  // namespace Kestrane::sail

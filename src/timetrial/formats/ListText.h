#pragma once

#include <string>
#include <string_view>
#include <vector>

// The comma-separated lists in which paths and courses are stored. The decimal separator is always ".".

namespace Kestrane::sail {

/// An entry that is not a finite number reads as 0, so that it keeps its place. An empty text has no entries.
std::vector<float> ReadNumberList(std::string_view text);
std::vector<int> ReadIntegerList(std::string_view text);

/// "0,0,0": as many zeros as `list` has entries, and at least one.
std::string ZerosLike(std::string_view list);

/// Two decimals, without a lone zero before the point: "12.30", ".50", "-.25".
std::string MetresText(float metres);
/// Wrapped into [0, 360) and then rounded, so 359.7 gives "360".
std::string DegreesText(float degrees);

/// The texts that `format` gives for the items, joined by commas.
template <class Items, class Format>
std::string JoinList(const Items& items, Format format) {
    std::string list;
    const char* separator = "";
    for (const auto& item : items) {
        list += separator;
        list += format(item);
        separator = ",";
    }
    return list;
}

/// The entry of a list, or zero past its end.
template <class T>
T EntryOrZero(const std::vector<T>& list, std::size_t index) {
    return index < list.size() ? list[index] : T{};
}

}  // namespace Kestrane::sail

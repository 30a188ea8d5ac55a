#pragma once

#include <string_view>

#include "services/documents/DocumentTypes.h"

/// `orvela-scribe` is the game as the kill tests need it: it writes documents, a preference and usage events without
/// pause, and prints the id of each document as its write is acknowledged.
namespace scribe {

/// A preference that only ever rises.
inline constexpr std::string_view counterKey = "scribeCounter";

inline services::Path PathOf(std::string_view id) {
    return {"UserNames", id};
}

/// Long enough to span several pages of the database.
inline services::Table FieldsOf(std::string_view id) {
    return {{"text", std::string(id) + std::string(10'000, '~')}};
}

}  // namespace scribe

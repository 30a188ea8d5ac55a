#pragma once

#include <string>
#include <string_view>

#include "services/documents/DocumentTypes.h"

/// The administrators' document of news and app versions, which the welcome and news scenes both read.
namespace Kestrane::sail::NewsDocument {

services::Path Address();
/// A key with this platform's ending: "news" gives "newsIOS" or "newsAnd".
std::string Key(std::string_view stem);
/// Whether this app is older than that version by more than a rounding error.
bool AppIsOlderThan(float version);

}  // namespace Kestrane::sail::NewsDocument

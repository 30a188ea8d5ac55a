#pragma once

#include <string>
#include <string_view>

#include "engine/core/Text.h"

namespace Kestrane::sail {

/// A typed name on one line, without invisible characters or outer blanks, and of at most `maxLength` characters.
std::string TidyName(std::string_view typed, int maxLength);

using engine::UpperCaseName;

}  // namespace Kestrane::sail

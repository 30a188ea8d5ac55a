#pragma once

#include <string>
#include <string_view>

namespace Kestrane::sail {

/// A typed name on one line, without invisible characters or outer blanks, and of at most `maxLength` characters.
std::string TidyName(std::string_view typed, int maxLength);

/// Upper case for the Latin, Greek and Cyrillic alphabets, the same on every device whatever its language.
std::string UpperCaseName(std::string_view name);

}  // namespace Kestrane::sail

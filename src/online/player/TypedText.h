#pragma once

#include <string>
#include <string_view>

#include "services/Names.h"

namespace Kestrane::sail {

/// A typed name on one line, without invisible characters or outer blanks, and of at most `maxLength` characters.
std::string TidyName(std::string_view typed, int maxLength);

/// The game and the server fold names alike.
using services::UpperCaseName;

}  // namespace Kestrane::sail

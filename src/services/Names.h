#pragma once

#include <string>
#include <string_view>

#include "services/documents/DocumentTypes.h"

namespace services {

/// Upper case for the Latin, Greek and Cyrillic alphabets, the same on every device whatever its language.
std::string UpperCaseName(std::string_view name);

/// The name registry's entry for a display name, which holds it whatever its letter case.
Path NameEntry(std::string_view name);

}  // namespace services

#pragma once

#include <string>
#include <string_view>

namespace server {

/// One key for all names that a reader could take for each other: letters of any case, and look-alike letters of any
/// script ("Alice", "alice" and "Аlice" with a Cyrillic "А"). Case is folded first, as names are compared whatever
/// their case, so "ALICE" and "ALLCE" stay two names.
std::string LookAlikeKey(std::string_view name);

}  // namespace server

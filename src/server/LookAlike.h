#pragma once

#include <string>
#include <string_view>

namespace server {

/// One key for all names that a reader could take for each other: letters of any case, and look-alike letters of any
/// script ("Alice", "alice" and "Аlice" with a Cyrillic "А"). As a name may be shown in any case, so are its
/// look-alikes: "AIice" with a capital "I" is "Alice", and so "ALICE", "AIICE" and "ALLCE" are one name. Characters
/// that the game's font lacks all show as one box, and so are one character here.
std::string LookAlikeKey(std::string_view name);

}  // namespace server

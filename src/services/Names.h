#pragma once

#include <string>
#include <string_view>

#include "services/documents/DocumentTypes.h"

namespace services {

/// The most characters that a display name holds.
constexpr int maxNameLength = 24;
/// The most marks that one letter carries: as many as a script stacks, and too few to grow a tower.
constexpr int mostMarksPerLetter = 3;

/// A typed name as it is shown: on one line, with every kind of blank made the plain one, without the characters that
/// show as nothing or steer the text around them, and without marks that have no letter before them, or that would
/// stack on a letter past `mostMarksPerLetter` or twice the same, counting those that the letter holds itself ("É" and
/// an acute accent is "É"); then without outer blanks, and of at most `maxLength` characters. Tidying it again changes
/// nothing.
std::string TidyName(std::string_view typed, int maxLength);

/// Why a name is not one that a game's name check gives.
enum class NameFault {
    None,
    Empty,
    /// Tidying would change it.
    Untidy,
    /// It holds a character of `CharacterKind::Undefined`.
    Undefined,
};

/// The one check of a name that the game and the server share: a game asks it of a tidied typed name before it
/// looks the name up, and the server of each new entry of the name registry, which is upper case on top.
NameFault CheckName(std::string_view name);

/// The reason, for a player to read after "Sorry, ".
std::string ReasonFor(NameFault fault);

/// Upper case for the Latin, Greek and Cyrillic alphabets, the same on every device whatever its language.
std::string UpperCaseName(std::string_view name);

/// The name registry's entry for a display name, which holds it whatever its letter case.
Path NameEntry(std::string_view name);

}  // namespace services

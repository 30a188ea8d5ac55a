#pragma once

#include <string>

namespace drive {

/// What the player sees and where the boats are, as one line of JSON.
std::string State();

}  // namespace drive

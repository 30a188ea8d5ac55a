#pragma once

#include <string>
#include <string_view>

// Administrators open and close a room's free-text chat by sending a code. The codes are settings, match in any letter
// case, and must never be shown, logged or stored.
namespace Kestrane::sail {

/// Both codes begin with this, and no line that holds it is shown.
inline constexpr std::string_view adminMarker = "ZQX";

bool HasAdminMarker(std::string_view line);
bool HasEnableCode(std::string_view line);
bool HasDisableCode(std::string_view line);

/// The text with a "*" for each letter of a code.
std::string MaskAdminCodes(std::string_view text);

}  // namespace Kestrane::sail

#pragma once

#include <string>
#include <string_view>

namespace Kestrane::sail {

/// The most characters of one message that are sent or shown.
inline constexpr int maxChatTextLength = 200;

/// A message under its sender's nickname, as rich text. Neither can act as markup or break the line.
std::string FormatChatLine(std::string_view nickname, std::string_view text);

/// A line from a player, made safe to show: under the nickname that the room knows its sender by, whatever name the
/// line claims, with bad words masked in both. Only the format's own tags remain, and its length is bounded.
std::string LineFromPlayer(std::string_view senderNickname, std::string_view received);

}  // namespace Kestrane::sail

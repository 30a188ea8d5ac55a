#include "online/chat/ChatLine.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Text.h"
#include "engine/ui/RichText.h"

namespace Kestrane::sail {
namespace {

constexpr std::string_view beforeName = "<#B36705><size=+4><b>";
constexpr std::string_view beforeText = ": </b></size></color><#000000><b>";
constexpr std::string_view afterText = "</b></color>";
constexpr int maxNicknameLength = 32;

/// Works alike on text as typed and on text that is inert already.
std::string Inert(std::string_view text, int maxLength) {
    const std::string asShown = engine::ui::PlainText(engine::ui::EscapeRichText(text));
    std::string line(engine::FirstCharacters(asShown, maxLength));
    std::replace(line.begin(), line.end(), '\n', ' ');
    return engine::ui::EscapeRichText(line);
}

}  // namespace

std::string FormatChatLine(std::string_view nickname, std::string_view text) {
    return fmt::format("{}{}{}{}{}", beforeName, Inert(nickname, maxNicknameLength), beforeText,
                       Inert(text, maxChatTextLength), afterText);
}

std::string SafeChatLine(std::string_view received) {
    if (received.starts_with(beforeName) && received.ends_with(afterText)) {
        const std::string_view inner =
            received.substr(beforeName.size(), received.size() - beforeName.size() - afterText.size());
        if (const auto split = inner.find(beforeText); split != std::string_view::npos) {
            return FormatChatLine(inner.substr(0, split), inner.substr(split + beforeText.size()));
        }
    }
    return Inert(received, maxChatTextLength);
}

}  // namespace Kestrane::sail

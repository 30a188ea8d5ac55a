/*
 * Builds chat lines as rich text and rebuilds those that arrive from other players. A received
 * line loses the format's tags and claimed name if it has them, is masked, and then goes through
 * the same formatting as any other line, so both kinds leave with the same tags and length limits.
 */
#include "online/chat/ChatLine.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Text.h"
#include "engine/ui/RichText.h"
#include "services/Profanity.h"

namespace Kestrane::sail {
namespace {

constexpr std::string_view beforeName = "<#B36705><size=+4><b>";
constexpr std::string_view beforeText = ": </b></size></color><#000000><b>";
constexpr std::string_view afterText = "</b></color>";
constexpr int maxNicknameLength = 32;

/// Works alike on text as typed and on text that is inert already.
std::string Inert(std::string_view text, int maxLength) {
    // Escaping and then taking the plain text gives what a reader would see, so the limit counts
    // shown characters and the cut cannot fall inside an escape.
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

std::string LineFromPlayer(std::string_view senderNickname, std::string_view received) {
    std::string_view text = received;
    if (received.starts_with(beforeName) && received.ends_with(afterText)) {
        // The opening and closing tags cannot overlap, so this length does not underflow.
        const std::string_view inner =
            received.substr(beforeName.size(), received.size() - beforeName.size() - afterText.size());
        // The first separator ends the claimed name, so a later one stays part of the message.
        // With none, the whole received line counts as the message.
        if (const auto split = inner.find(beforeText); split != std::string_view::npos) {
            text = inner.substr(split + beforeText.size());
        }
    }
    // Masked as shown, so that markup cannot split a word for the filter.
    const auto shown = [](std::string_view part) {
        return services::Profanity::Mask(engine::ui::PlainText(engine::ui::EscapeRichText(part)));
    };
    return FormatChatLine(shown(senderNickname), shown(text));
}

}  // namespace Kestrane::sail

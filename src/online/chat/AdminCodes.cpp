/*
 * Recognises the administrative marker and codes in a chat line and blanks the codes out of text
 * that is to be kept. Both sides of each comparison are put in upper case, so letter case does not
 * matter.
 */
#include "online/chat/AdminCodes.h"

#include "engine/core/Settings.h"
#include "engine/core/Text.h"

namespace Kestrane::sail {
namespace {

constexpr engine::Setting enableCode{"chat.enableCode", "ZQXTALKUP"};
constexpr engine::Setting disableCode{"chat.disableCode", "ZQXTALKOUT"};

/// A code that is set to nothing is in no line.
bool Holds(std::string_view line, std::string_view code) {
    return !code.empty() && engine::Contains(engine::ToUpper(line), engine::ToUpper(code));
}

}  // namespace

bool HasAdminMarker(std::string_view line) {
    return Holds(line, adminMarker);
}

bool HasEnableCode(std::string_view line) {
    return Holds(line, enableCode.Value());
}

bool HasDisableCode(std::string_view line) {
    return Holds(line, disableCode.Value());
}

std::string MaskAdminCodes(std::string_view text) {
    const std::string upper = engine::ToUpper(text);
    std::string masked(text);
    for (const engine::Setting& setting : {enableCode, disableCode}) {
        const std::string code = engine::ToUpper(setting.Value());
        if (code.empty()) continue;
        // Searches the unmasked copy and advances by one character, so overlapping matches are
        // covered too. Positions carry over to masked only while ToUpper keeps the length.
        for (auto at = upper.find(code); at != std::string::npos; at = upper.find(code, at + 1)) {
            masked.replace(at, code.size(), code.size(), '*');
        }
    }
    return masked;
}

}  // namespace Kestrane::sail

#include "server/LookAlike.h"

#include <unicode/ucasemap.h>
#include <unicode/uchar.h>
#include <unicode/uspoof.h>
#include <unicode/utf8.h>

#include <memory>

#include "services/Names.h"

namespace server {
namespace {

/// Each thread has its own, so that none waits for another.
struct Folding {
    Folding() {
        UErrorCode error = U_ZERO_ERROR;
        checker.reset(uspoof_open(&error));
        caseMap.reset(ucasemap_open("", U_FOLD_CASE_DEFAULT, &error));
        if (checker) uspoof_setChecks(checker.get(), USPOOF_INVISIBLE, &error);
        if (U_FAILURE(error)) checker.reset();
    }

    std::unique_ptr<USpoofChecker, decltype(&uspoof_close)> checker{nullptr, &uspoof_close};
    std::unique_ptr<UCaseMap, decltype(&ucasemap_close)> caseMap{nullptr, &ucasemap_close};
};

/// Calls `write(buffer, capacity, error)` once, and again with room enough when that was too little.
template <class Write>
std::string Grown(std::size_t guess, Write write) {
    std::string out(guess, '\0');
    UErrorCode error = U_ZERO_ERROR;
    int32_t length = write(out.data(), static_cast<int32_t>(out.size()), &error);
    if (error == U_BUFFER_OVERFLOW_ERROR) {
        out.assign(static_cast<std::size_t>(length), '\0');
        error = U_ZERO_ERROR;
        length = write(out.data(), length, &error);
    }
    if (U_FAILURE(error)) return {};
    out.resize(static_cast<std::size_t>(length));
    return out;
}

const Folding& FoldingOfThisThread() {
    thread_local const Folding folding;
    return folding;
}

}  // namespace

std::string LookAlikeKey(std::string_view name) {
    const Folding& folding = FoldingOfThisThread();
    if (!folding.checker || name.empty()) return std::string(name);
    const auto fold = [&](std::string_view text) {
        return Grown(text.size() + 16, [&](char* out, int32_t capacity, UErrorCode* error) {
            return ucasemap_utf8FoldCase(folding.caseMap.get(), out, capacity, text.data(),
                                         static_cast<int32_t>(text.size()), error);
        });
    };
    const auto skeleton = [&](std::string_view text) {
        return Grown(text.size() * 2 + 16, [&](char* out, int32_t capacity, UErrorCode* error) {
            return uspoof_getSkeletonUTF8(folding.checker.get(), 0, text.data(), static_cast<int32_t>(text.size()), out,
                                          capacity, error);
        });
    };
    const std::string upper = Grown(name.size() + 16, [&](char* out, int32_t capacity, UErrorCode* error) {
        return ucasemap_utf8ToUpper(folding.caseMap.get(), out, capacity, name.data(),
                                    static_cast<int32_t>(name.size()), error);
    });
    // Look-alikes of capitals first ("I" is "l"), then of small letters ("rn" is "m"), as a name shows in any case.
    const std::string key = fold(skeleton(fold(skeleton(upper))));
    return key.empty() ? std::string(name) : key;
}

bool ShowsPlainly(std::string_view name) {
    const Folding& folding = FoldingOfThisThread();
    int marksOnLetter = 0;
    for (int32_t at = 0, length = static_cast<int32_t>(name.size()); at < length;) {
        UChar32 c = 0;
        U8_NEXT(name.data(), at, length, c);
        if (c < 0) return false;
        const auto type = static_cast<UCharCategory>(u_charType(c));
        if (type == U_CONTROL_CHAR || type == U_FORMAT_CHAR || type == U_LINE_SEPARATOR ||
            type == U_PARAGRAPH_SEPARATOR || (type == U_SPACE_SEPARATOR && c != U' ') ||
            u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) || u_hasBinaryProperty(c, UCHAR_BIDI_CONTROL)) {
            return false;
        }
        marksOnLetter = type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK ? marksOnLetter + 1 : 0;
        if (marksOnLetter > services::mostMarksPerLetter) return false;
    }
    if (!folding.checker) return true;
    // The same mark twice on one letter, also where a letter holds a mark of its own.
    UErrorCode error = U_ZERO_ERROR;
    const int32_t failed =
        uspoof_checkUTF8(folding.checker.get(), name.data(), static_cast<int32_t>(name.size()), nullptr, &error);
    return U_SUCCESS(error) && (failed & USPOOF_INVISIBLE) == 0;
}

}  // namespace server

#include "server/LookAlike.h"

#include <unicode/ucasemap.h>
#include <unicode/uchar.h>
#include <unicode/uspoof.h>
#include <unicode/utf8.h>

#include <memory>

#include "services/NameCharacters.h"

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

/// What stands for every character that the game's font lacks, which it draws as one box.
constexpr UChar32 box = 0xFFFD;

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

/// The name as the game's font draws it, with one box for each character that it lacks.
std::string AsDrawn(std::string_view name) {
    std::string drawn;
    for (int32_t at = 0, length = static_cast<int32_t>(name.size()); at < length;) {
        UChar32 c = 0;
        U8_NEXT(name.data(), at, length, c);
        if (c < 0 || !services::FontDraws(static_cast<char32_t>(c))) c = box;
        char bytes[U8_MAX_LENGTH];
        int32_t written = 0;
        UBool failed = false;
        U8_APPEND(bytes, written, U8_MAX_LENGTH, c, failed);
        drawn.append(bytes, static_cast<std::size_t>(written));
    }
    return drawn;
}

const Folding& FoldingOfThisThread() {
    thread_local const Folding folding;
    return folding;
}

}  // namespace

std::string LookAlikeKey(std::string_view typed) {
    const Folding& folding = FoldingOfThisThread();
    if (!folding.checker || typed.empty()) return std::string(typed);
    const std::string name = AsDrawn(typed);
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
    return key.empty() ? name : key;
}

}  // namespace server

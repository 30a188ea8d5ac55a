#include "server/LookAlike.h"

#include <unicode/ucasemap.h>
#include <unicode/uspoof.h>

#include <memory>

namespace server {
namespace {

/// Each thread has its own, so that none waits for another.
struct Folding {
    Folding() {
        UErrorCode error = U_ZERO_ERROR;
        checker.reset(uspoof_open(&error));
        caseMap.reset(ucasemap_open("", U_FOLD_CASE_DEFAULT, &error));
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

}  // namespace

std::string LookAlikeKey(std::string_view name) {
    thread_local const Folding folding;
    if (!folding.checker || name.empty()) return std::string(name);
    const auto fold = [&](std::string_view text) {
        return Grown(text.size() + 16, [&](char* out, int32_t capacity, UErrorCode* error) {
            return ucasemap_utf8FoldCase(folding.caseMap.get(), out, capacity, text.data(),
                                         static_cast<int32_t>(text.size()), error);
        });
    };
    const std::string folded = fold(name);
    const std::string skeleton = Grown(folded.size() * 2 + 16, [&](char* out, int32_t capacity, UErrorCode* error) {
        return uspoof_getSkeletonUTF8(folding.checker.get(), 0, folded.data(), static_cast<int32_t>(folded.size()), out,
                                      capacity, error);
    });
    // A skeleton may hold capitals again.
    const std::string key = fold(skeleton);
    return folded.empty() || key.empty() ? std::string(name) : key;
}

}  // namespace server

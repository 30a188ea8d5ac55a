/*
 * Builds, splits and joins the paths that address collections and documents. The constructor and
 * `Child` escape each step through `SafeId`, while `Parse` takes steps as they stand, so that text
 * from `ToText` is not changed on its way back.
 */
#include "services/documents/DocumentTypes.h"

#include <fmt/format.h>

namespace services {

std::string SafeId(std::string_view text) {
    std::string safe;
    for (const char c : text) {
        if (c == '/') {
            safe += "%2F";
        } else {
            safe += c;
        }
    }
    return safe;
}

Path::Path(std::initializer_list<std::string_view> steps) {
    for (const std::string_view step : steps) steps_.push_back(SafeId(step));
}

Path Path::Parse(std::string_view text) {
    Path path;
    // At the last step `slash` is `npos`, and `npos + 1` wraps to 0, so the final `remove_prefix`
    // removes nothing. "a//b" gives an empty step in the middle, and an empty text gives one empty
    // step.
    for (std::size_t slash = 0; slash != std::string_view::npos; text.remove_prefix(slash + 1)) {
        slash = text.find('/');
        path.steps_.emplace_back(text.substr(0, slash));
    }
    return path;
}

Path Path::Child(std::string_view step) const {
    Path child = *this;
    child.steps_.push_back(SafeId(step));
    return child;
}

Path Path::Parent() const {
    Path parent = *this;
    if (!parent.steps_.empty()) parent.steps_.pop_back();
    return parent;
}

std::string Path::ToText() const {
    return fmt::format("{}", fmt::join(steps_, "/"));
}

}  // namespace services

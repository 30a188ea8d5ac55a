#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace services {

/// Finds bad words through changes of case, spacing and look-alike digits. It judges whole words, never a few letters
/// inside an innocent one, because a single hit locks a player's name and chat for good.
class Profanity {
public:
    /// Word lists to use, by name: "swearing", "sexual", "slurs". None means all of them.
    using Sources = std::vector<std::string>;

    static bool Contains(std::string_view text, const Sources& sources = {});

    /// `text` with each character of every bad word replaced by the characters of `mask` in turn.
    static std::string Mask(std::string_view text, std::string_view mask = "*", const Sources& sources = {});
};

}  // namespace services

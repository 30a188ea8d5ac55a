#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "game/Prelude.h"
#include "services/Names.h"

namespace Kestrane::sail {

/// Makes display names unique, whatever their letter case. A name that the registry holds for this install, entered by
/// any of its players, is free for each of them to take again. Answers are dropped when `owner` is gone.
class NameRegistry {
public:
    static constexpr int maxNameLength = services::maxNameLength;

    enum class Answer {
        Free,
        /// Entered for this install, whose players may take it again.
        Own,
        Taken,
        /// Not a name that the server takes, for a reason that it gives.
        Refused,
        Unreachable,
    };
    using Done = std::function<void(Answer)>;
    struct Reply {
        Answer answer;
        /// For `Answer::Refused`.
        std::string reason = {};
    };
    using Replied = std::function<void(const Reply&)>;

    /// Names that could pass for the makers' or work the chat's administrative codes. None in developer mode.
    static bool IsReserved(std::string_view name);

    static void LookUp(Component* owner, const std::string& name, Done done);
    /// Enters the name, or enters again one of this install's own, unless somebody else has it (or one that looks like
    /// it): of two devices that ask at once, one is told `Taken`. Never answers `Own`.
    /// Developer mode may share a name, except one that a server gives to another install.
    static void Claim(Component* owner, const std::string& name, const Replied& done);
};

}  // namespace Kestrane::sail

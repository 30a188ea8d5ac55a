#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "game/Prelude.h"

namespace Kestrane::sail {

/// Makes display names unique, whatever their letter case. Answers are dropped when `owner` is gone.
class NameRegistry {
public:
    static constexpr int maxNameLength = 24;  // characters

    enum class Answer { Free, Taken, Unreachable };
    using Done = std::function<void(Answer)>;

    /// Names that could pass for the makers' or work the chat's administrative codes. None in developer mode.
    static bool IsReserved(std::string_view name);

    static void LookUp(Component* owner, const std::string& name, Done done);
    /// Enters the name unless somebody has it: of two devices that ask at once, one is told `Taken`.
    /// Developer mode may share a name, except one that a server gives to another install.
    static void Claim(Component* owner, const std::string& name, Done done);
};

}  // namespace Kestrane::sail

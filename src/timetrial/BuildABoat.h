#pragma once

#include <string>
#include <string_view>

#include "game/Prelude.h"

namespace Kestrane::sail {

/// Keeps the display boat: the rigid inflatable's models without behaviour, streams, cameras, wake or gear. Trials for
/// the inflatable copy it for their other boats. It is kept as a template, since copies are made from those.
class BuildABoat : public Component {
public:
    Template builtBoat;
    std::string builtBoatType;  ///< What `GetMyBuiltBoat` last built it for.

    /// Whatever the type asked for, the models are the inflatable's. A copy starts hidden.
    const Template& GetMyBuiltBoat(std::string_view boatType);
    /// Builds the display boat unless there is one.
    void BuildANewBoat(std::string_view loadType, std::string_view boatType);
};

}  // namespace Kestrane::sail

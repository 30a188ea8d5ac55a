#pragma once

#include "game/Prelude.h"

namespace Kestrane::sail {

/// Offers the launcher's play buttons on request. Sits beside `LauncherT`.
class VersionRequest : public Component {
public:
    ObjectHandle goSailingAny;  // holds the ways to go sailing

    /// False does nothing.
    void ShowGoPlayButtons(bool show);
};

}  // namespace Kestrane::sail

#pragma once

#include "content/ui/Kit.h"
#include "game/Prelude.h"

namespace Kestrane::sail {
class SetPrefs;
}

namespace content {

/// Adds a SetPrefs to `owner` and its hidden dialog to `dialogs`. Bind a button to its `ButSettings`.
SetPrefs& BuildSettingsPanel(GameObject& owner, kit::Parent dialogs, bool inSailingScene);

}  // namespace content

#pragma once

#include "content/hud/SailingScreen.h"
#include "game/Prelude.h"

namespace Kestrane::sail {
class DisplayController;
class GameManager;
}  // namespace Kestrane::sail

namespace content {

/// What each builder of a piece of the sailing scene is handed. Builders wire the components' handles; nothing wakes
/// until the last builder has run.
struct SailingContext {
    GameObject& scripts;  ///< "ScriptsGame".
    GameManager& hub;
    DisplayController& display;
    const SailingScreen& screen;

    /// A scene-wide component, added to "ScriptsGame" when it is first asked for.
    template <class T>
    T& Get() const {
        T* found = scripts.GetComponent<T>();
        return found ? *found : scripts.AddComponent<T>();
    }
};

void BuildSailingScene();

}  // namespace content

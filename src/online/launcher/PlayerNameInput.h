#pragma once

#include <string>

#include "game/Prelude.h"

namespace Kestrane::sail {

/// Keeps the player's name and the stored one in step as the launcher opens. Sits on the boat-name input.
class PlayerNameInput : public Component {
public:
    bool isInputField = true;  // locks the input of a player with a recorded offence

    void Awake() override;

    /// Stores the name; an empty one is refused.
    void SetPlayerName(const std::string& value);
};

}  // namespace Kestrane::sail

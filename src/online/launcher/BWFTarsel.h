#pragma once

#include <string>
#include <vector>

#include "game/Prelude.h"

namespace Kestrane::sail {

/// Checks the boat name typed in the launcher. Sits beside `LauncherT` and `FirebaseUpdateUser`.
class BWFTarsel : public Component {
public:
    Handle<ui::TextInput> inText;
    /// The profanity filter's replacement mask and word lists; no list named means all.
    std::string Mask = "*";
    std::vector<std::string> Sources;

    /// The input is finished. A bad word is noted in the player's record and locks the input; a clean new name
    /// becomes the player's if the registry grants it.
    void CheckUsingBWF();
    void UserAlreadyExists();
    void UserDoesNotExist();

private:
    void Claim(const std::string& name);
    void Refuse(const std::string& reason);
};

}  // namespace Kestrane::sail

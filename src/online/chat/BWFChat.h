#pragma once

#include <string>
#include <vector>

#include "game/Prelude.h"

namespace Kestrane::sail {

/// Tests typed chat with the profanity filter before it is sent. Sits beside `Chat` and `FirebaseUpdateUser`.
class BWFChat : public Component {
public:
    Handle<ui::TextInput> chatInput;

    /// The input's submit: a clean text is sent; any other is noted in the player's record and locks the input.
    void CheckUsingBWF();
};

}  // namespace Kestrane::sail

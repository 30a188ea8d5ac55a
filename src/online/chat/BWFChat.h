#pragma once

#include "game/Prelude.h"

namespace Kestrane::sail {

/// Tests typed chat with the profanity filter before it is sent. Sits beside `Chat` and `FirebaseUpdateUser`.
class BWFChat : public Component {
public:
    /// What the input shows in place of a rejected text.
    static constexpr const char* refusal = "Sorry, not available";

    Handle<ui::TextInput> chatInput;

    /// The input's submit: a clean text is sent; any other is noted in the player's record and locks the input.
    void CheckUsingBWF();
    /// The test alone, with the same consequences for a bad word.
    bool InputPasses();
};

}  // namespace Kestrane::sail

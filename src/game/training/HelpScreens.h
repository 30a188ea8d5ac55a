#pragma once

#include <initializer_list>
#include <string_view>

#include "game/Prelude.h"

namespace Kestrane::sail {

/// What the two sequences of help screens share: a frame with its buttons, a screen number and a voice.
class HelpScreens : public Component {
public:
    ObjectHandle helpPanel;  // the frame that holds the buttons
    ObjectHandle goButBack, goButFore, goButFastFore;
    int helpStep;
    bool inSailingScene;
    int playerSounds = 1;  // explanations are spoken only while this is 1 and the player sounds are on

protected:
    HelpScreens(int firstScreen, bool sailingScene) : helpStep(firstScreen), inSailingScene(sailingScene) {}

    /// Whether the launch count has not yet passed the one until which the player asked for help.
    static bool HelpIsDue();
    void TintButtons(std::initializer_list<ObjectHandle> buttons) const;
    /// Plays the named explanation in place of the last one. An empty name only ends the last one.
    void Speak(std::string_view explanation);

private:
    std::string_view speaking_;
};

}  // namespace Kestrane::sail

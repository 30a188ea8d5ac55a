#pragma once

#include "game/training/HelpScreens.h"

namespace Kestrane::sail {

/// The five help screens of the launcher. Any scene reference may be left empty.
class HelpSteps : public HelpScreens {
public:
    static constexpr int firstScreen = 1;
    static constexpr int lastScreen = 5;
    static constexpr int closed = 99;

    /// The panels of screens 1 to 5.
    ObjectHandle helpPanelHelp, helpName, helpGoSettings, helpDifficulty, helpGoSailingBut;
    /// The launcher's own items, which the first screen hides and the others bring back.
    ObjectHandle goName, goRegion, goSailingBut, goFriendsBut, goNews;
    ObjectHandle goSettings;

    HelpSteps() : HelpScreens(firstScreen, false) {}

    /// The field that holds the panel of a screen, 1 to 5.
    ObjectHandle& PanelOfScreen(int screen);

    void Start() override;

    /// Winds the help back to its first screen. Nothing is drawn until `ShowHelpScreen` or a button is called.
    void StartUp();
    void ShowHelpScreen(int showScreen);
    void HideAllHelpScreens();
    void SetAllItems(bool boolval);
    void ButNextHelpScreen();
    void ButLastHelpScreen();
    void ButFastForHelpScreen();
};

}  // namespace Kestrane::sail

#pragma once

#include <array>

#include "game/training/HelpScreens.h"

namespace Kestrane::sail {

/// The thirteen help screens of the sailing scene, 100 to 112. Any scene reference may be left empty.
class HelpStepsSailing : public HelpScreens {
public:
    static constexpr int firstScreen = 100;
    static constexpr int lastScreen = 112;
    static constexpr int closed = 999;

    /// The panels of the screens, in order.
    ObjectHandle helpCameraControl, helpFindWind, helpSteer, helpSteerMore, helpSteerUpwind;
    ObjectHandle helpMainsailAuto, helpMainsail, helpSailorBalance, helpBottomPanel;
    ObjectHandle helpViewport, helpMode, helpLotsMore, helpAnytime;
    /// What screens 101 to 104 point with.
    std::array<ObjectHandle, 4> pointerItems;
    ObjectHandle goButRepeat;
    bool showHelpAlways = false;

    HelpStepsSailing() : HelpScreens(firstScreen, true) {}

    /// The field that holds the panel of a screen, 100 to 112.
    ObjectHandle& PanelOfScreen(int screen);

    void Awake() override;
    void Start() override;

    /// Opens the first screen when help is due, and closes the help otherwise.
    void StartUp();
    void ShowHelpScreen(int showScreen);
    void HideAllHelpScreens();
    void SetAllItems(bool boolval);
    void ButNextHelpScreen();
    void ButRepeatHelpScreen();
    void ButLastHelpScreen();
    void ButFastForHelpScreen();

private:
    void RaiseFrame(bool raised);

    bool frameRaised_ = false;
};

}  // namespace Kestrane::sail

/*
 * Steps the launcher help through a table that pairs each panel with a spoken explanation. The
 * button handlers only change `helpStep` and pass it to `ShowHelpScreen`, which hides the old
 * panel, stores the number in the preferences and then shows and speaks the new screen. Numbers
 * outside the table, such as 0 and 99, show no panel and end the speech.
 */
#include "game/training/HelpSteps.h"

#include <algorithm>

#include "game/PrefKeys.h"

namespace Kestrane::sail {
namespace {

// Holds a pointer to a member, not a handle, so that the table can be constant and is resolved
// against the component at use.
struct Screen {
    ObjectHandle HelpSteps::*panel;
    std::string_view explanation;
};

constexpr Screen screens[] = {
    {&HelpSteps::helpPanelHelp, "HelpWelcome"},          {&HelpSteps::helpName, "HelpRegionName"},
    {&HelpSteps::helpGoSettings, "HelpSettings"},        {&HelpSteps::helpDifficulty, "HelpSettingsDifficulty"},
    {&HelpSteps::helpGoSailingBut, "HelpRandomFriends"},
};

constexpr int beforeFirstScreen = 0;

}  // namespace

ObjectHandle& HelpSteps::PanelOfScreen(int screen) {
    // Screen 1 is row 0 and screen 5 is row 4. The number is not checked here, so callers must
    // stay within 1 to 5.
    return this->*screens[screen - firstScreen].panel;
}

void HelpSteps::Start() {
    TintButtons({goButBack, goButFore, goButFastFore});
}

void HelpSteps::StartUp() {
    if (HelpIsDue()) {
        helpStep = firstScreen;
    } else {
        HideAllHelpScreens();
    }
}

void HelpSteps::ShowHelpScreen(int showScreen) {
    HideAllHelpScreens();
    Prefs::SetInt(prefkey::helpStep, showScreen);
    if (showScreen < firstScreen || showScreen > lastScreen) {
        Speak("");
        // Closing the help at its first screen must not leave the launcher without its buttons.
        if (showScreen == beforeFirstScreen || showScreen == closed) SetAllItems(true);
        // Screen 0 leaves the frame as it is, so its next button can still lead from 0 to screen
        // 1.
        if (showScreen == closed) SetActive(helpPanel, false);
        return;
    }

    if (showScreen == firstScreen) {
        SetAllItems(false);
    } else {
        // Screens 2 to 5 bring back the name and the region. The sailing and friends buttons wait
        // for screen 5, and `goNews` for the closing of the help.
        SetActive(goName, true);
        SetActive(goRegion, true);
    }
    if (showScreen == lastScreen) {
        SetActive(goSailingBut, true);
        SetActive(goFriendsBut, true);
    }
    SetActive(helpPanel, true);
    SetActive(PanelOfScreen(showScreen), true);
    Speak(screens[showScreen - firstScreen].explanation);
}

void HelpSteps::HideAllHelpScreens() {
    if (inSailingScene) return;
    for (const Screen& screen : screens) SetActive(this->*screen.panel, false);
}

void HelpSteps::SetAllItems(bool boolval) {
    if (inSailingScene) return;
    for (const ObjectHandle& item : {goName, goRegion, goSailingBut, goFriendsBut, goNews}) SetActive(item, boolval);
}

void HelpSteps::ButNextHelpScreen() {
    helpStep = helpStep >= lastScreen ? closed : helpStep + 1;
    ShowHelpScreen(helpStep);
}

void HelpSteps::ButLastHelpScreen() {
    helpStep = std::max(helpStep - 1, beforeFirstScreen);
    ShowHelpScreen(helpStep);
}

void HelpSteps::ButFastForHelpScreen() {
    helpStep = closed;
    ShowHelpScreen(helpStep);
}

}  // namespace Kestrane::sail

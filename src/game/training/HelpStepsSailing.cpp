/*
 * Runs the help of the sailing scene from a table of panels and explanations, much as the launcher
 * help does, but also drives pointers, the height of the frame and the hub. The button handlers
 * and `StartUp` set `helpStep` and leave the drawing to `ShowHelpScreen`. That method first clears
 * everything, then shows what belongs to the number, stores it and tells the hub.
 */
#include "game/training/HelpStepsSailing.h"

#include <algorithm>

#include "game/PrefKeys.h"
#include "game/hub/GameManager.h"

namespace Kestrane::sail {
namespace {

using Help = HelpStepsSailing;

struct Screen {
    ObjectHandle Help::*panel;
    std::string_view explanation;
};

constexpr Screen screens[] = {
    {&Help::helpCameraControl, "HelpCamera"},
    {&Help::helpFindWind, "HelpWindDirection"},
    {&Help::helpSteer, "HelpSteering"},
    {&Help::helpSteerMore, "HelpSteerPontoons"},
    {&Help::helpSteerUpwind, "HelpUpwind"},
    {&Help::helpMainsailAuto, "HelpAutoSail"},
    {&Help::helpMainsail, "HelpManualSail"},
    {&Help::helpSailorBalance, "HelpSailorSide"},
    {&Help::helpBottomPanel, "HelpBottomPanel"},
    {&Help::helpViewport, "HelpViewport"},
    {&Help::helpMode, "HelpMode"},
    {&Help::helpLotsMore, "HelpMore"},
    {&Help::helpAnytime, ""},
};

constexpr int firstScreenWithPointer = 101;
// From this number on the frame itself is hidden, not only the panels.
constexpr int firstClosedScreen = 998;
// On this screen the frame moves up to clear the panel that it explains.
constexpr int bottomPanelScreen = 108;
constexpr float frameRise = 100;

}  // namespace

ObjectHandle& HelpStepsSailing::PanelOfScreen(int screen) {
    return this->*screens[screen - firstScreen].panel;
}

// The help opens only when asked for, so a screen stored as shown was left open when its scene closed. The camera
// and the boat must not go on reacting to it.
void HelpStepsSailing::Awake() {
    const int stored = Prefs::GetInt(prefkey::helpStep, closed);
    // The launcher help stores its screen under the same key. A stored 105 becomes 999, while a
    // launcher screen such as 3 is below 100 and stays.
    if (stored >= firstScreen && stored < firstClosedScreen) Prefs::SetInt(prefkey::helpStep, closed);
}

void HelpStepsSailing::Start() {
    TintButtons({goButBack, goButFore, goButRepeat, goButFastFore});
}

void HelpStepsSailing::StartUp() {
    // The condition is the whole `||` expression, so either reason alone opens screen 100.
    helpStep = HelpIsDue() || showHelpAlways ? firstScreen : closed;
    SetActive(helpPanel, helpStep != closed);
    ShowHelpScreen(helpStep);
}

void HelpStepsSailing::ShowHelpScreen(int showScreen) {
    // Numbers below 100 are drawn and stored as screen 100. `helpStep` itself is not changed here.
    const int screen = std::max(showScreen, firstScreen);
    HideAllHelpScreens();
    SetAllItems(false);
    RaiseFrame(screen == bottomPanelScreen);
    if (screen <= lastScreen) SetActive(PanelOfScreen(screen), true);
    if (screen >= firstClosedScreen) SetActive(helpPanel, false);
    // Screen 101 gives item 0 and 104 gives item 3. Screen 100 gives -1 and 105 gives 4, which
    // both fall outside the array and show no pointer.
    if (const int item = screen - firstScreenWithPointer; item >= 0 && item < std::ssize(pointerItems)) {
        SetActive(pointerItems[item], true);
    }
    Speak(screen <= lastScreen ? screens[screen - firstScreen].explanation : "");

    // The camera rig and the boat react to the screen on show.
    Prefs::SetInt(prefkey::helpStep, screen);
    // The number has to be stored before this call, since the hub is told to reread the
    // preferences.
    if (auto* hub = FindComponent<GameManager>()) hub->PrefsUpdated(GameManager::rereadAll, true);
}

void HelpStepsSailing::RaiseFrame(bool raised) {
    // The move is relative, so it may be made only when the state changes. Going from 107 to 108
    // adds 100, repeating 108 adds nothing, and going on to 109 takes the 100 off again.
    if (!helpPanel || raised == frameRaised_) return;
    frameRaised_ = raised;
    helpPanel->SetLocalPosition(helpPanel->LocalPosition() + Vec3{0, raised ? frameRise : -frameRise, 0});
}

void HelpStepsSailing::HideAllHelpScreens() {
    if (!inSailingScene) return;
    for (const Screen& screen : screens) SetActive(this->*screen.panel, false);
}

void HelpStepsSailing::SetAllItems(bool boolval) {
    if (!inSailingScene) return;
    for (const ObjectHandle& item : pointerItems) SetActive(item, boolval);
}

void HelpStepsSailing::ButNextHelpScreen() {
    helpStep = helpStep >= lastScreen ? closed : helpStep + 1;
    ShowHelpScreen(helpStep);
}

void HelpStepsSailing::ButRepeatHelpScreen() {
    ShowHelpScreen(helpStep);
}

void HelpStepsSailing::ButLastHelpScreen() {
    helpStep = std::max(helpStep - 1, firstScreen);
    ShowHelpScreen(helpStep);
}

void HelpStepsSailing::ButFastForHelpScreen() {
    helpStep = closed;
    ShowHelpScreen(helpStep);
}

}  // namespace Kestrane::sail

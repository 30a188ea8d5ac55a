/*
 * Paints the stored preferences as marked buttons and writes each choice straight back to them.
 * Buttons that hold a value go through Store or Flip, which save it and repaint the whole panel,
 * and TellHub passes the change on where the hub has to react. The hub is looked up only in
 * StartSetup, so before that, or outside the sailing scene, choices are stored and no one is told.
 * The class also opens the web pages and the feedback mail named in the settings.
 */
#include "game/hub/SetPrefs.h"

#include <span>

#include "engine/core/Settings.h"
#include "engine/ui/Slider.h"
#include "game/PrefKeys.h"
#include "game/PrefLimits.h"
#include "game/WidgetAccess.h"
#include "game/hub/GameManager.h"
#include "game/training/HelpSteps.h"
#include "game/training/HelpStepsSailing.h"
#include "online/front/WelcomeScreen.h"
#include "online/player/FirebaseUsers.h"

namespace Kestrane::sail {

namespace {

// Leaving either setting empty switches its links off: OpenPage and SendEmail then do nothing.
constexpr engine::Setting webHost{"links.webHost"};
constexpr engine::Setting feedbackAddress{"links.feedbackAddress"};

void Mark(const ObjectHandle& button, bool chosen) {
    Tint(button, chosen ? SetPrefs::colButChecked : SetPrefs::colButUnChecked);
}

/// Marks the one button that stands for `value`; the row counts up from `firstValue`.
void MarkChoice(std::span<const ObjectHandle> row, int firstValue, int value) {
    // firstValue moves on with each button. For a row starting at 1 and a value of 2, the buttons
    // are compared as 1, 2 and 3 and the second is marked. A value outside the row marks none.
    for (const ObjectHandle& button : row) Mark(button, firstValue++ == value);
}

// Nothing is stored, so the highlight lasts only until the next ShowPanel, which clears the spare
// button and marks the stored value again.
void MarkInstead(std::span<const ObjectHandle> row, const ObjectHandle& spare) {
    for (const ObjectHandle& button : row) Mark(button, false);
    Mark(spare, true);
}

}  // namespace

void SetPrefs::Awake() {
    // Comes before ShowPanel, which reads the stored values.
    RepairStoredPrefs();
    ShowPanel();
    // Written to the shared WelcomeScreen::userId itself, so later readers find this text and not
    // an empty id.
    if (WelcomeScreen::userId.empty()) WelcomeScreen::userId = " unreg";
    SetText(versionNumber,
            fmt::format("Ver:{} \n {} {}", Application::Version(), FirebaseUsers::usr_Unique, WelcomeScreen::userId));
}

void SetPrefs::StartSetup() {
    if (inSailingScene) {
        gameManager = FindComponent<GameManager>();
        if (!gameManager) Log::Debug("gamemanager not found");
    }
    ShowPanel();
}

void SetPrefs::ShowPanel() {
    MarkChoice(pmR1, 1, Prefs::GetInt(prefkey::mode, 2));
    // This row and its mirror pDR read the same value, so they cannot disagree.
    MarkChoice(pmR3, 1, ChosenBoatDifficulty());
    MarkChoice(pDR, 1, ChosenBoatDifficulty());
    MarkChoice(pmR4, 1, Prefs::GetInt(prefkey::raceDifficulty, 1));
    MarkChoice(pmR5, 1, Prefs::GetInt(prefkey::trainDifficulty, 1));
    MarkChoice(p1R4, 0, Prefs::GetInt(prefkey::camViewport, 1));
    for (const auto& spare : {pmR3B4, pmR4B4, pmR5B4}) Mark(spare, false);
    Mark(p1R2[0], Prefs::GetFlag(prefkey::soundRace, true));
    Mark(p1R2[1], Prefs::GetFlag(prefkey::soundPlayer, true));
    Mark(p1R2[2], Prefs::GetFlag(prefkey::soundBoat, true));
    Mark(p1R3[0], Prefs::GetFlag(prefkey::showBoatTrail, true));
    Mark(p1R3[1], Prefs::GetFlag(prefkey::showJoyHelp));
    Mark(p1R5B4, Prefs::GetFlag(prefkey::showTopMiddle));
    Mark(pTR5B4, Prefs::GetFlag(prefkey::showWindAdj));
    // Set without notification, since repainting is not a move by the player and must not set off
    // the slider's handler.
    if (p1R1Sensitivity) p1R1Sensitivity->SetValueWithoutNotify(Prefs::GetFloat(prefkey::sensitivity, 1));
}

void SetPrefs::ButSettings() {
    ShowPanel();
    SetActive(goSettingPanel, !IsActive(goSettingPanel));
}

void SetPrefs::Store(const char* key, int value) {
    Prefs::SetInt(key, value);
    ShowPanel();
}

// byDefault has to match the default ShowPanel uses for the same key, or the first press would
// seem to do nothing. An unset boat trail, for example, reads as on, so the first press stores 0.
void SetPrefs::Flip(const char* key, bool byDefault) {
    Store(key, Prefs::GetFlag(key, byDefault) ? 0 : 1);
    TellHub();
}

void SetPrefs::TellHub() {
    if (gameManager) gameManager->PrefsUpdated(GameManager::rereadAll, true);
}

void SetPrefs::SetPmR1(int mode) {
    Store(prefkey::mode, mode);
    TellHub();
}

void SetPrefs::SetPmR3(int boatDifficulty) {
    // Written directly so that the panel is repainted once, by Store, after both keys hold the new
    // value.
    Prefs::SetInt(prefkey::boatDifficulty, boatDifficulty);
    Store(prefkey::boatDifficultyChosen, boatDifficulty);
    TellHub();
}

// Race and training difficulty are stored and marked without a call to the hub.
void SetPrefs::SetPmR4(int raceDifficulty) {
    Store(prefkey::raceDifficulty, raceDifficulty);
}

void SetPrefs::SetPmR5(int trainDifficulty) {
    Store(prefkey::trainDifficulty, trainDifficulty);
}

// This row counts from 0, unlike the others, and the hub is told through ViewportUpdated in place
// of TellHub.
void SetPrefs::SetP1R4(int cameraViewport) {
    Store(prefkey::camViewport, cameraViewport);
    if (gameManager) gameManager->ViewportUpdated(cameraViewport, true);
}

void SetPrefs::ButPmR3B4() {
    MarkInstead(pmR3, pmR3B4);
}

void SetPrefs::ButPmR4B4() {
    MarkInstead(pmR4, pmR4B4);
}

void SetPrefs::ButPmR5B4() {
    MarkInstead(pmR5, pmR5B4);
}

void SetPrefs::ButP1R1Sensitivity() {
    if (!p1R1Sensitivity) return;
    Log::Debug("Sensitivity: {}", p1R1Sensitivity->Value());
    Prefs::SetFloat(prefkey::sensitivity, p1R1Sensitivity->Value());
    TellHub();
}

void SetPrefs::ButP1R2B1() {
    Flip(prefkey::soundRace, true);
}

void SetPrefs::ButP1R2B2() {
    Flip(prefkey::soundPlayer, true);
}

void SetPrefs::ButP1R2B3() {
    Flip(prefkey::soundBoat, true);
}

void SetPrefs::ButP1R3B1() {
    Flip(prefkey::showBoatTrail, true);
}

void SetPrefs::ButP1R3B2() {
    Flip(prefkey::showJoyHelp, false);
}

void SetPrefs::ButP1R3B3() {
    // If nothing was stored yet, this writes the defaults: 1 for the trail and 0 for the help
    // icons.
    Store(prefkey::showBoatTrail, Prefs::GetInt(prefkey::showBoatTrail, 1));
    Store(prefkey::showJoyHelp, Prefs::GetInt(prefkey::showJoyHelp, 0));
    TellHub();
}

void SetPrefs::ButP1R5B4() {
    Flip(prefkey::showTopMiddle, false);
}

void SetPrefs::ButPTR5B4() {
    Flip(prefkey::showWindAdj, false);
}

void SetPrefs::ButHelpTill() {
    // With loadedTimes at 5 this stores 7.
    Prefs::SetInt(prefkey::helpTillXTimes, Prefs::GetInt(prefkey::loadedTimes, 1) + 2);
    // The help screens point at the screen behind this panel.
    SetActive(goSettingPanel, false);
    if (auto* help = FindComponent<HelpStepsSailing>()) help->StartUp();
    if (auto* help = FindComponent<HelpSteps>()) {
        help->StartUp();
        // helpStep is read after StartUp, so the screen shown is the step StartUp left it at.
        help->ShowHelpScreen(help->helpStep);
    }
    TellHub();
}

void SetPrefs::OpenPage(std::string_view page) {
    const std::string host = webHost.Value();
    // The page is appended as it stands, so it brings its own leading slash, and an empty page
    // opens the host itself.
    if (!host.empty()) Application::OpenUrl(host + std::string(page));
}

void SetPrefs::SendEmail() {
    const std::string address = feedbackAddress.Value();
    if (address.empty()) return;
    constexpr const char* body =
        "Hi, I have some feedback on your game ... it is awesome! and would pay you a million "
        "dollars (if I had it), joking. ";
    // Subject and body are escaped because spaces and marks such as "&" would break up the mailto
    // query.
    Application::OpenUrl(
        fmt::format("mailto:{}?subject={}&body={}", address, MyEscapeURL("Orvela Feedback"), MyEscapeURL(body)));
}

std::string SetPrefs::MyEscapeURL(std::string_view url) {
    return engine::EscapeUrl(url);
}

}  // namespace Kestrane::sail

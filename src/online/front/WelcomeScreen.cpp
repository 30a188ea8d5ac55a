/*
 * Runs the first scene as a set of panels governed by two conditions that can be met in either
 * order: privacy accepted and player data complete. Sign-in reports its progress by calling
 * methods here, the buttons report consent, and Update offers play once both conditions hold.
 * Awake fills in missing dates before Start reads them.
 */
#include "online/front/WelcomeScreen.h"

#include <algorithm>

#include "engine/core/Settings.h"
#include "game/PrefKeys.h"
#include "game/UsageEvents.h"
#include "online/front/FrontScenes.h"
#include "online/player/FirebaseUsers.h"
#include "timetrial/TimeUtils.h"

namespace Kestrane::sail {
namespace {

constexpr engine::Setting videoURLWelcome{"links.welcomeVideo"};

/// A date kept in two preferences.
struct StoredDay {
    const char* yearKey;
    const char* dayKey;

    void SetToToday() const {
        const TimeUtils::Day today = TimeUtils::Today();
        Prefs::SetInt(yearKey, today.year);
        Prefs::SetInt(dayKey, today.dayOfYear);
    }

    /// Every year counts as 365 days; a date in the future gives 0.
    int DaysAgo() const {
        const TimeUtils::Day today = TimeUtils::Today();
        // From day 360 of last year to day 5 of this one: 5 + 365 - 360 = 10 days.
        return std::max(0, today.dayOfYear + 365 * (today.year - Prefs::GetInt(yearKey)) - Prefs::GetInt(dayKey));
    }
};

constexpr StoredDay firstRun{prefkey::firstRunYear, prefkey::firstRunDayOfYear};
constexpr StoredDay lastRun{prefkey::playedYear, prefkey::playedDayOfYear};

}  // namespace

void WelcomeScreen::ResetStatics() {
    userId.clear();
    daysSinceLoad = 0;
    daysSincePlayed = 0;
}

void WelcomeScreen::Awake() {
    userId = engine::Application::InstallId();
    for (const StoredDay& day : {firstRun, lastRun}) {
        // A date with either half missing is set anew as a whole. On a fresh installation both
        // dates become today, so both day counts are 0.
        if (!Prefs::HasKey(day.yearKey) || !Prefs::HasKey(day.dayKey)) day.SetToToday();
    }
    if (!Prefs::HasKey(prefkey::privacyAccepted)) Prefs::SetFlag(prefkey::privacyAccepted, false);
    SetActive(playOnBut, false);
}

void WelcomeScreen::Start() {
    daysSinceLoad = firstRun.DaysAgo();
    daysSincePlayed = lastRun.DaysAgo();
    // Must follow the reading of DaysAgo above, or the days since the last run would come out as 0
    // each time.
    lastRun.SetToToday();

    if (!Prefs::HasKey(prefkey::loadedTimes)) Prefs::SetInt(prefkey::loadedTimes, 0);
    firstLoad_ = Prefs::GetInt(prefkey::loadedTimes) == 0;
    if (firstLoad_) SendUsageEvent("firstLoad", {{"welcomeStart", 1}, {"time_elapsed", 0.0f}});
    SendUsageEvent("playerProgress", {{"welcomeStart", 1}});
    DatabaseBusy();
}

void WelcomeScreen::Update() {
    if (dataUpdateCompleted && privacyIsAccepted) {
        SetActive(privacyGroup, false);
        SetActive(playOnBut, true);
        SetActive(userNamePanel, true);
    }
    if (IsActive(playOnBut)) SetActive(waitingPanel, false);
}

void WelcomeScreen::EssentialUpdateRequired() {
    for (const ObjectHandle& panel : {privacyGroup, playOnBut, waitingPanel, userNamePanel}) SetActive(panel, false);
    ShowEssentialUpgradeButton(*goUpgradeButton);
}

void WelcomeScreen::EssentialUpdateNOT() {
    privacyIsAccepted = Prefs::GetFlag(prefkey::privacyAccepted);
    SetActive(privacyGroup, !privacyIsAccepted);
    SetActive(userNamePanel, false);
    SetActive(waitingPanel, false);
    // Hands over to sign-in at its record search, so a passed version check leads on from here.
    GetComponent<FirebaseUsers>()->userCheckStage = FirebaseUsers::Stage::SearchingRecord;
}

void WelcomeScreen::UpDateDatabaseComplete(bool complete) {
    // Only the flag changes here; play appears at the next Update, and only if consent has been
    // given too.
    dataUpdateCompleted = complete;
    GetComponent<FirebaseUsers>()->UpdateMessageToUser("Change Name OR Play");
}

void WelcomeScreen::DatabaseBusy() {
    dataUpdateCompleted = false;
    unreachable_ = false;
    SetActive(playOnBut, false);
    // The consent panel takes precedence: the waiting panel stays hidden while it is up.
    SetActive(waitingPanel, !IsActive(privacyGroup));
}

void WelcomeScreen::DatabaseUnreachable() {
    // Remembered for a player who accepts the privacy terms after the failure, so that
    // ButPrivacyAccept does not put up a wait that nothing would end.
    unreachable_ = true;
    SetActive(waitingPanel, false);
    SetActive(userNamePanel, !IsActive(privacyGroup));
}

void WelcomeScreen::ButPrivacyAccept() {
    Prefs::SetFlag(prefkey::privacyAccepted, true);
    privacyIsAccepted = true;
    SetActive(privacyGroup, false);
    // An app that must be upgraded gets no player rows or waiting panel back, even if the consent
    // panel was reopened and accepted.
    if (IsActive(goUpgradeButton)) return;
    SetActive(waitingPanel, !unreachable_);
    SetActive(userNamePanel, true);
}

void WelcomeScreen::ButPrivacyDecline() {
    // The refusal is stored and the app quits, so the question comes up again in the next run.
    Prefs::SetFlag(prefkey::privacyAccepted, false);
    BackButton();
}

void WelcomeScreen::ButPrivacyShow() {
    // Hiding the play button would not be enough: with the flag still set and the data complete,
    // Update would show it again.
    privacyIsAccepted = false;
    Prefs::SetFlag(prefkey::privacyAccepted, false);
    SetActive(privacyGroup, true);
    for (const ObjectHandle& panel : {playOnBut, userNamePanel, waitingPanel}) SetActive(panel, false);
}

void WelcomeScreen::ButUpgrade() {
    GoToUpgrade();
}

bool WelcomeScreen::HasWelcomeVideo() {
    return !videoURLWelcome.Value().empty();
}

void WelcomeScreen::PlayVideoWelcome() {
    if (firstLoad_) SendUsageEvent("firstLoad", {{"playControls", 1}, {"time_elapsed", SecondsInScene()}});
    SendUsageEvent("playerLeft", {{"playControls", 1}, {"timeToPlayControls", SecondsInScene()}});
    Application::OpenUrl(videoURLWelcome.Value());
}

void WelcomeScreen::BackButton() {
    SendUsageEvent("playerSession", {{"welcomeQuit", 1}, {"time_elapsed", SecondsInScene()}});
    Application::Quit();
}

void WelcomeScreen::LoadNextLevel() {
    Scenes::Load(SceneIndex::news);
}

}  // namespace Kestrane::sail

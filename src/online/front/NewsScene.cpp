/*
 * Shows the news or an upgrade notice and decides whether play is offered. Start puts up the
 * waiting state, Update requests the documents once FirebaseUsers is ready, and the answer ends in
 * FinishWaiting. The texts come from the news document, but the minimum and current versions come
 * from FirebaseUsers. An internet check that finds the device online lowers the request flag,
 * which makes Update ask again.
 */
#include "online/front/NewsScene.h"

#include "engine/ui/Widgets.h"
#include "game/PrefKeys.h"
#include "game/UsageEvents.h"
#include "game/training/ColourMe.h"
#include "online/front/FrontScenes.h"
#include "online/front/NewsDocument.h"
#include "online/player/FirebaseUsers.h"
#include "services/Web.h"
#include "services/documents/Documents.h"

namespace Kestrane::sail {
namespace {

using services::Documents;
using services::Snapshot;

constexpr float internetCheckSeconds = 5;

// The stored text spells a line break as a backslash and an n, which becomes a real line break
// here.
std::string PlatformText(const Snapshot& news, std::string_view stem) {
    return engine::ReplaceAll(news.fields.Text(NewsDocument::Key(stem)), "\\n", "\n");
}

}  // namespace

// Static members keep their values across scene loads, so they need an explicit reset. The
// installed version is left empty until Start reads it again.
void AppSwitches::ResetStatics() {
    devMode = false;
    hideForVideoProd = false;
    hideSailor = false;
    cutDownVer = false;
    privOption = false;
    isNewVersion = false;
    instalVersion.clear();
    firstLoadToday = true;
    maxResultsToShow = defaultResultsToShow;
}

void NewsScene::Start() {
    Prefs::SetFlag(prefkey::searchServer, false);
    instalVersion = Prefs::GetString(prefkey::instalVersion, "new");
    // "new" means that no version has been stored yet. The present one is then stored once, so
    // after an update the preference still names the version first installed.
    if (instalVersion == "new") {
        instalVersion = Application::Version();
        Prefs::SetString(prefkey::instalVersion, instalVersion);
    }
    if (Prefs::GetInt(prefkey::loadedTimes) == 0) SendUsageEvent("firstLoad", {{"newsStart", 1}, {"time_elapsed", 0}});
    SendUsageEvent("playerProgress", {{"newsStart", 1}});

    cutDownVer = Prefs::GetFlag(prefkey::cutDown);
    // Set without notifying, so that showing the stored value does not count as a change by the
    // player.
    goCutDownTog->SetOnWithoutNotify(cutDownVer);
    SetActive(goCutDownTog, devMode);
    SetActive(verSelect, devMode);

    const bool online = services::Web::IsReachable();
    SetActive(goInternetCheckMessage, false);
    SetActive(butCheckInternet, !online);
    if (online) ShowGoPlayButtons(false);
    SetActive(goWaiting, true);
}

void NewsScene::Update() {
    // RequestDocuments raises the flag at once, so the request goes out once and not again on each
    // frame while the answer is awaited.
    if (FirebaseUsers::firebaseGoodToGo && !requestFireDoc_) RequestDocuments();
}

void NewsScene::ButCheckInternet() {
    SetActive(butCheckInternet, false);
    SetActive(goInternetCheckMessage, true);
    txtInternetCheck->SetText("Accessing your internet");
    After(internetCheckSeconds, [this] { EndInternetCheck(); });
}

void NewsScene::EndInternetCheck() {
    if (services::Web::IsReachable()) {
        SetActive(goInternetCheckMessage, false);
        requestFireDoc_ = false;
        return;
    }
    // Still offline, play is offered unless the app is already known to be older than the minimum
    // version.
    ShowGoPlayButtons(!NewsDocument::AppIsOlderThan(FirebaseUsers::flVerMin));
    txtInternetCheck->SetText(
        "Temporary bugfix \n Internet not connecting properly \n Try playing anyway, use button below \n"
        "*** Check for upgrades in 1 week \n in the store to fix this");
}

void NewsScene::RequestDocuments() {
    requestFireDoc_ = true;
    Documents::Get(this, NewsDocument::Address(), [this](const Snapshot& news) {
        if (news.exists) return ShowNews(PlatformText(news, "news"), PlatformText(news, "whyUpgradeNews"));
        SetActive(goUpgradeButton, false);
        FinishWaiting("Internet Checks Failed \n try to play anyway", true);
    });
    // No owner is passed and nothing is captured: the callback touches only a static limit, so it
    // does not depend on this scene. The present limit serves as the fallback value.
    Documents::Get(nullptr, {"NewsVer", "OptionControl"}, [](const Snapshot& options) {
        maxResultsToShow = options.fields.Int("maxResultsToShow", maxResultsToShow);
    });
}

void NewsScene::ShowNews(const std::string& news, const std::string& whyUpgrade) {
    // The minimum is tested first, because an app below it is usually below the current version
    // too and must not be offered play. With the app at 8.9, a minimum of 9.0 blocks play, while a
    // minimum of 8.5 and a current version of 9.0 give the optional notice with play.
    if (NewsDocument::AppIsOlderThan(FirebaseUsers::flVerMin)) {
        ShowEssentialUpgradeButton(*goUpgradeButton);
        FinishWaiting("Essential Update \n \n To Access new features", false);
    } else if (NewsDocument::AppIsOlderThan(FirebaseUsers::flVerCurrent)) {
        ShowUpgradeButton(*goUpgradeButton, "", GetComponent<ColourMe>()->blueBright);
        FinishWaiting(whyUpgrade, true);
    } else {
        SetActive(goUpgradeButton, false);
        const std::string prefix = "**** Development Mode **** ver: " + NumberText(flMyVersion) + " \n \n";
        FinishWaiting(devMode ? prefix + news : news, true);
    }
}

// The only place that takes the waiting panel down, so each outcome of the news request has to
// pass through here.
void NewsScene::FinishWaiting(const std::string& text, bool canPlay) {
    UpdateNewsText(text);
    ShowGoPlayButtons(canPlay);
    SetActive(goWaiting, false);
}

void NewsScene::UpdateNewsText(const std::string& text) {
    goNews->SetText(text);
}

void NewsScene::ShowGoPlayButtons(bool show) {
    SetActive(goPlayButton, show);
}

void NewsScene::LoadNextLevel() {
    Scenes::Load(SceneIndex::launcher);
}

void NewsScene::PrivateRoomOption() {
    // Static, so the choice is still there when the launcher has replaced this scene.
    privOption = true;
    LoadNextLevel();
}

void NewsScene::ButSearchServers() {
    // Start clears this preference, so the choice lasts until the news scene is entered again.
    Prefs::SetFlag(prefkey::searchServer, true);
    LoadNextLevel();
}

void NewsScene::BackButton() {
    ReportNewsLeft();
    Scenes::Load(SceneIndex::welcome);
}

void NewsScene::ButUpgrade() {
    GoToUpgrade();
}

void NewsScene::ButCutDownTog() {
    cutDownVer = goCutDownTog->IsOn();
    Prefs::SetFlag(prefkey::cutDown, cutDownVer);
}

void NewsScene::ClearAllPrefsForTesting() {
    constexpr int lessonsCleared = 30;
    Prefs::SetFlag(prefkey::stepControlsFin0, false);
    // Clears the keys made of the prefix and the numbers 0 to 29.
    for (int n = 0; n < lessonsCleared; ++n) Prefs::SetFlag(prefkey::stepLearnPrefix + std::to_string(n), false);
}

}  // namespace Kestrane::sail

#pragma once

#include <string>

#include "game/Prelude.h"

namespace Kestrane::sail {

/// Switches and limits that hold for the whole app run. The game reaches them through `NewsScene`.
struct AppSwitches {
    static constexpr float flMyVersion = 8.9f;
    static constexpr int defaultResultsToShow = 10;

    static inline bool devMode = false;  // no usage events, developer panels, relaxed name checks
    static inline bool hideForVideoProd = false;
    static inline bool hideSailor = false;
    static inline bool cutDownVer = false;    // fewer scene objects
    static inline bool privOption = false;    // the launcher waits for a friends room to be named
    static inline bool isNewVersion = false;  // the app has changed version since it was installed
    static inline std::string instalVersion;
    static inline bool firstLoadToday = true;  // the sailing scene has not been reached yet in this run
    static inline int maxResultsToShow = defaultResultsToShow;

    static void ResetStatics();
};

/// The news scene: shows the news or an upgrade notice and leads on to the launcher.
class NewsScene : public Component, public AppSwitches {
public:
    Handle<ui::Label> goNews;
    ObjectHandle goPlayButton;     // holds all three ways on
    ObjectHandle goUpgradeButton;  // has an image, and a label as its text child
    ObjectHandle goWaiting;
    ObjectHandle goInternetCheckMessage;
    Handle<ui::Label> txtInternetCheck;
    ObjectHandle butCheckInternet;
    ObjectHandle verSelect;  // developer mode only, like the toggle
    Handle<ui::Toggle> goCutDownTog;

    void Start() override;
    void Update() override;

    /// Play in a public room.
    void LoadNextLevel();
    void PrivateRoomOption();
    void ButSearchServers();
    void BackButton();
    void ButUpgrade();
    void ButCutDownTog();
    /// Waits five seconds for the device to come online, then reads the news again or offers play anyway.
    void ButCheckInternet();
    void ShowGoPlayButtons(bool show);
    void ClearAllPrefsForTesting();
    void UpdateNewsText(const std::string& text);

private:
    void EndInternetCheck();
    void RequestDocuments();
    void ShowNews(const std::string& news, const std::string& whyUpgrade);
    void FinishWaiting(const std::string& text, bool canPlay);

    bool requestFireDoc_ = false;
};

}  // namespace Kestrane::sail

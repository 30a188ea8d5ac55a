// The hub's start-up, its two ticks and the settings bus.

#include "engine/input/Input.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/PrefKeys.h"
#include "game/PrefLimits.h"
#include "game/UsageEvents.h"
#include "game/WidgetAccess.h"
#include "game/boat/BoatManager.h"
#include "game/camera/CameraControl.h"
#include "game/hub/AudioManager.h"
#include "game/hub/DisplayController.h"
#include "game/hub/GameManager.h"
#include "game/hub/TextBoxBump.h"
#include "game/training/HelpIcons.h"
#include "game/training/StepControls.h"
#include "online/front/NewsScene.h"
#include "online/launcher/LauncherT.h"
#include "online/player/FirebaseUpdateUser.h"
#include "online/player/FirebaseUsers.h"
#include "online/race/RaceControl.h"
#include "online/race/RaceReport.h"
#include "online/streams/NetUp5.h"
#include "sailing/aids/WindwardFacing.h"
#include "sailing/boat/MyBoatCalcs.h"
#include "services/rooms/NetworkView.h"
#include "timetrial/BuildABoat.h"

namespace Kestrane::sail {

using services::Network;

namespace {

// Starts the sailing scene and keeps it running. Awake puts the stored preferences in order, Start
// creates the own boat and loads the settings, and MyBoatInitialised finishes the setup on that
// boat. FixedUpdate then drives a fast tick for the instruments and a slow one for timed panels,
// hints and play-time records. Settings travel through PrefsUpdated, which refreshes the hub's own
// copies first and then passes the change to the boat, the race code, the help icons and the
// camera.
constexpr float tTrig01Max = 0.19f;
// The slow timer is lowered in steps of 0.19 by the fast tick. After a reset it runs 0.48, 0.29,
// 0.10, -0.09, so it fires on the third fast tick. CountDown and the hint timer take this same
// 0.48 off per slow tick, so a change here alters them too.
constexpr float tTrig05Max = 0.48f;

int ReadOrCreate(const char* key, int initial) {
    if (!Prefs::HasKey(key)) Prefs::SetInt(key, initial);
    return Prefs::GetInt(key, initial);
}

// The argument's type picks the overload. ReadPlayTime passes 0.0f for totTimePlayed because a
// plain 0 would select the integer version and store the wrong type under that key.
float ReadOrCreate(const char* key, float initial) {
    if (!Prefs::HasKey(key)) Prefs::SetFloat(key, initial);
    return Prefs::GetFloat(key, initial);
}

void NoteNewVersion() {
    const std::string running = Application::Version();
    // Saves the running version for later sessions but leaves NewsScene::instalVersion alone, so
    // the log line below still shows the earlier one.
    if (NewsScene::instalVersion != running) {
        NewsScene::isNewVersion = true;
        Prefs::SetString(prefkey::instalVersion, running);
    }
    Log::Debug("Game Manager: version installed:{} current: {}", NewsScene::instalVersion, running);
}

/// Takes one slow tick off a panel that is showing, and hides it when its time is up. True when it did.
bool CountDown(const ObjectHandle& panel, float& seconds) {
    // A hidden panel uses up no time, so a period set before the panel appears is still whole when
    // it does. From 3 seconds, six ticks leave 0.12 and the seventh hides it.
    if (!IsActive(panel)) return false;
    seconds -= tTrig05Max;
    if (seconds < 0) panel->SetActive(false);
    return seconds < 0;
}

}  // namespace

MyBoatCalcs* GameManager::MyBoat() const {
    return OnMyBoat<MyBoatCalcs>();
}

void GameManager::Awake() {
    // Asking for the welcome scene does not end this method, so the steps below still run. While
    // connectNow is set, ShowPromo does nothing.
    if (!Network::IsConnected()) {
        Log::Debug("No connection: back to the welcome scene");
        LauncherT::connectNow = true;
        Scenes::Load("Welcome");
    }
    RepairStoredPrefs();
    if (togWindOverride) togWindOverride->SetOnWithoutNotify(false);
    // Cleared before Start reads the preferences; a flag left from an earlier visit would make
    // ReadWindAdjust open the wind panel.
    Prefs::SetFlag(prefkey::useWindOverride, false);
    Prefs::SetFlag(prefkey::showJoyHelp, true);
    // The name has to match the one SendLeftTextToAll calls, or lines sent by players find no
    // handler.
    if (View()) View()->Register("LeftTextToAll", this, &GameManager::LeftTextToAll);
}

void GameManager::Start() {
    NoteNewVersion();
    CountSceneStart();
    // Overwrites the stored choice at each start, and must come before PrefsUpdated, which copies
    // it into showPanTopMiddle.
    Prefs::SetFlag(prefkey::showTopMiddle, NewsScene::devMode);
    SetActive(goTTSearch, NewsScene::devMode);
    // Set before the boat is created, so that code running during its creation already finds this
    // hub.
    Instance = this;
    CreateMyBoat();
    // Follows CreateMyBoat because PrefsUpdated stops early when there is no boat to pass the
    // settings to.
    PrefsUpdated(rereadAll, true);
    ReadPlayTime();

    if (throttleSlider) throttleSlider->SetValueWithoutNotify(0);
    propellorSpeed = 0;
    SetActive(throttles, false);
    Partner<DisplayController>().ShowInstrumentPanel(DisplayController::instrumentsNone);
}

void GameManager::CountSceneStart() {
    // The old count is compared and the new one kept, so the event goes out when the count stood
    // at 0 and not at the next start.
    if (FirebaseUsers::myTimes_playedInt++ == 0)
        SendUsageEvent("firstLoad", {{"harbourStart", 1}, {"time_elapsed", 0}});
    SendUsageEvent("playerProgress", {{"harbourStart", 1}, {"playerRegion", Network::Region()}});
    SendHostedUsageEvent("GameStart");
}

void GameManager::CreateMyBoat() {
    // On failure myBoatInstance stays as it was. With no boat the hub still works in part:
    // PrefsUpdated refreshes only its own fields and the slow tick only counts play time.
    if (!Templates::Find(boatTemplate)) {
        Log::Error("<Color=Red><a>Missing</a></Color> boat template '{}'", boatTemplate);
        return;
    }
    // A boat that came along from an earlier scene is bound to that scene's components.
    if (BoatManager::LocalPlayerInstance) Network::Destroy(*BoatManager::LocalPlayerInstance);
    Log::Debug("We are Instantiating LocalPlayer from {}", Scenes::ActiveName());
    myBoatInstance = Network::Instantiate(boatTemplate);
}

void GameManager::ReadPlayTime() {
    totTimePlayed = ReadOrCreate(prefkey::totTimePlayed, 0.0f);
    const float minutes = totTimePlayed / 60;
    // Lifts the player record to this device's total when the record is behind. With 5500 seconds
    // stored, minutes is 91.67, so a record of 80 becomes 92, while one of 200 is kept.
    if (FirebaseUsers::myMins_playedFl < minutes) FirebaseUsers::myMins_playedFl = RoundHalfEven(minutes);
    nextTimeRecord60 = Time::Real() + 60;
    nextTimeRecord10 = Time::Real() + 5;

    hasSailorQuest = ReadOrCreate(prefkey::hasSailorQuest, 0);
    hasLeftFeedback = ReadOrCreate(prefkey::hasLeftFeedback, 0) != 0;
    feedbackRequests = ReadOrCreate(prefkey::feedbackRequests, 0);
    feedbackRequestTime = ReadOrCreate(prefkey::feedbackRequestTime, feedbackInterval);
}

void GameManager::MyBoatNickName(const std::string& myNickname) {
    myBoatNickName = myNickname;
    Partner<RaceReport>().myBoatNickName = myNickname;
}

// Runs again whenever a boat has been initialised, so the steps meant for the first boat of the
// scene are guarded by loadedSceneBefore. Needs a boat that carries MyBoatCalcs, since it is used
// here without a check.
void GameManager::MyBoatInitialised() {
    if (!myBoatInstance) return;
    myBoatInitialised = true;
    if (boatType == BoatType::NotChosen) PrefsUpdated(rereadAll, true);
    MyBoat()->boatSpeedThrottle = propellorSpeed;

    if (Prefs::GetFlag(prefkey::searchServer)) {
        doServerSearch = true;
        // More than one player means that somebody else is here and the search has succeeded.
        if (Network::PlayerCount() > 1) {
            PlaySound("SuccessLarge");
        } else {
            LeaveMyRoom();
        }
    }
    // With no activity the boat would lie at the origin with whatever sticks the last visit left.
    if (std::exchange(NewsScene::firstLoadToday, false) || mode == Activity::None) ButGoSailing();

    auto& drills = Partner<StepControls>();
    if (!loadedSceneBefore) {
        const bool drillsDone =
            Prefs::GetInt(prefkey::stepControlsFin0) != 0 && Prefs::GetInt(prefkey::stepControlButs) != 0;
        drills.ShowBeenHereBefore(false, !drillsDone);
    }
    RecordVisit();
    drills.setupComplete = true;
    MyBoat()->relocateCount = 0;
    loadedSceneBefore = true;
    SetOn(togShowNoGoZone, true);

    auto& camera = Partner<CameraControl>();
    camera.intCamTargetNumber = cameraTarget::ownBoat;
    camera.SetCameraTarget();
    camera.CameraStartSpot();
    Partner<BuildABoat>().BuildANewBoat("Trial", "RIB");
}

void GameManager::RecordVisit() {
    auto& record = Partner<FirebaseUpdateUser>();
    record.UpdateUserData("Date_last", "");
    record.UpdateUserFlData("times_playedInt", static_cast<float>(++FirebaseUsers::myTimes_playedInt));
    record.UpdateUserData("Latest_Room", LauncherT::roomName);
    record.UpdateUserData("Latest_Server", LauncherT::strRegion);
}

void GameManager::SetFlickVars(float inFlickSecsMin, float inFlickSecsMax, float inFlickDirMax, float inFlickSpeedMax) {
    if (auto* boat = MyBoat()) boat->SetFlickVars(inFlickSecsMin, inFlickSecsMax, inFlickDirMax, inFlickSpeedMax);
}

void GameManager::FixedUpdate() {
    // Outside a room neither timer moves, so both ticks pause and resume where they stopped.
    if (!Network::IsConnected() || !Network::InRoom()) return;
    if (engine::Input::KeyHeld(engine::Key::Escape)) Application::Quit();

    const auto* manager = myBoatInstance ? myBoatInstance->GetComponent<BoatManager>() : nullptr;
    // While the boat is being rebuilt the timers are still reset but the ticks are skipped, so
    // nothing touches a half-built boat and no missed ticks pile up.
    const bool rebuilding = manager && manager->loadingNewBoatType;
    tTrig01 -= Time::fixedDelta;
    if (tTrig01 < 0) {
        tTrig01 = tTrig01Max;
        tTrig05 -= tTrig01Max;
        if (!rebuilding) Every01();
    }
    if (tTrig05 < 0) {
        tTrig05 = tTrig05Max;
        if (!rebuilding) Every05();
    }
}

void GameManager::Every01() {
    CalcInstruments();
    if (auto* upwindAid = OnMyBoat<WindwardFacing>()) upwindAid->showUpwindRelevant = IsOn(togShowNoGoZone);
}

void GameManager::Every05() {
    if (MyBoat()) {
        if (textBoxBump) textBoxBump->Every05();
        Partner<HelpIcons>().Every05();
        if (CountDown(goNewPromo, displayPromoTimer)) NewsScene::firstLoadToday = false;
        CountDown(goBonusPanel, bonusT);
        // Starting from 30, the timer is still 0.24 after 62 slow ticks, falls below zero on the
        // 63rd, and the hint appears on the 64th. UpdateLeftText can push it back by another 30.
        if (hintNextTime > 0) {
            hintNextTime -= tTrig05Max;
        } else {
            DisplayNextHint();
            hintNextTime = hintNextTimeMax;
        }
        PropDisplay();
    }
    // Stands outside the boat check, so time in the room counts even without a boat.
    CountPlayTime();
}

void GameManager::CountPlayTime() {
    const double now = Time::Real();
    if (now <= nextTimeRecord10) return;
    auto& record = Partner<FirebaseUpdateUser>();
    // Counted from now and not from the missed due time, so a long stall adds one step of ten
    // seconds instead of a burst of them.
    nextTimeRecord10 = now + 10;
    record.UpdateUserFlData("secs_playedFl", FirebaseUsers::mySecs_playedFl += 10);

    // Reached only when a ten-second record was due, so a minute is written in the same call as
    // one of those.
    if (now <= nextTimeRecord60) return;
    nextTimeRecord60 = now + 60;
    record.UpdateUserFlData("mins_playedFl", FirebaseUsers::myMins_playedFl += 1);
}

void GameManager::PrefsUpdated(int upAction, bool doMyBoatDifficulty) {
    // Comes first, so that whatever the calls below read from the hub is already up to date, and
    // so that the fields are refreshed even when there is no boat.
    ReadPlayerPrefs();
    auto* manager = OnMyBoat<BoatManager>();
    if (!manager) return;
    Log::Debug("gamemanager updating prefs: {}", upAction);
    manager->PrefsUpdated(upAction, doMyBoatDifficulty);
    Partner<RaceControl>().PrefsUpdated(upAction);
    Partner<RaceReport>().PrefsUpdated(upAction);
    Partner<HelpIcons>().ReadPartPrefs();
    Partner<CameraControl>().ReadPartPrefs();
}

void GameManager::ReadPlayerPrefs() {
    boatDifficultyChosen = Prefs::GetInt(prefkey::boatDifficultyChosen, 1);
    boatDifficulty = Prefs::GetInt(prefkey::boatDifficulty, 1);
    sensitivityMaster = Prefs::GetFloat(prefkey::sensitivity, 1);
    soundRaceOn = Prefs::GetInt(prefkey::soundRace, 1);
    soundPlayerOn = Prefs::GetInt(prefkey::soundPlayer, 1);
    soundBoatOn = Prefs::GetInt(prefkey::soundBoat, 1);
    showBoatTrail = Prefs::GetInt(prefkey::showBoatTrail, 1);
    if (myBoatInstance) SetActive(ObjectHandle(myBoatInstance->FindChild("BoatTrail")), showBoatTrail == 1);
    showJoyHelp = Prefs::GetInt(prefkey::showJoyHelp, 0);

    showPanTopMiddle = Prefs::GetInt(prefkey::showTopMiddle, 0);
    const bool fullInterface = Partner<DisplayController>().intDisplay == DisplayController::levelFull;
    SetActive(goPanelRoomInfo, showPanTopMiddle == 1 && fullInterface);
    // UpdateRoomPlayerNumbers looks at showPanTopMiddle, so it has to follow the read above.
    UpdateRoomPlayerNumbers();
    UpdateOptionButtons();
    tutStep = Prefs::GetInt(prefkey::tutStep, 801);
    ReadWindAdjust();

    trainVisits = Prefs::GetInt(prefkey::trainingVisits);
    intRacesFinished = Prefs::GetInt(prefkey::racesFinished);
    intLollypopHits = Prefs::GetInt(prefkey::lollypopHits);
    if (auto* stream = OnMyBoat<NetUp5>()) {
        stream->m_racesFinished = intRacesFinished;
        stream->m_lollypopHits = intLollypopHits;
        stream->UpdateBoatUI();
    }
}

void GameManager::ReadWindAdjust() {
    // The override opens the panel for now without changing the stored showWindAdj, which applies
    // again once the override is off.
    showWindAdj = Prefs::GetFlag(prefkey::useWindOverride) ? 1 : Prefs::GetInt(prefkey::showWindAdj);
    SetActive(goPanWindAdj, showWindAdj == 1);
    if (showWindAdj == 1) {
        setWindAdj = Prefs::GetFloat(prefkey::setWindAdj, 5);
        // Set silently, because this only shows a stored value and must not count as the player
        // moving the slider.
        if (windAdjSlider) windAdjSlider->SetValueWithoutNotify(setWindAdj);
        SetText(goWindTrueAdjDis, NumberText(setWindAdj));
    } else {
        // Written before useWindAdj is read below, so a closed panel also means that no adjustment
        // is in use.
        Prefs::SetFlag(prefkey::useWindAdj, false);
    }
    useWindAdj = Prefs::GetInt(prefkey::useWindAdj);
    setWindAdjToggle();
}

}  // namespace Kestrane::sail

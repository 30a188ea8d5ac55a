// The room's events, and the counters of the player's progress.

#include "engine/ui/RichText.h"
#include "game/PrefKeys.h"
#include "game/UsageEvents.h"
#include "game/WidgetAccess.h"
#include "game/boat/BoatManager.h"
#include "game/hub/AudioManager.h"
#include "game/hub/GameManager.h"
#include "game/training/StepSelection.h"
#include "online/front/NewsScene.h"
#include "online/launcher/LauncherT.h"
#include "online/player/FirebaseUpdateUser.h"
#include "online/player/FirebaseUsers.h"
#include "online/race/RaceStage.h"
#include "online/streams/NetUp5.h"
#include "sailing/environment/EnviromentWindEtc.h"

namespace Kestrane::sail {

using services::Network;

// Handles what happens around the room: leaving it, other players coming and going, the app losing
// the foreground, race stages and the progress counters. Leaving takes two steps: this method asks
// for it, or just closes the lesson list if that is open, and OnLeftRoom then saves the play time
// and picks the next scene. Notices go to the message feed, and counters are stored as preferences
// so that they outlast the scene.
void GameManager::LeaveMyRoom() {
    auto& lessonList = Partner<StepSelection>();
    if (lessonList.showStepSelection) {
        lessonList.ButClosePanel();
    } else if (Network::InRoom()) {
        Network::LeaveRoom();
    }
}

void GameManager::OnLeftRoom() {
    const auto timeInHarbour = static_cast<float>(Time::SinceSceneLoad());
    SendUsageEvent("playerLeft", {{"harbourLeft", 1}, {"timeInHarbour", timeInHarbour}});
    // Added and stored before any scene is loaded, because the next scene replaces this hub and
    // the review test below needs the new total.
    totTimePlayed += timeInHarbour;
    Prefs::SetFloat(prefkey::totTimePlayed, totTimePlayed);
    Network::Disconnect();

    if (goToFireUp) {
        Scenes::Load(SceneIndex::fieldEditor);
    } else if (!hasLeftFeedback && totTimePlayed > feedbackRequestTime) {
        Prefs::SetInt(prefkey::feedbackRequests, ++feedbackRequests);
        feedbackRequestTime = totTimePlayed + feedbackInterval;
        Prefs::SetFloat(prefkey::feedbackRequestTime, feedbackRequestTime);
        SendUsageEvent("feedbackRequest", {{"request", 1}, {"game_time", totTimePlayed}});
        Scenes::Load(SceneIndex::review);
    } else {
        Scenes::Load(SceneIndex::welcome);
    }
}

void GameManager::OnPlayerEnteredRoom(const services::Player& player) {
    Log::Debug("OnPlayerEnteredRoom() {}", player.nickName);
    PlaySound("HarpUp");
    AnnouncePlayer(player, " joined");
}

void GameManager::OnPlayerLeftRoom(const services::Player& player) {
    Log::Debug("OnPlayerLeftRoom() {}", player.nickName);
    AnnouncePlayer(player, " left");
    Partner<EnviromentWindEtc>().PlayerLeft(player);
}

void GameManager::AnnouncePlayer(const services::Player& player, const char* news) {
    // The feed shows rich text, so tags in a nickname are escaped to appear as plain characters.
    UpdateLeftText(ui::EscapeRichText(player.nickName) + news, false, false, false);
    UpdateRoomPlayerNumbers();
    UpdateOptionButtons();
}

void GameManager::OnApplicationQuit() {
    SwitchOrDisconnect();
}

void GameManager::OnApplicationPause(bool paused) {
    if (paused) SwitchOrDisconnect();
}

void GameManager::OnApplicationFocus(bool focused) {
    if (!focused) SwitchOrDisconnect();
}

// Lets the room carry on when its master goes to the background. Pause and focus loss may both
// arrive; once the role has been handed over, the second call returns at the first line.
void GameManager::SwitchOrDisconnect() {
    if (!Network::IsMasterClient()) return;
    // A handover needs somebody to take over and a connection that outlives the switch; otherwise
    // the master disconnects.
    if (Network::PlayerCount() > 1 && Network::KeepAliveInBackground() > 0) {
        Network::SetMasterClient(Network::NextPlayer());
    } else {
        Network::Disconnect();
    }
    // Sent at once, because the app may get no further frame in which to send it.
    Network::SendAllOutgoing();
}

void GameManager::UpdateRoomPlayerNumbers() {
    if (!Network::IsConnected()) return;
    // Stands before the early return so that the badge follows developer mode even when the text
    // is not rebuilt.
    SetActive(goIconOrvela, NewsScene::devMode);
    if (showPanTopMiddle != 1 && !NewsScene::devMode) return;

    const std::string room = LauncherT::privateRoom ? ui::EscapeRichText(Network::CurrentRoom().name) : "public";
    const std::string text =
        fmt::format("{}{}\n{} sailors '{}'", room, Network::IsMasterClient() ? ", Master, " : ", with ",
                    Network::PlayerCount(), Network::Region());
    SetText(goRoomInfo, engine::ReplaceAll(text, "/*", "") + (NewsScene::devMode ? " DM" : ""));
}

void GameManager::UpdateOptionButtons() {
    const bool canCoach = LauncherT::privateRoom || mode == Activity::Race || NewsScene::devMode;
    SetActive(butCoachHat, canCoach);
    // Losing the right to coach also closes the open tools. Gaining it does not open them, so a
    // panel the player closed stays closed.
    if (!canCoach) SetActive(panCoachGroup, false);
}

void GameManager::RaceStageUpdate(int inRaceStage) {
    // The boat is told of each stage in every mode; only the notices below are limited to races.
    // Both of them clear the feed first.
    if (myBoatInstance) myBoatInstance->GetComponent<BoatManager>()->RaceStageUpdate(inRaceStage);
    if (mode != Activity::Race) return;
    if (inRaceStage == racestage::racing) {
        const int number = Network::RoomProperties().Get<int>("raceBaseNumber");
        UpdateLeftText(fmt::format("<#313BFB>Race {} started</color>", number), true, true, false);
    } else if (inRaceStage == racestage::preStart) {
        UpdateLeftText("<#313BFB>Prestart: racing rules apply</color>", true, true, false);
    }
}

void GameManager::IncreaseRacesFinished() {
    // The preference is written along with the field, because the next settings refresh reads the
    // field back from it and would otherwise undo the count.
    Prefs::SetInt(prefkey::racesFinished, ++intRacesFinished);
    if (auto* stream = OnMyBoat<NetUp5>()) stream->m_racesFinished = intRacesFinished;
    AddHeadedLine("Races ", "+1 (top green)");
}

void GameManager::IncreaseLollypopHits() {
    // After a hit at 100 seconds, further hits count only later than 160. A refused hit does not
    // extend the wait, and its repeated notice is dropped by the feed.
    if (Time::Now() <= timeNextLollypop) {
        AddHeadedLine("LollyPop ", " max 1/minute");
        return;
    }
    timeNextLollypop = Time::Now() + 60;
    Prefs::SetInt(prefkey::lollypopHits, ++intLollypopHits);
    if (auto* stream = OnMyBoat<NetUp5>()) stream->m_lollypopHits = intLollypopHits;
    AddHeadedLine("LollyPop ", "+1 (middle green) max 1/minute");
}

void GameManager::TrainingVisits() {
    Prefs::SetInt(prefkey::trainingVisits, ++trainVisits);
    Partner<FirebaseUpdateUser>().ReadUpdateFlUserKey("trainVisitsFl", static_cast<float>(trainVisits), true);
    SendUsageEvent("playerTraining", {{"trainPanelVisit", 1}, {"tutSelected", tutStep}});
}

void GameManager::FirebaseAnalyticsLog(std::string_view logEvent) {
    // Until the flag is set, the event is neither counted nor sent, so the stored count matches
    // the events passed on here.
    if (!FirebaseUsers::firebaseGoodToGo) return;
    const auto count = static_cast<float>(++FirebaseUsers::myEvent_countInt);
    Partner<FirebaseUpdateUser>().UpdateUserFlData("event_countInt", count);
    SendHostedUsageEvent(logEvent);
}

}  // namespace Kestrane::sail

/*
 * Takes the player from the launcher's panels into a room and on to the sailing scene. The buttons
 * settle `roomName` and `strRegion`, statics inherited from `RoomChoice`, and then call `Connect`,
 * so both must be set by then. `Connect` joins at once over a live connection; otherwise it opens
 * one, and `OnConnectedToMaster` carries on with `JoinARoom`. `OnJoinedRoom` leads to
 * `StartSailingGame`, where only the master client loads the scene. Trouble on the way ends in
 * `ShowFailure` or `OnDisconnected`.
 */
#include "online/launcher/LauncherT.h"

#include <algorithm>

#include "engine/core/Settings.h"
#include "engine/ui/Widgets.h"
#include "game/PrefKeys.h"
#include "game/UsageEvents.h"
#include "online/front/FrontScenes.h"
#include "online/front/NewsScene.h"
#include "online/launcher/VersionRequest.h"
#include "online/player/FirebaseUsers.h"
#include "online/player/TypedText.h"
#include "services/rooms/RoomRights.h"

namespace Kestrane::sail {
namespace {

using services::DisconnectCause;
using services::Network;

constexpr engine::Setting phAppID{"appId", "7c3e9a10-55b2-4f8d-9e61-0a2b4c6d8e0f"};

constexpr const char* friendsLobby = "myLobby";
constexpr const char* chooseRegion = "Please choose a Server region";

void MarkAsWrong(const GameObject& widget, bool wrong) {
    widget.GetComponent<ui::Image>()->SetColor(wrong ? Color{1, 0, 0, 1} : engine::colors::white);
}

}  // namespace

// The statics outlive a launcher, so a choice from one visit is still there at the next. This puts
// back their initial values.
void RoomChoice::ResetStatics() {
    privateRoom = false;
    connectNow = false;
    roomName = publicRoom;
    strRegion = defaultRegion;
}

// The comparisons are strict and run from the highest bound down, so a version equal to a bound
// falls into the lower band: 8.1 gives "12", 8 gives "11", 7.5 gives "10" and 7 gives "9".
std::string LauncherT::RoomVersion(float appVersion) {
    if (appVersion > 8) return "12";
    if (appVersion > 7.5f) return "11";
    return appVersion > 7 ? "10" : "9";
}

void LauncherT::Start() {
    Log::Debug("version: {},  phGameVersion: {}", NewsScene::flMyVersion, RoomVersion(NewsScene::flMyVersion));
    SetActive(goLeaveButton, true);
    SetActive(goRegionSel, false);
    SetActive(welcomePanel, true);
    SetActive(connectionPanel, false);
    CountLaunch();

    TextToLabel("");
    strRegion = Prefs::GetString(prefkey::region, defaultRegion);
    SelectRegion(strRegion);
    SetActive(panFriends, false);
    ShowFriendsBut(true);
    UpdateSailNumber();

    // `ButGoSailingFriends` turns back on an empty room name or on entry 0 of the drop-down, so
    // both are filled in first. "test" differs from `publicRoom`, which makes it a friends room.
    if (connectNow) {
        NewsScene::devMode = true;
        SelectRegion("au");
        roomName = "test";
        inBoatName->SetTextWithoutNotify("Test");
        ButGoSailingFriends();
    }
    // Without the friends option there is nothing to choose, so the public room is sought straight
    // away.
    if (!NewsScene::privOption) ButGoSailingRandom();
}

void LauncherT::Update() {
    QuitOnEscape();
}

// The counter is read first and raised last, so "firstLoad" goes out only while it is still 0. A
// third launch reads 2, sends "playerProgress" alone and stores 3.
void LauncherT::CountLaunch() {
    const int gameLoadedTimes = Prefs::GetInt(prefkey::loadedTimes);
    if (gameLoadedTimes == 0) SendUsageEvent("firstLoad", {{"launcherStart", 1}, {"time_elapsed", 0}});
    SendUsageEvent("playerProgress", {{"launcherStart", 1}});
    if (!Prefs::HasKey(prefkey::prevLoaded)) Prefs::SetString(prefkey::prevLoaded, "true");
    Prefs::SetInt(prefkey::loadedTimes, gameLoadedTimes + 1);
}

// The position of a code in `regionCodes` is its drop-down entry: "eu" selects entry 3 and ""
// entry 0, which stands for no choice. A code that is not listed leaves the selection as it was.
void LauncherT::SelectRegion(std::string_view code) {
    const auto* found = std::find(regionCodes.begin(), regionCodes.end(), code);
    if (found != regionCodes.end()) selRegion->SetValue(static_cast<int>(found - regionCodes.begin()));
}

// Hiding closes the region choice and the friends panel along with the button. Showing brings back
// only the button, and only while the panel is closed, because the button is what opens the panel.
void LauncherT::ShowFriendsBut(bool showBut) {
    if (!showBut) {
        for (const ObjectHandle& item : {goRegionSel, goSailingFriends, panFriends}) SetActive(item, false);
    } else if (!IsActive(panFriends)) {
        SetActive(goSailingFriends, true);
    }
}

void LauncherT::UpdateSailNumber() {
    // The label gets the name escaped, so that markup typed in a name shows as plain text; the
    // input gets the name as it is.
    sailNumberDescription->SetText("Your boat: " + ui::EscapeRichText(FirebaseUsers::usr_Display));
    inBoatName->SetTextWithoutNotify(FirebaseUsers::usr_Display);
}

void LauncherT::ButGoSailingRandom() {
    AddTextToLabel("ButGoSailing pushed");
    // A friends room and region from an earlier choice may still be in the statics, so both are
    // set back before connecting.
    roomName = publicRoom;
    SelectRegion(defaultRegion);
    strRegion = defaultRegion;
    Connect();
}

// With no region chosen, this only reveals the drop-down and asks for one. Pressed again with a
// region selected, it swaps the button for the panel and fills in the room name stored last time.
void LauncherT::ButShowFriendsPan() {
    SetActive(goRegionSel, true);
    const bool noRegion = selRegion->Value() == 0;
    goMessage->SetText(noRegion ? chooseRegion : "");
    SetActive(goMessage, noRegion);
    MarkAsWrong(selRegion->Object(), noRegion);
    if (noRegion) return;

    SetActive(goSailingFriends, false);
    SetActive(panFriends, true);
    roomName = UpperCaseName(Prefs::GetString(prefkey::roomName));
    inRoomName->SetTextWithoutNotify(roomName);
}

void LauncherT::InRoomName() {
    // Upper case lets friends meet however they type the name. It also keeps typed names apart
    // from `publicRoom`: "pub" becomes "PUB", which `JoinARoom` still treats as a friends room.
    roomName = UpperCaseName(TidyName(inRoomName->Text(), maxRoomNameLength));
    inRoomName->SetTextWithoutNotify(roomName);
    roomError->SetText(roomName.empty() ? "Must have a name: Harbour / Club / Group" : "");
    MarkAsWrong(inRoomName->Object(), roomName.empty());
    SetActive(goFriendsJoinRoom, !roomName.empty());
    // Returning here keeps the last good name in the preferences when the input is emptied.
    if (roomName.empty()) return Log::Debug("Harbour name is Empty");
    Log::Debug("room name: {}", roomName);
    Prefs::SetString(prefkey::roomName, roomName);
}

void LauncherT::SelRegionChanged() {
    // The index is not checked, so the drop-down must have no more entries than `regionCodes`.
    strRegion = regionCodes[selRegion->Value()];
    goMessage->SetText("");
    MarkAsWrong(selRegion->Object(), false);
}

void LauncherT::ButGoSailingFriends() {
    if (roomName.empty()) return roomError->SetText("Need Harbour / Club / Group Name");
    if (selRegion->Value() == 0) return roomError->SetText(chooseRegion);
    // Only a friends trip stores its region; the default that `ButGoSailingRandom` forces is not
    // remembered.
    Prefs::SetString(prefkey::region, strRegion);
    Connect();
}

void LauncherT::Connect() {
    SetActive(welcomePanel, false);
    SetActive(helpPanel, false);
    SetActive(goChooseAgain, false);
    // An empty status fails as well, so a player whom `ClearPlayer` has just forgotten cannot
    // connect before signing in again.
    if (FirebaseUsers::usr_Status != FirebaseUsers::goodStatus) {
        return ShowFailure("Sorry we are unable to connect you at this time, please contact Orvela");
    }
    Network::SetNickName(FirebaseUsers::usr_Display);
    // With scenes in step, the other players follow when the master client loads the sailing
    // scene.
    Network::SetSyncScene(true);
    SetActive(connectionPanel, true);
    SetActive(goConnecting, true);
    TextToLabel("Please wait while we connect ...");
    if (Network::IsConnected()) {
        AddTextToLabel("Joining a room");
        JoinARoom();
    } else {
        AddTextToLabel("Connecting to: " + strRegion);
        Network::Connect(
            {.appId = phAppID.Value(), .appVersion = RoomVersion(NewsScene::flMyVersion), .region = strRegion});
    }
}

void LauncherT::OnConnectedToMaster() {
    AddTextToLabel("There are " + NumberText(Network::PlayersOnline()) + " Sailors online");
    AddTextToLabel("Going Sailing in Region " + Network::Region());
    JoinARoom();
}

void LauncherT::JoinARoom() {
    // Worked out afresh at each join, so the flag follows the latest `roomName`.
    privateRoom = roomName != publicRoom;
    if (privateRoom) {
        AddTextToLabel("Joining room: " + roomName);
        Network::JoinOrCreateRoom(roomName, {.visible = false, .maxPlayers = 0, .lobby = friendsLobby});
    } else {
        AddTextToLabel("Joining random room");
        Network::JoinRandomRoom();
    }
}

void LauncherT::OnJoinRandomFailed() {
    // The player may have turned to a friends room before this answer arrives; no public room is
    // wanted then.
    if (roomName != publicRoom) return;
    AddTextToLabel("Creating a new space to sail ");
    // The new room is visible, so that later random joins can find it.
    Network::CreateRoom("", {.visible = true, .maxPlayers = maxPlayersPerRoom, .lobby = ""});
}

void LauncherT::OnJoinRoomFailed(const std::string& reason) {
    ShowFailure("Sorry, the room could not be joined: " + reason);
}

void LauncherT::OnJoinedRoom() {
    const int players = Network::PlayerCount();
    if (players == 1) {
        AddTextToLabel("We are sailing by ourselves at moment");
    } else if (players > 1) {
        // The count includes this player, so 5 in the room reads as 4 others.
        AddTextToLabel("We are sailing with " + NumberText(players - 1) + " others");
    } else {
        AddTextToLabel("Joining the sailing regatta was unsuccessful, please try again");
    }
    AddTextToLabel("Please wait while we build your player and the wind");
    StartSailingGame();
}

void LauncherT::StartSailingGame() {
    SendUsageEvent("playerSession", {{"launcherPlay", 1},
                                     {"timeToJoinRoom", SecondsInScene()},
                                     {"regionName", Network::Region()},
                                     {"launchAsMaster", 0},
                                     {"launchAsPublic", roomName == publicRoom ? 1 : 0}});
    // The others do nothing here and wait for the master client's load.
    if (Network::IsMasterClient()) LoadSailingScene();
}

// A master client that leaves before it has loaded the scene would otherwise leave the others waiting for ever.
void LauncherT::OnMasterClientSwitched(const services::Player& /*master*/) {
    // The loading check stops a second load when the role changes hands after one has begun.
    if (Network::IsMasterClient() && !Scenes::IsLoading()) LoadSailingScene();
}

static_assert(SceneIndex::sailing == services::rights::roomScene, "rooms load the sailing scene");

void LauncherT::LoadSailingScene() {
    SetActive(goLeaveButton, false);
    Network::LoadLevel(SceneIndex::sailing);
}

void LauncherT::OnDisconnected(DisconnectCause cause) {
    // The server ends a connection that waits in no room. One that still wants a room makes a new one; otherwise the
    // next request does.
    if (cause == DisconnectCause::Idle) {
        // `goConnecting` marks a player who is still waiting; `ShowFailure` hides it, so a failed
        // attempt is not restarted here.
        if (IsActive(goConnecting)) Connect();
        return;
    }
    if (cause == DisconnectCause::Unreachable || cause == DisconnectCause::Refused) {
        ShowFailure(cause == DisconnectCause::Refused ? "Sorry, the server refused the connection"
                                                      : "Sorry, the server could not be reached");
        SetActive(goChooseAgain, true);
        return;
    }
    // The remaining causes, among them the disconnect that `CloseBut` asks for, lead back to the
    // welcome scene.
    SetActive(welcomePanel, true);
    SetActive(connectionPanel, false);
    LeaveGame();
}

void LauncherT::CloseBut() {
    // Read before disconnecting, because the answer decides who leaves: with a live connection
    // `OnDisconnected` calls `LeaveGame`, without one it is done here.
    const bool connected = Network::IsConnected();
    // This also gives up a connection that is still being made.
    Network::Disconnect();
    if (!connected) LeaveGame();
}

void LauncherT::ButChooseAgain() {
    SetActive(connectionPanel, false);
    // The friends panel may name another room than the one last asked for, so it is opened afresh.
    ShowFriendsBut(false);
    // Ends in `ShowFriendsBut(true)`, which shows the button only because the call above has
    // closed the panel.
    GetComponent<VersionRequest>()->ShowGoPlayButtons(true);
}

void LauncherT::LeaveGame() {
    Scenes::Load(SceneIndex::welcome);
}

void LauncherT::ButUpgrade() {
    OpenStorePage();
}

void LauncherT::ShowFailure(const std::string& line) {
    TextToLabel(line);
    // `Connect` can fail on the player's status before it has opened this panel, so it is opened
    // here too.
    SetActive(connectionPanel, true);
    SetActive(goConnecting, false);
    SetActive(goLeaveButton, true);
}

void LauncherT::AddTextToLabel(const std::string& Label) {
    // Only the new line is escaped, since the text already in the label was escaped when it was
    // added.
    connectionText->SetText(connectionText->Text() + "\n" + ui::EscapeRichText(Label));
}

void LauncherT::TextToLabel(const std::string& Label) {
    connectionText->SetText(ui::EscapeRichText(Label));
}

}  // namespace Kestrane::sail

#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/Prelude.h"
#include "services/rooms/RoomCallbacks.h"

namespace Kestrane::sail {

/// The room that the player asked for. It lasts for the app run; the game reaches it through `LauncherT`.
struct RoomChoice {
    static constexpr const char* publicRoom = "pub";
    static constexpr const char* defaultRegion = "us";

    static inline bool privateRoom = false;  // in a friends room
    /// Set when the sailing scene starts without a connection: every later launcher switches developer mode on.
    static inline bool connectNow = false;
    static inline std::string roomName = publicRoom;  // any other is a friends room
    static inline std::string strRegion = defaultRegion;

    static void ResetStatics();
};

/// Connects to the room service and puts the player in a room, whose master client then loads the sailing scene: a
/// random public room at once or, after the news scene's friends option, an invisible room of a typed name.
class LauncherT : public services::RoomCallbacks, public RoomChoice {
public:
    /// In the order of the drop-down's entries.
    static constexpr std::array<std::string_view, 5> regionCodes{"", "us", "au", "eu", "asia"};
    static constexpr int maxPlayersPerRoom = 20;
    static constexpr int maxRoomNameLength = 24;  // characters

    ObjectHandle welcomePanel, connectionPanel, helpPanel;
    Handle<ui::Label> connectionText;
    ObjectHandle goConnecting;   // shows that the connection panel is still waiting
    ObjectHandle goChooseAgain;  // offered when no connection came about
    ObjectHandle goLeaveButton;
    ObjectHandle goSailingFriends;
    Handle<ui::Label> goMessage;
    ObjectHandle goRegionSel;
    Handle<ui::Dropdown> selRegion;
    ObjectHandle panFriends;
    Handle<ui::TextInput> inRoomName;
    Handle<ui::Label> roomError;
    ObjectHandle goFriendsJoinRoom;
    Handle<ui::TextInput> inBoatName;
    Handle<ui::Label> sailNumberDescription;

    /// Only players whose app versions give the same text meet in a room.
    static std::string RoomVersion(float appVersion);

    void Start() override;
    void Update() override;

    void ButGoSailingRandom();
    void ButGoSailingFriends();
    void ButShowFriendsPan();
    void InRoomName();
    void SelRegionChanged();
    /// Back to the welcome scene.
    void CloseBut();
    /// From a failed connection back to the choice of room.
    void ButChooseAgain();
    void ButUpgrade();

    void ShowFriendsBut(bool showBut);
    void UpdateSailNumber();
    void Connect();
    void JoinARoom();
    void StartSailingGame();
    void LeaveGame();
    void AddTextToLabel(const std::string& Label);
    void TextToLabel(const std::string& Label);

    void OnDisconnected(services::DisconnectCause cause) override;
    void OnJoinedRoom() override;
    void OnJoinRandomFailed() override;
    void OnJoinRoomFailed(const std::string& reason) override;
    void OnConnectedToMaster() override;
    void OnMasterClientSwitched(const services::Player& master) override;

private:
    void CountLaunch();
    void LoadSailingScene();
    void SelectRegion(std::string_view code);
    /// Ends the wait with a line that says why; the leave button is the way back.
    void ShowFailure(const std::string& line);
};

}  // namespace Kestrane::sail

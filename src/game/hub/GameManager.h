#pragma once

#include <string>
#include <string_view>

#include "game/Prelude.h"
#include "game/hub/HubParts.h"
#include "game/hub/HubTrials.h"
#include "services/rooms/RoomCallbacks.h"

namespace Kestrane::sail {

class BoatManager;
class DisplayController;
class MyBoatCalcs;
enum class BoatControl;

/// The hub of the sailing scene, on "ScriptsGame" beside the other scene-wide components. It owns the player's boat,
/// runs one activity at a time, and is the receiver of most buttons. Every operation is safe at any moment: what
/// concerns the boat is skipped while there is none.
class GameManager : public services::RoomCallbacks,
                    public HubSession,
                    public HubSettings,
                    public HubActivity,
                    public HubBoatChoice,
                    public HubAids,
                    public HubMessages,
                    public HubInstruments,
                    public HubTrials {
public:
    // Codes of the settings bus. Only the boat model tells them apart.
    static constexpr int aidChanged = 0;
    static constexpr int windAdjustChanged = 1;
    static constexpr int rereadAll = 9;

    // Inset views.
    static constexpr int viewNone = 0;
    static constexpr int viewUpwind = 1;
    static constexpr int viewHigh = 2;

    /// The hub of the running sailing scene, from its start.
    static inline Handle<GameManager> Instance;
    static void ResetStatics() { Instance = {}; }

    /// Another component of "ScriptsGame"; the scene always has them all.
    template <class T>
    T& Partner() const {
        return *GetComponent<T>();
    }
    /// A component of the own boat; null until that has been built once.
    template <class T>
    T* OnMyBoat() const {
        return myBoatInitialised && myBoatInstance ? myBoatInstance->GetComponent<T>() : nullptr;
    }
    MyBoatCalcs* MyBoat() const;

    // Life, ticks and the settings bus (HubLife.cpp)
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    /// To be called by whoever has written a preference that the boat, the sticks or the race read.
    void PrefsUpdated(int upAction, bool doMyBoatDifficulty);
    void ReadPlayerPrefs();
    /// The boat manager calls these two after every build of the own boat.
    void MyBoatNickName(const std::string& myNickname);
    void MyBoatInitialised();
    void SetFlickVars(float inFlickSecsMin, float inFlickSecsMax, float inFlickDirMax, float inFlickSpeedMax);

    // The room and the counters (HubRoom.cpp)
    void OnLeftRoom() override;
    void OnPlayerEnteredRoom(const services::Player& player) override;
    void OnPlayerLeftRoom(const services::Player& player) override;
    void OnApplicationQuit() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    /// Closes the lesson list when it is open; otherwise leaves the room.
    void LeaveMyRoom();
    /// A master client hands its role on, or disconnects when it cannot.
    void SwitchOrDisconnect();
    void UpdateRoomPlayerNumbers();
    void UpdateOptionButtons();
    void RaceStageUpdate(int inRaceStage);
    void IncreaseRacesFinished();
    void IncreaseLollypopHits();
    void TrainingVisits();
    /// Counts a button press in the player record and sends its name as a hosted usage event.
    void FirebaseAnalyticsLog(std::string_view logEvent);

    // Activities (HubActivities.cpp). The set-ups write preferences: their callers then use the settings bus.
    void SetMode(Activity newMode);
    /// The reset, the boat type's overrides, then the row of the activity in force.
    void SetVars(bool relocateBoat);
    void ResetVars();
    void SetUpRaceCourse();
    void GoSailingSetup();
    void SetMainsailVisibility();
    void SetSailorMoveMax(int moveMaxX, int moveMaxY);
    void SetMinBoatSpeed(int grade);
    void SetWindSpeedLimits(int grade);
    void SetMyMainsailHalyard(float halyard);
    void SetMyMainsailVang(float vang);
    void SetBoatOverrides();

    // The go menu and the activity buttons (HubMenus.cpp)
    void ShowGoMenuList(bool show);
    void HideGoMenuTopRows();
    /// Closes the go menu and shows the one top row given.
    void ShowOnlyTopRow(const ObjectHandle& row);
    /// Closes the options panel, the boat panel and the can-you-sail question.
    void CloseChoicePanels();
    void ButGoMenu();
    /// Leaves the go menu without a choice: the top row of the activity in force comes back.
    void ButGoMenuBack();
    void ButGoSailing();
    void ButGoRacing();
    void GoTimeTrial();
    void ButGoSteps();
    void ShowButGoSteps();
    void ButGoFirstStep();
    void UpdateStepDisplay();
    void ButAskQuestionSail();
    void ButFirstLoadSkip() { ButAskQuestionSail(); }
    void ButGoPromo();
    void ShowRacePath(bool showPath);
    /// Free sailing without touching the menus.
    void StepControlStuff();
    void ShowRaceBonus();

    // The boat panel and the throttle (HubBoats.cpp)
    void ButBoatSel();
    void ButBoatClose();
    void SetBoatTypeBackup();
    void BoatSelectClose();
    void TogBoatPerson() { ChooseBoat(togBoatperson); }
    void TogBoatOrigReef() { ChooseBoat(togBoatOrigReef); }
    void TogBoatOrigFull() { ChooseBoat(togBoatOrigFull); }
    void TogBoatRIB() { ChooseBoat(togBoatRIB); }
    void TogBoatYachtJib() { ChooseBoat(togBoatYachtJib); }
    void TogBoatLargeYacht() { ChooseBoat(togBoatLargeYacht); }
    void TogBoatCatamaran() { ChooseBoat(togBoatCatamaran); }
    void TogBoatShip() { ChooseBoat(togBoatShip); }
    void TogBoatRC() { ChooseBoat(togBoatRC); }
    void TogBoatPowerCruiser() { ChooseBoat(togBoatPowerCruiser); }
    void TogBoatHelicopter() { ChooseBoat(togBoatHelicopter); }
    void TogBoatYachtJibTiller() { ChooseBoat(togBoatYachtJibTiller); }
    void TogBoatYachtForces() { ChooseBoat(togBoatYachtForces); }
    /// Chooses the dinghy, in which lessons and drills are sailed, unless it is the choice already.
    void ChooseTrainingDinghy();
    /// These four tick a type's toggle, whose handler then chooses it.
    void SetBoatTypeDinghy();
    void SetBoatTypeYacht();
    void SetBoatTypeSuperYacht();
    void SetBoatTypeRIB();
    void ButPropellor();
    void SetPropellor(bool usePropellor);
    void SetSliderThrottlesAdj();
    void SliderThrottlesAdj();
    void PropDisplay();
    /// 1 forward, 0 neutral, -1 reverse.
    void SetPropGear(int propGear);

    // Aids, options and coach tools (HubAids.cpp). An automatic aid and the stick that it replaces exclude each other.
    void SetAutoMainsail(bool setAutoMain);
    void SetAutoMainsailAvail(bool setAuto);
    void ToggleAutoMain();
    void ButAutoMain();
    void SetMainsheetValue(float mainsheetValue);
    void SetAutoWeight(bool setAutoWeight);
    void ToggleAutoWeight();
    void ButAutoWeight();
    void HideAutoWeight();
    void SetAutoJib(bool setAutoJib);
    void ToggleAutoJib();
    void ButAutoJib();
    void ShowJib(bool showJib);
    void SetNoRudder(bool setNoRudder);
    void ButNoRudder();
    void ToggleNoRudderOpt();
    void ShowNoRudderBut(bool showNoRudder);
    void ButNoRudderOpt();
    void ButAnchor();
    void ButVangPreset();
    void WindOverride();
    void setWindAdjToggle();
    void ButUseWindAdj();
    void SliderWindAdj();
    void ButShowWindShadow();
    void ShowWindShadows();
    void SetEyes(bool seteyes);
    void ButResetEyes();
    void ViewportUpdated(int newCamera, bool updatePrefs);
    void ToggleAllowCameraSlew();
    void ButSlewCamera();
    /// Opens or closes the options panel.
    void ButCheat();
    /// Applies the options panel's toggles.
    void ShowCheats();
    void ButCoachHat();
    void ButCoachRack();
    void ButCoachRack45();
    void ButFreeze();

    // The feed, the chat display and the coach (HubMessages.cpp)
    /// Appends a line to the feed, unless it repeats the last one. Without `colorEmbeded` it is shown in black.
    void UpdateLeftText(const std::string& inText, bool clearAll, bool colorEmbeded, bool delayHints);
    /// The usual case: one more line, in black.
    void Announce(const std::string& line) { UpdateLeftText(line, false, false, false); }
    /// A line under the own nickname, as the feed and the chat show it. Neither name nor text can act as markup.
    std::string LineFromMe(std::string_view text) const;
    void SendLeftTextToAll(std::string_view textToSend);
    void LeftTextToAll(const std::string& strReceived, const services::MessageInfo& info);
    void UpdateChatDisplay(const std::string& inText);
    /// Shows the telltale pictogram of that code.
    void OnBoardCoach(int coachTelltalesCode);
    void ClearCoachTelltales();
    /// An empty text hides its box.
    void OnBoardCoachText(const std::string& textIn);
    void OnBoardStepText(const std::string& textIn);
    void ClearOnBoardCoach();
    void DisplayNextHint();
    void ShowPromo(float timeSecs);

    // The dials (HubInstruments.cpp)
    void CalcInstruments();

    // Time trials: choosing, sailing and finishing (HubTrials.cpp)
    void ButTTOpenSelection();
    /// Closing the selection loads the default trial.
    void ButTTSelClose();
    void ButTTChallenge();
    void ButTTSearchID();
    void ButTTNext();
    void ButTTPrevious();
    /// The last step of loading a trial: the boat's aids and limits.
    void PrepareForTimeTrial();
    /// Starts or resumes the run; while the results show, loads the trial again.
    void ButTTPlay();
    void ButTTPause();
    void ButTTRewind();
    void ButTTForward();
    void ButTTRepeat();
    /// Stops the clock, records the result and shows it. Ignored while the clock stands.
    void CrossedFinishLine();
    void ButFinishLineAllResults();
    void ButTTCloseResults();

    // Time trials: the developer's tools (HubTrialEditing.cpp)
    void ButTTChoices();
    void ShowTTConstructPanels(bool show);
    void ButTTShowConstructNew();
    void ButTTShowConstructEdit();
    void ButTTShowConstructSaveObjects();
    void ButTTShowConstructSaveAPath();
    void ButTTCreateNewObject();
    void ButTTCreateCopyObj();
    void ButTTUploadObjects();
    void ButTTUpdateCreate();
    void ButTTUpdateCreateClose();
    void ButTTClearAllFields();
    void ButTTFindAndLoad();
    void ButTTUpdateExisting();
    void ButTTCheckEmpty();
    void ButTTCreateNewTT();
    /// Leaves the room for the field editor.
    void ButGoToFireUp();
    void AllowCameraSlew(bool allowSlew);

private:
    void CountSceneStart();
    void CreateMyBoat();
    void ReadPlayTime();
    void ReadWindAdjust();
    void RecordVisit();
    void Every01();
    void Every05();
    void CountPlayTime();
    void AnnouncePlayer(const services::Player& player, const char* news);
    void ResetMenusForMode();
    void ClosePanelsFor(const ObjectHandle& topRow);
    void CloseTrialPanels();
    void CloseWelcomePanels();
    void PrepareChoicePanel();
    void ShowBoatControls();
    void StartFreeSailing(int insetView);
    void StartLearning();
    void ChooseBoat(const Handle<ui::Toggle>& toggle);
    void ShowIconGroup(const ObjectHandle& group, BoatControl control, bool inUse) const;
    void ShowJibSheets(bool show);
    void AddHeadedLine(std::string_view heading, std::string_view text);
    void RelocateOthers(int toWind, float toWindAngle);

    float tTrig01 = 0;            // Seconds to the fast tick.
    float tTrig05 = 0;            // Seconds to the slow tick, lowered by the fast one.
    double nextTimeRecord10 = 0;  // Real time at which the play counters fall due.
    double nextTimeRecord60 = 0;
    double timeNextLollypop = 0;
};

}  // namespace Kestrane::sail

#pragma once

#include <array>

#include "game/Prelude.h"

namespace Kestrane::sail {

class GameManager;

/// The boat controls that have icons and a stick group on screen.
enum class BoatControl {
    Centreboard,
    Rudder,
    Sailor,
    SailorAuto,
    MainHalyard,
    VangOut,
    Mainsheet,
    MainsheetAuto,
    JibPort,
    JibStarboard,
    JibAuto,
};
constexpr std::size_t boatControlCount = 11;

struct ControlDisplay {
    ObjectHandle goIco, goGreen;  ///< The large icon and its green twin: full interface only.
    ObjectHandle goIcoSmall;      ///< Stays at the reduced and minimal levels.
    ObjectHandle group;           ///< Holds all of the control; follows `showJoy`.
    bool showJoy = true;
};

/// Decides which panels, control icons, hint hands and trial panels are visible, by an interface level.
class DisplayController : public Component {
public:
    static constexpr int levelFull = 3;
    static constexpr int levelReduced = 2;
    static constexpr int levelMinimal = 1;
    static constexpr int levelNone = 0;
    static constexpr int levelSteeringLesson = -2;

    static constexpr int instrumentsNone = 0;
    static constexpr int instrumentsRudderOnly = 1;
    static constexpr int instrumentsAll = 2;

    int intDisplay = levelFull;
    bool displayAll = true;

    ObjectHandle goMenuGroup, goLeftPanel, goCoachesPanel, goTopRightPan, goTopLeftPan, goHomeButton;
    ObjectHandle goChatStart, goChatInputText, goChatTextDisplay;
    ObjectHandle goCourseInfoPanel, goWindSpeedPanel, goPanelRoomInfo, goFPS;
    ObjectHandle goButHideShow;  ///< The eye button.
    ObjectHandle goInstrumentPanel, goRudderMin, goRudderMax;
    ObjectHandle goJoyHelpIcos;

    std::array<ControlDisplay, boatControlCount> controls;
    ObjectHandle gV_Crane, gV_JoyCameraRight, gV_JoyCameraLeft;  ///< Developer stick groups.

    ObjectHandle goPointerEyeHide, goPointerTTPlay, goPointerTTRepeatNext, goPointerRudder, goPointerSailor,
        goPointerMainsheet;
    bool showPointerEyeHide = false, showPointerTTPlay = false, showPointerTTRepeatNext = false,
         showPointerRudder = false, showPointerSailor = false, showPointerMainsheet = false;

    ObjectHandle panTTSelect, panTTPlayPause, panTTOtherControls, panTTClock;
    ObjectHandle goPanTTConstruction, goTTButEditChoices, goTTPanEditControls, goTTPanCreateUpdate;
    ObjectHandle goTTResultsPanel, goTTDesciptionPanel;
    bool showTTOtherControls = true;
    bool showTTPlayControls = true;

    ControlDisplay& Control(BoatControl control) { return controls[static_cast<std::size_t>(control)]; }

    void Awake() override;

    /// Sets and applies the interface level.
    void SetDisplay(int setInt);
    /// The eye button. Players switch between the full and the reduced level; video production reaches all four.
    void ButHideCycle();
    void ButHideShow() { ButHideCycle(); }
    void ChangeStates() { ShowItems(displayAll); }

    /// The main panels.
    void ShowItems(bool show);
    /// The panels around the activity menus.
    void ShowAllHiddenPanels(bool showAll);
    void ShowInstrumentPanel(int intShow);
    void ShowInstruments(bool show) { ShowInstrumentPanel(show ? instrumentsAll : instrumentsNone); }
    void ShowBoatControlIcos(bool show);
    void ShowBoatControlIcoSmalls(bool show);
    void ShowDevIcons(bool show);
    void ShowShowButton(bool showeye);
    void ShowChatTextDisplay(bool show);
    /// With `overrideBools` every hint hand takes `overrideValue`; otherwise each follows its flag.
    void ShowHelperPointers(bool overrideBools, bool overrideValue);
    /// The hand at a trial's restart button, and its flag.
    void PointAtRepeatNext(bool show);

    /// Applies each control's `showJoy` to its group.
    void ShowJoyBoatControlOverrides();
    void ShowJoyBoatControlsAll(bool showJoyAllControls);

    void ShowTTControls(bool showTTOtherControlsLoc, bool showTTPlayPause);
    /// Shows the trial controls that the loaded trial asks for.
    void ShowTTControlsDataBase();
    void ShowTTResults(bool show);
    void ShowTTDescription(bool show);
    void ShowTTPanCreateUpdate(bool show);
    void ButHideTTDescription();

private:
    GameManager& Hub() const;
};

}  // namespace Kestrane::sail

#pragma once

#include <array>
#include <string>

#include "game/Activity.h"
#include "game/Prelude.h"
#include "sailing/boat/BoatType.h"

// The fields of GameManager, grouped by concern. Handles are wired by the sailing scene.

namespace Kestrane::sail {

class TextBoxBump;

/// The own boat, the room and the play counters.
struct HubSession {
    std::string boatTemplate;  ///< Name of the networked boat template.
    ObjectHandle myBoatInstance;
    bool myBoatInitialised = false;  ///< The own boat has been built at least once.
    std::string myBoatNickName = "offline";
    bool loadedSceneBefore = false;  ///< The first boat initialisation of this scene is over.

    bool goToFireUp = false;      ///< Leaving the room opens the field editor.
    bool inFriendsRooom = false;  ///< Opens free-text chat and lets the coach relocate boats in free sailing.
    bool doServerSearch = false;

    static constexpr float feedbackInterval = 600;  ///< Seconds of play from one review request to the next.
    float totTimePlayed = 0;                        ///< Seconds in sailing scenes on this device.
    float feedbackRequestTime = feedbackInterval;   ///< Total play time at which the next review request falls due.
    int feedbackRequests = 0;
    bool hasLeftFeedback = false;
    int hasSailorQuest = 0;
    int trainVisits = 0;
    int intRacesFinished = 0;
    int intLollypopHits = 0;
    int ttBestScore = 0;  ///< Receives the player record's integer reads.

    ObjectHandle goPanelRoomInfo;
    Handle<ui::Label> goRoomInfo;
    ObjectHandle goIconOrvela;  ///< Developer-mode badge.
    ObjectHandle goTTSearch;
    Handle<ui::TextInput> inSearchTTId;
    Handle<ui::Label> testTextRight;  ///< Developer readout.
};

/// Copies of the stored preferences, refreshed by the settings bus.
struct HubSettings {
    int boatDifficultyChosen = 1;
    int boatDifficulty = 1;
    float sensitivityMaster = 1;
    int soundRaceOn = 1;
    int soundPlayerOn = 1;
    int soundBoatOn = 1;
    int showBoatTrail = 1;
    int showJoyHelp = 1;
    int showPanTopMiddle = 0;
    int tutStep = 801;
    int showWindAdj = 0;
    int useWindAdj = 0;
    float setWindAdj = 5;  ///< Knots.
};

/// The activity in force, its menus and the scenery it switches.
struct HubActivity {
    Activity mode = Activity::None;
    std::string gameIdent;  ///< Activity label that other players' name tags show in developer mode.
    bool TTInEditMode = false;

    ObjectHandle goMenuBackground, goMenuTT, goMenuTrain, goMenuExplore, goMenuRace;
    ObjectHandle goTopRowTT, goTopRowTrain, goTopRowExplore, goTopRowRace;
    ObjectHandle butGoRacing, butGoTraining, butGoSteps, butGoBoatSel, butGoCheat;
    ObjectHandle goPanCheat, goPanBoatSel, panTTSelect, goTTPlay;
    ObjectHandle raceClock;
    ObjectHandle trainLevelGroup, stepLevelGroup;
    Handle<ui::Label> stepLevel;

    ObjectHandle goNewPromo;
    float displayPromoTimer = 0;  ///< Seconds.
    ObjectHandle goBonusPanel;
    Handle<ui::Label> bonusText;
    float bonusT = 2;  ///< Seconds.

    ObjectHandle goTrainingArea, goRaceArea;
    ObjectHandle goPathBeginnerReach, goPathBeginnerUpwind, trackToPinkMark, trackToBeach, pontoonTrack, pontoon;
    ObjectHandle pathHotdog, pathTarget, pathCameraPosition, pathFollower;
};

/// The boat panel and the motor throttle.
struct HubBoatChoice {
    BoatType boatType = BoatType::NotChosen;  ///< Until the player chooses, the own boat is the dinghy.
    Handle<ui::Toggle> togBoatperson, togBoatOrigReef, togBoatOrigFull, togBoatRIB, togBoatYachtJib,
        togBoatYachtJibTiller, togBoatYachtForces, togBoatLargeYacht, togBoatCatamaran, togBoatShip, togBoatRC,
        togBoatPowerCruiser, togBoatHelicopter;
    ObjectHandle sp_tiller, sp_wheel;  ///< The rudder stick's two pictures; one shows at a time.

    bool propellorOn = false;
    float propellorSpeed = 0;  ///< 20 and above is forward gear, -20 and below reverse.
    ObjectHandle throttles;
    Handle<ui::Slider> throttleSlider;  ///< -1..1, inside `throttles`.
    Curve throttleAdjustmentCurve, throttleCurveShip;
    ObjectHandle goPropDial, goPropNeedle, goPropF, goPropN, goPropR;
};

/// The control aids, the options panel and the coach tools.
struct HubAids {
    ObjectHandle butAutoMain, goGrAutoMain, goGrMain;
    ObjectHandle butAutoWeight, goGrAutoWeight, goGrWeight;
    ObjectHandle butAutoJib, goGrAutoJib, goGrJibPort, goGrJibStar;
    ObjectHandle butResetEyes;
    ObjectHandle rudderTextAH, vangTextAV;  ///< Hold-course and vang markers.

    Handle<ui::Toggle> noRudderAvail;
    ObjectHandle noRudderBut;
    bool noRudderNow = false;

    ObjectHandle goPanWindAdj;
    Handle<ui::Slider> windAdjSlider;
    Handle<ui::Label> goWindTrueAdjDis;
    Handle<ui::Toggle> useWindAdjTog;

    Handle<ui::Toggle> togWindOverride, togShowNoGoZone, togShowInstruments, togBoatWindShadow, togWindDirections,
        togTideShadow, togSuggestedTracks, togAllowPump, togShowDetailedUI;

    ObjectHandle butCoachHat, panCoachGroup, butFreeze, freezeIndicator;
    ObjectHandle butSkyHook;  ///< The anchor button.

    ObjectHandle butCameraSlew;
    Handle<ui::Toggle> autoCameraSlewTog;
    bool autoCameraSlew = true;  ///< The camera eases back behind the boat.
};

/// The message feed, the chat display and the on-board coach's boxes.
struct HubMessages {
    Handle<ui::Label> leftText;
    std::string strleft;      ///< The feed's whole text.
    std::string strLastText;  ///< The last line appended; a clear does not change it.
    Handle<ui::Image> backgroundHints;

    Handle<ui::Label> chatTextDisplay;
    std::string strChat;
    ObjectHandle backgroundChat;
    Handle<TextBoxBump> textBoxBump;

    static constexpr float hintNextTimeMax = 30;
    std::size_t hintNum = 0;
    float hintNextTime = 0;  ///< Seconds.

    ObjectHandle goOnBoardCoachText, goOnBoardStepText;
    /// By the coach's code: flapping high, flapping out, perfect, ignore, starboard high, port high, starboard low,
    /// port low.
    std::array<ObjectHandle, 8> coachTelltales;
    int coachTelltalesPrev = 0;
};

/// The five dials.
struct HubInstruments {
    ObjectHandle trueWindRose, trueWindPointer;
    Handle<ui::Label> trueWindAngle, trueWindStrength;

    Handle<ui::Image> appWindBackground;
    ObjectHandle appWindPointer;
    Handle<ui::Label> appWindAngle, appWindStrength;

    ObjectHandle STWPointer;
    Handle<ui::Label> STWAngle, STWSpeed;

    ObjectHandle SOGRose, SOGPointer;
    Handle<ui::Label> SOGAngle, SOGSpeed;

    ObjectHandle rudRose, rudPointer, rudWedgePort, rudWedgeStar;
    Handle<ui::Label> rudAngle, boatHeading;
};

}  // namespace Kestrane::sail

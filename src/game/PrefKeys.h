#pragma once

/// Every key of the stored preferences. Values are integers unless noted; flags are 0 and 1.
/// Players' devices hold these spellings, so they never change.
namespace Kestrane::sail::prefkey {

// Settings panel
constexpr const char* mode = "ModePref";
constexpr const char* boatDifficultyChosen = "BoatDifChosenPref";
constexpr const char* boatDifficulty = "BoatDifPref";
constexpr const char* raceDifficulty = "RaceDifPref";
constexpr const char* trainDifficulty = "TrainDifPref";
constexpr const char* sensitivity = "SensePref";           // float
constexpr const char* sensitivityCamera = "SensePrefCam";  // float
constexpr const char* soundRace = "SoundRacePref";
constexpr const char* soundPlayer = "SoundPlayerPref";
constexpr const char* soundBoat = "SoundBoatPref";
constexpr const char* showBoatTrail = "showBoatTrailPref";
constexpr const char* showJoyHelp = "showJoyHelpPref";
constexpr const char* camViewport = "camViewport";
constexpr const char* showTopMiddle = "showTopMiddlePref";

// Which sticks are on screen
constexpr const char* useJoyCamera = "useJoyCamera";
constexpr const char* showJoyCB = "showJoyCB";
constexpr const char* showJoyRudder = "showJoyRudder";
constexpr const char* showJoyJibPort = "showJoyJibPort";
constexpr const char* showJoyJibStar = "showJoyJibStar";
constexpr const char* showJoySailor = "showJoySailor";
constexpr const char* showJoySailorBal = "showJoySailorBal";
constexpr const char* showJoyMainHal = "showJoyMainHal";
constexpr const char* showJoyVang = "showJoyVang";
constexpr const char* showJoyMainsheet = "showJoyMainsheet";
constexpr const char* showEyes = "showEyes";
constexpr const char* showTTCrane = "showTTCrane";
constexpr const char* showCameraLeft = "showCameraLeft";
constexpr const char* showCameraRight = "showCameraRight";

// Control aids and the boat model
constexpr const char* autoMainsailOn = "autoMainsailOnPref";
constexpr const char* useAutoWeight = "useAutoWeight";
constexpr const char* useAutoJib = "useAutoJib";
constexpr const char* useWindOverride = "useWindOverridePref";
constexpr const char* showWindAdj = "showWindAdjPref";
constexpr const char* useWindAdj = "useWindAdjPref";
constexpr const char* setWindAdj = "setWindAdjPref";  // float, knots
constexpr const char* useTideAdj = "useTideAdjPref";
constexpr const char* setTideAdj = "setTideAdjPrefKey";  // float, knots
constexpr const char* relocateAfter = "relocateAfterPref";

// Play counters and review requests
constexpr const char* totTimePlayed = "totTimePlayedKey";  // float, seconds
constexpr const char* hasLeftFeedback = "hasLeftFeedbackkey";
constexpr const char* feedbackRequests = "feedbackRequestskey";
constexpr const char* feedbackRequestTime = "feedbackRequestTimeKey";  // float, seconds of total play
constexpr const char* trainingVisits = "intTrainingVisitsPref";
constexpr const char* racesFinished = "RaceFinPref";
constexpr const char* lollypopHits = "LollypopHitPref";

// Training and help
constexpr const char* tutStep = "tutStep";
constexpr const char* stepLearnPrefix = "StepLearn";  // + step number
constexpr const char* intStepLearner = "intStepLearnerPref";
constexpr const char* stepControlsFin0 = "StepControlsFin0";
constexpr const char* stepControlButs = "StepControlButs";
constexpr const char* hasSailorQuest = "hasSailorQuestkey";
constexpr const char* helpStep = "helpStep";
constexpr const char* helpTillXTimes = "HelpTillXTimes";

// Welcome and news scenes
constexpr const char* firstRunYear = "lOn_year";
constexpr const char* firstRunDayOfYear = "lOn_dayOfYr";
constexpr const char* playedYear = "played_year";
constexpr const char* playedDayOfYear = "played_dayOfYr";
constexpr const char* privacyAccepted = "privacyAccepted";
constexpr const char* instalVersion = "instalVersionPref";  // text
constexpr const char* cutDown = "cutDownPref";
constexpr const char* searchServer = "searchserv";

// The players of this device
constexpr const char* usrsThisDevice = "usrsThisDevice";
constexpr const char* playerUniquePrefix = "PlayerUnique";           // text; + slot number
constexpr const char* usrDisplayPrefix = "usr_Display";              // text; + slot number
constexpr const char* usrDisplaySavingPrefix = "usr_DisplaySaving";  // text; + slot number
constexpr const char* playerName = "PlayerName";                     // text

// Launcher
constexpr const char* loadedTimes = "loadedTimes";
constexpr const char* prevLoaded = "prevLoaded";  // text
constexpr const char* region = "region";          // text
constexpr const char* roomName = "roomName";      // text

}  // namespace Kestrane::sail::prefkey

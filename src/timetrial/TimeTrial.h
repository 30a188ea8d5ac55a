#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/Prelude.h"
#include "services/documents/DocumentTypes.h"
#include "timetrial/OtherBoat.h"
#include "timetrial/formats/TrialObject.h"

namespace Kestrane::sail {

class DisplayController;
class GameManager;

constexpr int otherBoatCount = 3;
/// The name of a gate's trigger in its template.
constexpr const char* unnumberedGate = "Gate";

/// What the trial document says. Some values that a document lacks stay as the trial before left it; the start
/// heading and the reference paths take their defaults.
struct TrialSettings {
    std::string tTID;
    int intTTID = 0;  ///< Always 0: ids are not read as numbers.
    std::string TTDesc;
    std::string TTInstructions;
    Handle<ui::Label> txtDescription;  ///< Shows the instructions.
    services::Table TrialDocumentDictionary;
    Vec3 flTTOffset{0};             ///< Where "SpawnTimeTrial" is to stand.
    float boatStartingAngle = -45;  ///< Start heading, from the wind direction.
    bool colideOnTTOther = false;
    int pathsInUse = 0;
    std::array<std::string, otherBoatCount> strPathID;
};

/// The course, and the developer's means of editing it.
struct TrialCourse {
    ObjectHandle TTObjects;  ///< Stands on the spawn point and holds the objects and the other boats.
    Vec3 spawnTTOffset{0};   ///< The spawn point in the world, from which stored paths are measured.
    std::vector<TrialObject> objects;
    services::Table objectStrings;  ///< The object list strings as last built for an upload.

    ObjectHandle goTTObjCurrent;
    int intTTObjIndexCurrent = 0;
    Handle<ui::Dropdown> TMPDropdownObjList;
    std::array<Handle<ui::TextInput>, 4> TMPInOpt;
};

struct TrialClock {
    float tTClock = 0;  ///< Seconds of play, pauses left out.
    int intTClock = 0;  ///< The current sample: whole seconds + 1 while running, 0 in the start state.
    bool runClock = false;
    int passedGateNumber = -1;  ///< The highest gate passed in this run.

    Handle<ui::Label> txtClockDisplay;  ///< The clock's state.
    Handle<ui::Label> clockDisplay;     ///< The running time, to a tenth.
    ObjectHandle goWaiting;
};

/// The own recording and the boats that replay others.
struct TrialBoats {
    TrialPath myPath;             ///< In world coordinates, without the attitude offset.
    services::Table pathStrings;  ///< `myPath` as last built for saving.
    std::string pathNumToSave = "1";
    Handle<ui::Dropdown> DropToSave;

    std::array<OtherBoat, otherBoatCount> otherBoats;  ///< Boat n is entry n - 1.
    Template otherBoat;                                ///< The one that the loaded trial uses.
    Template otherBoatDinghy, otherBoatYacht, otherBoatSuperYacht;
    std::array<Color, otherBoatCount> otherBoatColours;
    bool doSmoothing = true;
};

/// The time trial in force, on "ScriptsGame". A trial is loaded (document, course, wind, then the other boats' paths
/// one after another), waits in its start state, runs or is paused, and ends at the hub's finish line.
class TimeTrial : public Component, public TrialSettings, public TrialCourse, public TrialClock, public TrialBoats {
public:
    // Loading and teardown (TrialLoading.cpp)
    void SetupExistingTrial(const std::string& TTIdToUse);
    /// Asks the next physics step to clear the trial away. Answers to a load that is under way are dropped.
    void ResetTTObjects();
    /// A field of the last trial document; 0 when it is absent or no such number.
    float GetTrialFloatFor(std::string_view key) const { return TrialDocumentDictionary.Float(key); }
    int GetTrialIntFor(std::string_view key) const { return TrialDocumentDictionary.Int(key); }

    // The run (TrialRun.cpp)
    void FixedUpdate() override;
    void Update() override;
    void ActionPlay();
    void ActionPause();
    /// Loads the trial again.
    void ActionRePlay();
    void ActionLoadPlay() { ActionRePlay(); }
    /// Ten seconds back or on, along the recordings.
    void ActionRewind();
    void ActionForward();
    /// The own boat has entered the gate trigger of that name.
    void TTGateContact(std::string_view gateNumber);

    // Paths (TrialPaths.cpp)
    void BuildPathStrings();
    /// Stores the own run as the reference path of the slot chosen in `DropToSave`.
    void SavePathWay();

    // Editing the course (TrialEditing.cpp)
    void CreateNewObject(const std::string& newObjectType);
    void CreateACopyObject();
    /// Selects the object that the drop-down names.
    void ChangeCurrentObj();
    /// Gives the selected object the four option inputs, when all hold numbers.
    void UpdateOptionAll();
    void TTDelSelectedObject();
    void UploadObjLists();
    /// Moves the own boat.
    void TTCraneJoystickMoved(float moveX, float moveY);
    /// These three move, turn and stretch the selected object.
    void TTObjCraneJoystickMoved(float moveX, float moveY);
    void TTObjRotJoystickMoved(float moveX, float moveY);
    void TTObjScaleJoystickMoved(float moveX, float moveY);

private:
    GameManager& Hub() const;
    DisplayController& Display() const;
    /// Whether the load with that number is still the one that the player waits for.
    bool IsAwaited(unsigned load) const;

    void OnTrialDocument(const services::Snapshot& document);
    void ReadSettings();
    void ReadBoatType(std::string_view type);
    void ReadControls();
    void ResetTTObjectsFinal();
    void CheckCreateTTObjectFolder();

    void AfterPathDownload();
    void ActionStop();
    void ResetClock();
    void HoldMyBoat(bool hold);
    void JumpToPosition();
    void AimOtherBoats();

    PathSample MyBoatSample() const;
    void RecordSample();
    void DownLoadPathDataGroup(int pathNum);
    void DownloadPathData(const std::string& PathID, int intPathNum);
    void DownloadResultsPath(const std::string& TTID, float TTResultsPathValue);
    void SpawnTTOtherBoat(int otherBoatNum);

    void CreateDownloadedObjects();
    void AppendObject(TrialObject object);
    void AddAndSelect(TrialObject object);
    void SelectObject(int entry);

    std::vector<ObjectHandle> built_;  // Beside `objects`; null for an entry that is deleted or has no template.
    unsigned load_ = 0;                // Counts teardown requests, and so tells one load from the next.
    bool stopClockThenReset = false;
    int intTClockLast = 0;    // The last second sampled.
    double tTClockStart = 0;  // Game time at which a clock that was never paused would have started.
    double tTClockNext = 0;
    float smoothTT = 0.1f;  // Seconds since the last sample.
};

}  // namespace Kestrane::sail

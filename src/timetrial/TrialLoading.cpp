/*
 * Loads a trial and clears the one before it. SetupExistingTrial requests the teardown, notes the
 * id and asks for the document; OnTrialDocument then applies the settings, builds the course, sets
 * the controls, renews the wind and starts on the other boats' paths. ResetTTObjects does the part
 * of the teardown that can happen at once and leaves the rest to ResetTTObjectsFinal in a physics
 * step. The load_ number ties an answer to its request, so one for an abandoned trial changes
 * nothing.
 */
#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"
#include "game/PrefKeys.h"
#include "game/camera/CameraControl.h"
#include "game/hub/DisplayController.h"
#include "game/hub/GameManager.h"
#include "game/sticks/JoystickManager.h"
#include "online/front/NewsScene.h"
#include "sailing/environment/EnviromentWindEtc.h"
#include "services/documents/Documents.h"
#include "timetrial/BuildABoat.h"
#include "timetrial/TTSelection.h"
#include "timetrial/TimeTrial.h"
#include "timetrial/formats/TrialDocuments.h"

namespace Kestrane::sail {

namespace {

constexpr float defaultStartingAngle = -45;

// A control is shown when its key holds "1"; a missing key hides it.
constexpr std::pair<const char*, BoatControl> controlFlags[] = {
    {"showJoyCentreboard", BoatControl::Centreboard}, {"showJoyRudder", BoatControl::Rudder},
    {"showJoySailor", BoatControl::Sailor},           {"showJoySailorAuto", BoatControl::SailorAuto},
    {"showJoyMainHalyard", BoatControl::MainHalyard}, {"showJoyVangOut", BoatControl::VangOut},
    {"showJoyMainsheet", BoatControl::Mainsheet},     {"showJoyMainsheetAuto", BoatControl::MainsheetAuto},
    {"showJoyJibPort", BoatControl::JibPort},         {"showJoyJibStarboard", BoatControl::JibStarboard},
    {"showJoyJibAuto", BoatControl::JibAuto},
};

// Ties a document key to a member of DisplayController. For a missing key, keptWhenAbsent leaves
// the member as it was; without it the member is turned off.
struct DisplayFlag {
    const char* key;
    bool DisplayController::*flag;
    bool keptWhenAbsent;
};

constexpr DisplayFlag displayFlags[] = {
    {"showTTOtherControls", &DisplayController::showTTOtherControls, true},
    {"showTTPlayControls", &DisplayController::showTTPlayControls, true},
    {"showPointerEyeHide", &DisplayController::showPointerEyeHide, true},
    {"showPointerTTPlay", &DisplayController::showPointerTTPlay, true},
    {"showPointerRudder", &DisplayController::showPointerRudder, false},
    {"showPointerSailor", &DisplayController::showPointerSailor, false},
    {"showPointerMainsheet", &DisplayController::showPointerMainsheet, false},
};

}  // namespace

GameManager& TimeTrial::Hub() const {
    return *GetComponent<GameManager>();
}

DisplayController& TimeTrial::Display() const {
    return *GetComponent<DisplayController>();
}

// The mode is checked too, because a player can leave the time trials without starting another
// load.
bool TimeTrial::IsAwaited(unsigned load) const {
    return load == load_ && Hub().mode == Activity::TimeTrial;
}

void TimeTrial::SetupExistingTrial(const std::string& TTIdToUse) {
    // Comes first: it raises load_, which the request below captures, and hides the waiting sign,
    // which is shown again further down.
    ResetTTObjects();
    Display().PointAtRepeatNext(false);
    Display().ShowTTControls(true, true);

    tTID = TTIdToUse;
    intTTID = 0;
    Hub().SetMode(Activity::TimeTrial);
    SetActive(goWaiting, true);
    GetComponent<TTSelection>()->ShowTrialLabel(tTID);

    // An answer takes at least one physics step, so the teardown comes first.
    services::Documents::Get(this, trialdocs::Trial(tTID), [this, load = load_](const services::Snapshot& document) {
        if (IsAwaited(load)) OnTrialDocument(document);
    });

    Prefs::SetFlag(prefkey::showTTCrane, NewsScene::devMode);
    GetComponent<JoystickManager>()->ShowHideJoysticks();
}

void TimeTrial::OnTrialDocument(const services::Snapshot& document) {
    if (document.exists) {
        TrialDocumentDictionary = document.fields;
        // Must come before the objects are built, because it reads flTTOffset, from which
        // CheckCreateTTObjectFolder places the course and sets spawnTTOffset. The boat is put
        // there afterwards.
        ReadSettings();
        CreateDownloadedObjects();
        ReadControls();
        // Wherever the boat was, the new course may have an island or a gate there.
        if (Hub().myBoatInstance) Hub().myBoatInstance->SetPosition(spawnTTOffset);
        HoldMyBoat(true);
    }
    // A base wind has a limited life. One kept from earlier tries at the same trial could die in the middle of a run.
    if (GameObject* wind = GameObject::Find("WindBase")) wind->DestroyImmediate();
    // Runs after the old base wind is gone, and also when there is no document, so the hub is
    // prepared in either case.
    GetComponent<EnviromentWindEtc>()->CreateLocalWindAndObjects();
    Hub().PrepareForTimeTrial();

    if (document.exists) {
        DownLoadPathDataGroup(1);
        return;
    }
    // No paths are asked for in this case, so the waiting sign comes down here.
    SetActive(goWaiting, false);
    Hub().ShowOnlyTopRow(Hub().goTopRowTT);
    Hub().Announce("Time trial " + ui::EscapeRichText(tTID) +
                   (document.Missing() ? " was not found" : " could not be loaded"));
}

void TimeTrial::ReadSettings() {
    const services::Table& document = TrialDocumentDictionary;

    // The present value is the fallback, so a missing text keeps the last trial's. The offsets
    // below have no such fallback.
    TTDesc = document.Text("TTDesc", TTDesc);
    TTInstructions = document.Text("TTInstructions", TTInstructions);
    txtDescription->SetText(TTInstructions);

    flTTOffset = {document.Float("flTTOffsetX"), document.Float("flTTOffsetY"), document.Float("flTTOffsetZ")};
    // A trial that names no start heading, or no rival, must not take the last trial's.
    boatStartingAngle = document.Float("boatStartingAngle", defaultStartingAngle);
    // Without a type, the own boat and the template for the others both stay as they are.
    if (document.Has("TTBoatType")) ReadBoatType(document.Text("TTBoatType"));

    // Any text but "0" turns this on, while the controls in ReadControls need exactly "1": "true"
    // would count here but not there.
    colideOnTTOther = document.Text("colideOnTTOther", "0") != "0";
    // Keys count from 1 and entries from 0, so "TTPath1" goes to entry 0.
    for (int n = 1; n <= otherBoatCount; ++n) strPathID[n - 1] = document.Text("TTPath" + NumberText(n));
    if (document.Has("TTPathsInUse")) pathsInUse = document.Int("TTPathsInUse");
}

// An unknown type leaves the own boat alone and gives the others the dinghy, which is set before
// the comparisons.
void TimeTrial::ReadBoatType(std::string_view type) {
    otherBoat = otherBoatDinghy;
    if (type == "Dinghy") {
        Hub().SetBoatTypeDinghy();
    } else if (type == "Yacht") {
        Hub().SetBoatTypeYacht();
        otherBoat = otherBoatYacht;
    } else if (type == "SuperYacht") {
        Hub().SetBoatTypeSuperYacht();
        otherBoat = otherBoatSuperYacht;
    } else if (type == "RIB") {
        Hub().SetBoatTypeRIB();
        otherBoat = GetComponent<BuildABoat>()->GetMyBuiltBoat("RIB");
    }
}

void TimeTrial::ReadControls() {
    const services::Table& document = TrialDocumentDictionary;
    const auto isOn = [&](const char* key) { return document.Text(key) == "1"; };
    DisplayController& display = Display();

    for (const auto& [key, control] : controlFlags) display.Control(control).showJoy = isOn(key);
    for (const DisplayFlag& row : displayFlags) {
        // A missing key reaches isOn just for the rows that are not kept, and there it gives
        // false.
        if (document.Has(row.key) || !row.keptWhenAbsent) display.*row.flag = isOn(row.key);
    }
    if (isOn("showJoyMainsheetAuto")) SetActive(Hub().butAutoMain, true);
    Hub().SetAutoMainsail(isOn("useMainsheetAuto"));
    Hub().SetMainsheetValue(document.Float("setMainsheetValue", 1));
    display.ShowJoyBoatControlOverrides();
}

void TimeTrial::CheckCreateTTObjectFolder() {
    // The folder is placed once per load. ResetTTObjectsFinal destroys it, after which the handle
    // counts as null and the next trial gets a folder at its own spawn point.
    if (TTObjects) return;
    TTObjects = GameObject::Create("TTObjects");
    GameObject* spawn = GameObject::Find("SpawnTimeTrial");
    // Without a spawn object the folder stays where it was created, and spawnTTOffset keeps its
    // earlier value.
    if (!spawn) return;

    spawn->SetPosition(flTTOffset);
    spawnTTOffset = spawn->Position();
    TTObjects->SetPosition(spawnTTOffset);
}

// Drops the selection at once, so that the editing sticks cannot write to a course that is about
// to go. The flag asks for the rest, and the new load_ number turns away answers still under way.
void TimeTrial::ResetTTObjects() {
    Display().ShowTTResults(false);
    SetActive(goWaiting, false);
    goTTObjCurrent = nullptr;
    intTTObjIndexCurrent = 0;
    stopClockThenReset = true;
    ++load_;
}

void TimeTrial::ResetTTObjectsFinal() {
    runClock = false;
    Display().ShowTTDescription(false);
    Display().ShowTTControls(false, false);
    Display().ShowJoyBoatControlsAll(true);
    GetComponent<CameraControl>()->ResetPositions();

    if (TTObjects) TTObjects->DestroyImmediate();
    // The drop-down, objects and built_ are emptied together, because they share their indices and
    // the next course counts from 0 again.
    TMPDropdownObjList->ClearOptions();
    objects.clear();
    built_.clear();
    objectStrings = {};

    myPath.clear();
    // The other boats stood under TTObjects and went with it, so their state is reset as well.
    otherBoats = {};
    pathStrings = {};
    pathNumToSave = "1";
}

}  // namespace Kestrane::sail

/*
 * Carries out the steps that the set-up tables chain together. Each step returns the same object,
 * so a chain runs from left to right and a later step replaces what an earlier one set. Some steps
 * write stored preferences, some call the hub and some act on the boat. The boat pointer is taken
 * once, in the constructor, so a boat built afterwards is not seen by an existing SetupSteps.
 */
#include "game/hub/SetupSteps.h"

#include "game/WidgetAccess.h"
#include "game/boat/BoatManager.h"
#include "game/camera/CameraControl.h"
#include "game/hub/DisplayController.h"

namespace Kestrane::sail {

// Only the stored flags change here. The hub is not told, so the sticks on screen depend on the
// preferences being read afterwards.
SetupSteps& SetupSteps::On(std::initializer_list<const char*> sticks) {
    for (const char* key : sticks) Prefs::SetFlag(key, true);
    return *this;
}

SetupSteps& SetupSteps::Off(std::initializer_list<const char*> sticks) {
    for (const char* key : sticks) Prefs::SetFlag(key, false);
    return *this;
}

SetupSteps& SetupSteps::AutoMainAvailable(bool available) {
    hub.SetAutoMainsailAvail(available);
    return *this;
}

SetupSteps& SetupSteps::AutoMain(bool on) {
    hub.SetAutoMainsail(on);
    return *this;
}

SetupSteps& SetupSteps::AutoWeight(bool on) {
    hub.SetAutoWeight(on);
    return *this;
}

SetupSteps& SetupSteps::HideWeightButton() {
    hub.HideAutoWeight();
    return *this;
}

SetupSteps& SetupSteps::Jib(bool shown) {
    hub.ShowJib(shown);
    return *this;
}

SetupSteps& SetupSteps::HoldCourse(bool on) {
    if (auto* manager = hub.OnMyBoat<BoatManager>()) manager->SetHoldCourse(on);
    return *this;
}

SetupSteps& SetupSteps::NormalWind() {
    // Both flags are cleared before WindOverride runs, so it cannot find the adjusted wind still
    // on.
    Prefs::SetFlag(prefkey::showWindAdj, false);
    Prefs::SetFlag(prefkey::useWindAdj, false);
    hub.WindOverride();
    return *this;
}

SetupSteps& SetupSteps::SailorRange(int grade) {
    hub.SetSailorMoveMax(grade, grade);
    return *this;
}

SetupSteps& SetupSteps::MinSpeed(int grade) {
    hub.SetMinBoatSpeed(grade);
    return *this;
}

SetupSteps& SetupSteps::WindLimits(int grade) {
    hub.SetWindSpeedLimits(grade);
    return *this;
}

// The three placing steps differ only in the flags: the first is false for PlaceExactly, and the
// third is false for PlaceUnturned, which has no heading to give.
SetupSteps& SetupSteps::Place(const char* spawn, float degOffWind) {
    if (boat_ && relocate) boat_->RelocateMyBoat(spawn, true, true, true, degOffWind);
    return *this;
}

SetupSteps& SetupSteps::PlaceUnturned(const char* spawn) {
    if (boat_ && relocate) boat_->RelocateMyBoat(spawn, true, true, false, 0);
    return *this;
}

SetupSteps& SetupSteps::PlaceExactly(const char* spawn, float degOffWind) {
    if (boat_ && relocate) boat_->RelocateMyBoat(spawn, false, true, true, degOffWind);
    return *this;
}

// Does not look at relocate, so a boat that stays where it is still turns to the row's heading.
SetupSteps& SetupSteps::Heading(float degOffWind) {
    if (boat_) boat_->PutMyBoatOnCourse(degOffWind);
    return *this;
}

SetupSteps& SetupSteps::Sheet(float sheet) {
    if (boat_) boat_->SetMyMainsheet(sheet);
    return *this;
}

SetupSteps& SetupSteps::NudgeSheet(float sheet) {
    hub.SetMainsheetValue(sheet);
    // The tiny movement sends the new value through the stick's own handler, whereas Sheet sets it
    // on the boat directly.
    if (boat_) boat_->MainsheetJoystickMoved(0.01f, 0);
    return *this;
}

SetupSteps& SetupSteps::Halyard(float hoist) {
    hub.SetMyMainsailHalyard(hoist);
    return *this;
}

SetupSteps& SetupSteps::Vang(float vang) {
    hub.SetMyMainsailVang(vang);
    return *this;
}

SetupSteps& SetupSteps::Coach(std::initializer_list<bool BoatCoaching::*> topics) {
    if (!boat_) return *this;
    // Each topic is a pointer to a flag of the boat. Topics are only switched on here, so they add
    // up: lesson 24 gets the basic topic from its broad row and the telltales from its own.
    for (const auto flag : topics) boat_->*flag = true;
    return *this;
}

// Takes a plain function pointer, so a lambda passed here cannot capture anything.
SetupSteps& SetupSteps::Boat(void (*change)(MyBoatCalcs&)) {
    if (boat_) change(*boat_);
    return *this;
}

SetupSteps& SetupSteps::Camera(int preset) {
    hub.Partner<CameraControl>().SetCameraPosition(preset);
    return *this;
}

SetupSteps& SetupSteps::Eyes() {
    hub.SetEyes(true);
    return *this;
}

SetupSteps& SetupSteps::Throttle() {
    return Show(hub.throttles);
}

SetupSteps& SetupSteps::Instruments(bool on) {
    SetOn(hub.togShowInstruments, on);
    hub.Partner<DisplayController>().ShowInstruments(on);
    return *this;
}

SetupSteps& SetupSteps::Panels(bool shown) {
    hub.Partner<DisplayController>().ShowAllHiddenPanels(shown);
    return *this;
}

SetupSteps& SetupSteps::Show(const ObjectHandle& object) {
    SetActive(object, true);
    return *this;
}

SetupSteps& SetupSteps::PontoonLength(float scale) {
    // Sets the scale outright, so 3 followed by 0.5 gives 0.5 and not 1.5.
    if (hub.pontoon) hub.pontoon->SetLocalScale({1, 1, scale});
    return *this;
}

SetupSteps& SetupSteps::Ident(std::string gameIdent) {
    hub.gameIdent = std::move(gameIdent);
    return *this;
}

}  // namespace Kestrane::sail

/*
 * Builds a trial's course from its document and lets a developer add, copy, select, reshape and
 * delete its objects. An object has the same index in objects, in built_ and in the drop-down, and
 * the editing methods rely on that match. AppendObject adds to the three together, and
 * SelectObject picks the entry and the built object that the sticks and option inputs then change.
 * Edits go to the scene and to the entry alike, since UploadObjLists writes the entries.
 */
#include <algorithm>

#include "engine/input/Gestures.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "game/PrefKeys.h"
#include "game/hub/GameManager.h"
#include "game/training/HelpIcons.h"
#include "online/front/NewsScene.h"
#include "online/player/FirebaseUpdates.h"
#include "sailing/course/FindAReference.h"
#include "sailing/wind/TideMaster.h"
#include "sailing/wind/WindMaster.h"
#include "timetrial/TTCreateUpdate.h"
#include "timetrial/TimeTrial.h"

namespace Kestrane::sail {

namespace {

// What a stick at full deflection does in a second, at sensitivity 1.
constexpr float boatCraneSpeed = 5;
constexpr float objectCraneSpeed = 10;
constexpr float objectTurnRate = 5;
constexpr float objectStretchRate = 3;

// A held stick reports at a fixed rate, whatever the frame rate, and each report moves by one interval's worth.
float StickStep() {
    // Reports one interval apart add up to the full speed over a second, so the speeds above hold
    // whatever the interval is.
    return Prefs::GetFloat(prefkey::sensitivity, 1) * engine::PanGesture::reportInterval;
}

// Squared, with the sign kept: fine near the stick's centre, fast at its rim.
Vec3 SquaredResponse(float moveX, float moveY) {
    // Half deflection gives 0.5 * 0.5 = 0.25 of the speed, and -0.5 gives -0.25. The stick's Y
    // drives the world's Z, along the ground.
    return {std::abs(moveX) * moveX, 0, std::abs(moveY) * moveY};
}

// Names come from the trial document, so a name outside the list is not looked up at all. Null
// means that the entry gets no object.
const Template* FindTrialTemplate(std::string_view name) {
    return std::ranges::count(trialTemplateNames, name) > 0 ? Templates::Find(name) : nullptr;
}

bool MarkersAllowed() {
    return NewsScene::devMode && !NewsScene::hideForVideoProd;
}

// Accepts a null handle and an object without markers, so callers can pass an entry that was never
// built.
void ShowMarker(const ObjectHandle& object, std::string_view marker, bool show) {
    if (auto* markers = object ? object->GetComponent<FindAReference>() : nullptr) markers->GoSetActive(marker, show);
}

void ShowOutlines(const ObjectHandle& object, bool show) {
    ShowMarker(object, "Location", show);
    ShowMarker(object, "PatchGraphic", show);
}

// An object may have a tide, a wind, both or neither. The spare option is stored but goes to
// neither of them.
void ApplyOptions(const GameObject& object, const TrialObjectOptions& options) {
    if (auto* tide = object.GetComponent<TideMaster>()) {
        tide->UpdatePatch(options.direction, options.strength, options.priority);
    }
    if (auto* wind = object.GetComponent<WindMaster>()) {
        wind->UpdatePatch(options.direction, options.strength, options.priority);
    }
}

}  // namespace

void TimeTrial::CreateDownloadedObjects() {
    CheckCreateTTObjectFolder();
    const bool outlines = MarkersAllowed() && GetComponent<TTCreateUpdate>()->togShowOutlines->IsOn();
    for (TrialObject& object : ReadObjectStrings(TrialDocumentDictionary)) {
        AppendObject(std::move(object));
        ShowOutlines(built_.back(), outlines);
    }
    // The sticks write into the selected entry, so the selected object must be that entry's.
    SelectObject(TMPDropdownObjList->Value());
}

// Gives the object its entry and, when it has a template, builds it.
void TimeTrial::AppendObject(TrialObject object) {
    // Taken before the entry is added, so it is the entry's own index: the fourth object gets 3.
    const std::string number = NumberText(static_cast<int>(objects.size()));
    TMPDropdownObjList->AddOption(object.name + number);

    ObjectHandle made;
    if (const Template* recipe = FindTrialTemplate(object.name)) {
        made = recipe->Instantiate(*TTObjects);
        made->SetName(object.name + number);
        made->SetLocalPosition(object.position);
        made->SetLocalEuler({0, object.yaw, 0});
        made->SetLocalScale(object.scale);
        ShowMarker(made, "SelectedObj", false);
        ApplyOptions(*made, object.options);
        // A gate is known by its trigger's name. The entry's number puts the gates in the order they were made.
        if (GameObject* gate = made->FindChild(unnumberedGate)) gate->SetName(number);
    }
    // Both lists grow even when nothing was built; otherwise later indices would no longer match
    // the drop-down. The entry is moved last because the lines above still read it.
    objects.push_back(std::move(object));
    built_.push_back(made);
}

void TimeTrial::AddAndSelect(TrialObject object) {
    CheckCreateTTObjectFolder();
    AppendObject(std::move(object));
    ShowOutlines(built_.back(), MarkersAllowed());
    // Set without notifying, because the next line makes the selection itself.
    TMPDropdownObjList->SetValueWithoutNotify(static_cast<int>(objects.size()) - 1);
    ChangeCurrentObj();
    TMPDropdownObjList->Show();
}

void TimeTrial::CreateNewObject(const std::string& newObjectType) {
    if (FindTrialTemplate(newObjectType))
        AddAndSelect({.name = newObjectType, .options = DefaultOptions(newObjectType)});
}

void TimeTrial::CreateACopyObject() {
    if (!goTTObjCurrent) return;
    // A copy by value: AppendObject adds to objects, which may move its entries and would leave a
    // reference dangling.
    TrialObject copy = objects[intTTObjIndexCurrent];
    copy.type = 0;
    AddAndSelect(std::move(copy));
}

void TimeTrial::ChangeCurrentObj() {
    // The old marker goes off first, since SelectObject replaces goTTObjCurrent.
    ShowMarker(goTTObjCurrent, "SelectedObj", false);
    SelectObject(TMPDropdownObjList->Value());
    ShowMarker(goTTObjCurrent, "SelectedObj", true);
}

void TimeTrial::SelectObject(int entry) {
    // On an empty course the drop-down's value has no entry, and the selection stays as it was.
    if (entry >= static_cast<int>(objects.size())) return;
    intTTObjIndexCurrent = entry;
    goTTObjCurrent = built_[entry];

    const TrialObjectOptions& options = objects[entry].options;
    const std::array texts{NumberText(options.direction), NumberText(options.strength), NumberText(options.spare),
                           NumberText(options.priority)};
    // Without notifying, so that no change handler runs while some inputs still hold the last
    // object's numbers.
    for (std::size_t i = 0; i < texts.size(); ++i) TMPInOpt[i]->SetTextWithoutNotify(texts[i]);
}

void TimeTrial::UpdateOptionAll() {
    const auto direction = ParseFloat(TMPInOpt[0]->Text());
    const auto strength = ParseFloat(TMPInOpt[1]->Text());
    const auto spare = ParseFloat(TMPInOpt[2]->Text());
    const auto priority = ParseInt(TMPInOpt[3]->Text());
    // All four inputs must parse, or nothing changes. A half-typed number therefore leaves the
    // object's options alone.
    if (!goTTObjCurrent || !direction || !strength || !spare || !priority) return;

    TrialObjectOptions& options = objects[intTTObjIndexCurrent].options;
    options = {*direction, *strength, *spare, *priority};
    ApplyOptions(*goTTObjCurrent, options);
}

// The entry stays and is marked by its name, so later entries keep their indices: after entry 2 is
// deleted, entry 3 is still 3. The destroyed object's handle then counts as null, which stops
// further edits to it.
void TimeTrial::TTDelSelectedObject() {
    if (!goTTObjCurrent) return;
    objects[intTTObjIndexCurrent].name = TrialObject::deletedName;
    goTTObjCurrent->DestroyImmediate();
}

void TimeTrial::UploadObjLists() {
    Hub().Announce(" *** start saving objects");
    // Built before the upload is asked for, so that it holds the latest edits.
    objectStrings = WriteObjectStrings(objects);
    GetComponent<FirebaseUpdates>()->UpdateTTObjects();
}

void TimeTrial::TTCraneJoystickMoved(float moveX, float moveY) {
    HelpIcons& help = *GetComponent<HelpIcons>();
    if (!help.IsShown(HelpIcons::HelpIcon::TTCrane)) help.StartTimer(HelpIcons::HelpIcon::TTCrane);

    const ObjectHandle myBoat = Hub().myBoatInstance;
    if (!myBoat) return;
    // Linear, unlike the object sticks: at sensitivity 1, half deflection moves the boat 2.5 units
    // a second.
    const Vec3 move = Vec3{moveX, 0, moveY} * boatCraneSpeed * StickStep();
    if (Hub().autoCameraSlew) {
        myBoat->Translate(move);
    } else {
        myBoat->TranslateWorld(move);
    }
}

void TimeTrial::TTObjCraneJoystickMoved(float moveX, float moveY) {
    if (!goTTObjCurrent) return;
    goTTObjCurrent->TranslateWorld(SquaredResponse(moveX, moveY) * objectCraneSpeed * StickStep());
    // The stick moves in world axes, but entries hold positions relative to TTObjects, so the
    // local position is read back.
    objects[intTTObjIndexCurrent].position = goTTObjCurrent->LocalPosition();
}

void TimeTrial::TTObjRotJoystickMoved(float moveX, float /*moveY*/) {
    if (!goTTObjCurrent) return;
    float& yaw = objects[intTTObjIndexCurrent].yaw;
    // The entry holds the angle and the object follows it. At sensitivity 1, full deflection turns
    // it 5 degrees a second, and wrapping keeps the stored angle from growing without limit.
    yaw = engine::WrapDegrees(yaw + moveX * objectTurnRate * StickStep());
    goTTObjCurrent->SetLocalEuler({0, yaw, 0});
}

void TimeTrial::TTObjScaleJoystickMoved(float moveX, float moveY) {
    if (!goTTObjCurrent) return;
    Vec3& scale = objects[intTTObjIndexCurrent].scale;
    // Changes the width and the depth; the height stays, as the response's Y is 0. At sensitivity
    // 1, half deflection adds 0.25 * 3 = 0.75 a second.
    scale += SquaredResponse(moveX, moveY) * objectStretchRate * StickStep();
    goTTObjCurrent->SetLocalScale(scale);
}

}  // namespace Kestrane::sail

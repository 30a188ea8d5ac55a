// Building a boat's models for its type, and binding its components to them.

#include <algorithm>

#include "engine/render/SpriteRenderer.h"
#include "game/boat/BoatManager.h"
#include "game/camera/CameraControl.h"
#include "game/hub/BoatUI.h"
#include "game/hub/GameManager.h"
#include "game/hub/SetPrefs.h"
#include "game/sticks/JoystickManager.h"
#include "game/training/StepSelection.h"
#include "online/streams/NetUpOccassional.h"
#include "online/streams/NetUpRegular.h"
#include "sailing/aids/SailorControls.h"
#include "sailing/aids/WindwardFacing.h"
#include "sailing/boat/ModelParts.h"
#include "sailing/boat/MyBoatCalcs.h"
#include "sailing/contact/ColBoatMaster.h"
#include "sailing/sails/SetMyJib.h"
#include "sailing/sails/SetMySail.h"

namespace Kestrane::sail {
namespace {

// Replaces a boat's two models when its type changes and ties the boat's components to the new
// ones. SetBoatType marks a rebuild as pending and sets its delay; CreateNewBoat does the work in
// a fixed order: models and capabilities, bindings, hull, final start-up. Later steps read what
// earlier ones left behind: the binding looks for parts in the new models, and the hull step uses
// the outline found while binding. The loadingNewBoatType flag stays up until CreateNewBoatSecond,
// where the own boat goes on to start its camera, sticks, settings and hub.
constexpr float rebuildDelay = 0.1f;
constexpr const char* missing = "<Color=Red><a>Missing</a></Color>";

struct BoatKind {
    BoatType type;
    int model;  ///< The N of "Boat-TypeN-Around" and "Boat-TypeN-OnBoard".
    // Filled by position from the table below, so a member added or moved in BoatCapabilities
    // shifts the meaning of the columns.
    BoatCapabilities has;
};

constexpr bool yes = true;
constexpr bool no = false;
// clang-format off
constexpr BoatKind boatKinds[] = {
    //                                                          crew   line  sailor first   camera
    //                             wheel tiller main jib  motor weight wake  moves  person
    {BoatType::Person,        0,  {no,   no,    no,  no,  yes,  no,    yes,  yes,   no,      0, 1,     0}},
    {BoatType::Dinghy,        1,  {no,   yes,   yes, no,  no,   yes,   no,   yes,   no,     15, 1.5f, -0.8f}},
    {BoatType::Rib,           2,  {no,   no,    no,  no,  yes,  no,    no,   no,    no,      0, 1,     0}},
    {BoatType::YachtWheel,    4,  {yes,  no,    yes, yes, no,   yes,   yes,  yes,   no,     25, 3,     1}},
    {BoatType::SuperYacht,    5,  {yes,  no,    yes, yes, no,   no,    yes,  yes,   yes,     0, 1,     1.5f}},
    {BoatType::Catamaran,     6,  {yes,  no,    no,  no,  no,   no,    yes,  yes,   yes,     0, 1,     1.5f}},
    {BoatType::Ship,          7,  {no,   no,    no,  no,  yes,  no,    yes,  yes,   yes,     0, 1,    12}},
    {BoatType::SpeedMachine,  8,  {no,   no,    no,  no,  yes,  no,    yes,  no,    no,      0, 1,     0}},
    {BoatType::PowerCruiser,  9,  {no,   no,    no,  no,  yes,  no,    no,   yes,   no,      0, 1,     0}},
    {BoatType::Helicopter,   10,  {no,   no,    no,  no,  yes,  no,    yes,  no,    yes,     0, 1,     0}},
    {BoatType::YachtTiller,   4,  {no,   yes,   yes, yes, no,   yes,   yes,  yes,   no,     25, 3,     1}},
    {BoatType::YachtForces,   4,  {no,   yes,   yes, yes, no,   yes,   yes,  yes,   no,     25, 3,     1}},
};
// clang-format on

ObjectHandle BuildModel(int model, std::string_view side, GameObject& container) {
    // Model 5 with the side "OnBoard" gives "Boat-Type5-OnBoard". If no template has that name,
    // the caller gets an empty handle and the other model is still built.
    const std::string name = fmt::format("Boat-Type{}-{}", model, side);
    if (const Template* recipe = Templates::Find(name)) return recipe->Instantiate(container);
    Log::Warning("{} {} template", missing, name);
    return {};
}

// May return null, for a model without that part or component, so callers test the result.
ColBoatMaster* HullContactsOf(const ObjectHandle& onBoardModel) {
    return ComponentOf<ColBoatMaster>(FindPart(onBoardModel, "HullColliders"));
}

template <class Sail>
void SetUpSail(Sail& sail, const BoatManager& boat) {
    // Works for the mainsail and the jib alike, as both offer these members. The parts are looked
    // up again because the former model's parts went with it.
    sail.SetBoatTypeParts();
    sail.SetBoatTypeValues(boat.boatType);
    sail.IsMineInstance = boat.isMyBoat;
}

}  // namespace

// The old models stay until the rebuild, but their hull contacts are marked invalid at once.
// Another change within the delay sets it afresh, so quick switching builds just the last type
// chosen.
void BoatManager::SetBoatType(BoatType newBoatType) {
    if (newBoatType == boatType) return;
    if (auto* contacts = HullContactsOf(goOnboardType)) contacts->boatTypeValid = false;
    tTrigNew = rebuildDelay;
    loadingNewBoatType = true;
    boatType = newBoatType;
}

void BoatManager::CreateNewBoat() {
    if (!scripts) FindSceneItems();
    BuildModels();
    BindComponents();
    FitHull();
    CreateNewBoatSecond();
}

void BoatManager::BuildModels() {
    if (goAroundType) goAroundType->DestroyImmediate();
    if (goOnboardType) goOnboardType->DestroyImmediate();

    // Written back to the member, since the sails and MyBoatCalcs are later given boatType and
    // must agree with the row chosen here.
    boatType = KnownOrDinghy(boatType);
    // Rows are matched by type, not by position: YachtForces finds the last row and shares model 4
    // with the other two yachts.
    const BoatKind* kind = std::ranges::find(boatKinds, boatType, &BoatKind::type);
    if (kind == std::end(boatKinds)) {
        Log::Debug("++++++++++++++ what the hell am I doing here? boatType: {}", static_cast<int>(boatType));
        return;
    }
    goAroundType = BuildModel(kind->model, "Around", *goAroundAll);
    goOnboardType = BuildModel(kind->model, "OnBoard", *goOnboardAll);
    // Assigns the capabilities base alone, so the manager's own members, such as isMyBoat, keep
    // their values. BindComponents relies on the new flags.
    static_cast<BoatCapabilities&>(*this) = kind->has;
}

void BoatManager::BindComponents() {
    // The flags decide which sails are touched; a type with the main or jib column set needs that
    // component on the boat.
    if (hasMainsail) SetUpSail(*GetComponent<SetMySail>(), *this);
    if (hasJib) SetUpSail(*GetComponent<SetMyJib>(), *this);
    GetComponent<WindwardFacing>()->SetBoatTypeParts();
    _myBoatCalcs->SetBoatTypeParts();
    _myBoatCalcs->SetBoatTypeValues(boatType);
    GetComponent<SailorControls>()->SetBoatTypeParts();
    GetComponent<NetUpOccassional>()->SetBoatTypeParts();
    GetComponent<NetUpRegular>()->SetBoatTypeParts();
    // Must be found before FitHull, which colours it on another player's boat.
    goOutlineHeli = FindPart(goAroundType, "BoatHeli");
}

// The own boat keeps the fine hull and feels what it touches; a copy keeps the coarse one.
void BoatManager::FitHull() {
    // The model brings both hulls, and the one not wanted is removed: "Hull/Low" on the own boat,
    // "Hull/High" on a copy.
    if (const ObjectHandle spare = FindPart(goOnboardType, isMyBoat ? "Hull/Low" : "Hull/High")) spare->Destroy();
    if (isMyBoat) {
        if (auto* contacts = HullContactsOf(goOnboardType)) contacts->SetCollisionProcess(true);
        return;
    }
    Log::Debug("Built another player's boat as type {}", static_cast<int>(boatType));
    if (auto* outline = ComponentOf<engine::SpriteRenderer>(goOutlineHeli)) outline->color = engine::colors::black;
}

void BoatManager::CreateNewBoatSecond() {
    // Runs while the rebuild is still marked as pending, so the setup is finished before the
    // boat's components resume their steps.
    if (isMyBoat) _myBoatCalcs->OnStartSetup();
    // Has to precede the camera call below: OnStartFollowing returns at once while this flag is
    // set.
    loadingNewBoatType = false;
    if (!isMyBoat) return;

    if (_cameraControl) {
        _cameraControl->OnStartFollowing();
    } else {
        Log::Error("{} _cameraControl Component", missing);
    }
    if (_joystickManager) {
        _joystickManager->OnStartSetup();
        _joystickManager->PrefsUpdated(GameManager::rereadAll);
    } else {
        Log::Error("{} _joystickManager Component", missing);
    }
    if (auto* settings = ComponentOf<SetPrefs>(setPrefs)) settings->StartSetup();

    auto* hub = ComponentOf<GameManager>(scripts);
    // From here on both the hub and the network view are needed, the view for its owner's
    // nickname.
    if (!hub || !View()) return;
    hub->MyBoatNickName(View()->Owner().nickName);
    hub->MyBoatInitialised();
    if (auto* tag = ComponentOf<BoatUI>(_uiGo)) {
        // Filled in first, so that UpdateUI already finds the new value.
        tag->tutsCompleted = hub->Partner<StepSelection>().stepsCompleted;
        tag->UpdateUI();
    }
}

}  // namespace Kestrane::sail

/*
 * Makes the template for a trial's display boat: BuildDisplayBoat puts two boat models under one
 * object and strips them of unwanted parts. Both public methods fill the same builtBoat, one also
 * when the type changes, the other only while it is empty.
 */
#include "timetrial/BuildABoat.h"

#include <initializer_list>

#include "game/boat/BoatManagerTT.h"
#include "sailing/contact/ContactTags.h"

namespace Kestrane::sail {

namespace {

void AddStrippedModel(GameObject& parent, std::string_view name, std::initializer_list<std::string_view> unwanted) {
    const Template* recipe = Templates::Find(name);
    if (!recipe) {
        Log::Warning("Missing template {}", name);
        return;
    }
    const GameObject& model = recipe->Instantiate(parent);
    for (const std::string_view part : unwanted) {
        // The child goes at once, so later lookups cannot find it. A name that is absent is
        // skipped.
        if (GameObject* child = model.FindChild(part)) child->DestroyImmediate();
    }
}

void BuildDisplayBoat(GameObject& boat) {
    boat.AddComponent<BoatManagerTT>();
    AddStrippedModel(boat.AddChild("AroundAll"), "Boat-Type2-Around",
                     {"CameraHelicopter", "windDirection1", "CameraTarget", "CameraLookingUpwind", "CameraFlyTo",
                      "WakeBubbleGen", "WakeStreamGen", "WakePlanningGen", "goUpwind"});

    GameObject& onBoard = boat.AddChild("OnBoardAll");
    AddStrippedModel(
        onBoard, "Boat-Type2-OnBoard",
        {"WindIndicatorDP", "WindIndicatorDS", "Rudder", "Centreboard", "Sailor", "Rig", "HullColliders", "Hull/High"});
    // A rival, not another player: it is solid only where the trial says so.
    if (GameObject* body = onBoard.FindChild("Boat-Type2-OnBoard/HullBody")) {
        body->SetTag(tag::ghost);
        // OtherBoat looks for HullBody directly under the boat. Out here it also stays level while
        // OnBoardAll takes pitch and heel.
        body->SetParent(&boat);
    }
    onBoard.AddChild("Empty");  // Takes the boom angle in place of a mainsail.

    boat.AddChild("camTarget");
    boat.Interpolate();
    boat.SetActive(false);
}

}  // namespace

// The reference is to the member, so a call with another type changes what earlier callers see.
const Template& BuildABoat::GetMyBuiltBoat(std::string_view boatType) {
    if (!builtBoat || builtBoatType != boatType) {
        builtBoat = {"BuiltBoat", BuildDisplayBoat};
        builtBoatType = boatType;
    }
    return builtBoat;
}

void BuildABoat::BuildANewBoat(std::string_view loadType, std::string_view boatType) {
    // builtBoatType is left alone here, so a later GetMyBuiltBoat for a type other than that one
    // builds again.
    if (builtBoat) return;
    builtBoat = {loadType == "Trial" && boatType == "RIB" ? "BuiltBoat" : "Boat-Type-Base", BuildDisplayBoat};
}

}  // namespace Kestrane::sail

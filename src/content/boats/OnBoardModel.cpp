#include "content/boats/BoatModels.h"
#include "content/boats/Steering.h"
#include "content/boats/crew/Sailor.h"
#include "content/boats/rig/Mainsail.h"
#include "content/boats/rig/Rig.h"
#include "engine/anim/Animator.h"
#include "sailing/boat/BoatState.h"
#include "sailing/contact/ColBoat.h"
#include "sailing/contact/ColBoatMaster.h"

namespace content {
namespace {

/// From below the waterline to above the deck, so that neither heel nor planing lifts a volume clear of what it meets.
constexpr float volumeHeight = 2.4f;

void AddHullTriggers(GameObject& model, const BoatDesign& design, Detail detail) {
    struct Trigger {
        std::string_view name;
        HullSide side;
        Vec2 centre, size;  ///< as shares of beam and length
    };
    constexpr Trigger triggers[] = {
        {"ColBow", HullBow, {0, 0.39f}, {0.45f, 0.22f}},
        {"ColPort", HullPort, {-0.3f, -0.04f}, {0.4f, 0.64f}},
        {"ColStern", HullStern, {0, -0.44f}, {0.6f, 0.12f}},
        {"ColStarboard", HullStarboard, {0.3f, -0.04f}, {0.4f, 0.64f}},
    };
    GameObject& group = model.AddChild("HullColliders", {0, 0, design.hull.Middle()});
    group.AddComponent<ColBoatMaster>();
    // Only the own boat's contacts count, so the others' are not even looked for.
    group.SetActive(detail == Detail::High);

    const Vec2 extent{design.OverallBeam(), design.hull.Length()};
    for (const Trigger& trigger : triggers) {
        const Vec2 centre = trigger.centre * extent;
        const Vec2 size = trigger.size * extent;
        GameObject& part = group.AddChild(std::string(trigger.name), {centre.x, 0.3f, centre.y});
        part.AddComponent<Collider>(engine::Shape::Box, Vec3{size.x, volumeHeight, size.y});
        part.AddComponent<ColBoat>().boatCollider = trigger.side;
    }
}

void AddSails(GameObject& model, const BoatDesign& design, Detail detail) {
    const RigPlan& rig = *design.rig;
    GameObject& mastBoom = AddSpars(model, design, detail);
    // Nothing trims the catamaran's sail, so it has no use for bones.
    const Detail sailDetail = design.type == BoatType::Catamaran ? Detail::Low : detail;
    BuildMainsail(mastBoom.AddChild("ScaledMainSail"), rig.trim, sailDetail);
    if (detail == Detail::High) {
        AddMainsheet(model, mastBoom, design);
        mastBoom.Interpolate();
    }
    if (!rig.jibTack) return;

    // The centres of effort, and of the hull's resistance to them, for the yacht that its sails steer.
    AddJib(model, rig, detail).AddChild("JibCOE", {0, 1.6f, -0.8f});
    mastBoom.AddChild("MainsailCOE", {0, 1.7f, -1.5f});
    model.AddChild("YachtCOR", {0, 0, rig.mastFoot.z - 1.15f});
}

/// A fixed rig for craft that have none, since every boat is asked for its boom.
void AddEmptyRig(GameObject& model) {
    GameObject& rig = model.AddChild("Rig");
    rig.AddChild("MainsailMastBoom").AddChild("ScaledMainSail");
    rig.AddChild("WindIndicator");
}

void AddRotor(GameObject& model) {
    const MeshPtr blades = SharedMesh("Rotor", [](MeshBuilder& b) {
        b.Paint(paint::carbon).Cylinder({0, -0.25f, 0}, {0, 0.05f, 0}, 0.06f, 5);
        b.Box(Vec3{0}, {4.2f, 0.02f, 0.14f}).Box(Vec3{0}, {0.14f, 0.02f, 4.2f});
    });
    GameObject& rotor = AddPart(model, "Rotor", blades, {0, 2.35f, 0});
    auto& spin = rotor.AddComponent<engine::Animator>();
    spin.tracks.push_back({rotor, engine::Animator::Channel::Yaw, {{0, 0}, {1, 360}}});
    spin.duration = 0.31f;
}

}  // namespace

void AddHullBody(GameObject& parent, const BoatDesign& design, std::string tag) {
    GameObject& body = parent.AddChild("HullBody", {0, 0.3f, design.hull.Middle()});
    body.SetTag(std::move(tag));
    const bool boxy = design.hull.bluntness > 4 || design.hullCount > 1;
    body.AddComponent<Collider>(boxy ? engine::Shape::Box : engine::Shape::Cylinder,
                                Vec3{design.OverallBeam(), volumeHeight, design.hull.Length()});
}

void BuildOnBoardModel(GameObject& model, const BoatDesign& design, Detail detail, Color topsides) {
    GameObject& hull = model.AddChild("Hull");
    AddHull(hull, "High", design, Detail::High, topsides).SetActive(detail == Detail::High);
    AddHull(hull, "Low", design, Detail::Low, topsides).SetActive(detail == Detail::Low);
    AddHullTriggers(model, design, detail);
    AddHullBody(model, design, "boat");

    model.AddComponent<CameraFraming>().subject = design.subject;

    AddSteering(model, design, detail);
    AddSailor(model, design, detail);
    AddDeckIndicators(model, design, detail);
    if (design.rig) {
        AddSails(model, design, detail);
    } else {
        AddEmptyRig(model);
    }
    if (design.type == BoatType::Helicopter) AddRotor(model);
}

}  // namespace content

/*
 * Holds the measures of the boat models in one table and turns an entry into meshes and scene
 * objects. DesignOf() finds the entry for a boat type, and AddHull() assembles its object from
 * ShellMesh(), FitOutMesh() and a cockpit lid, leaving out what the entry lacks. Meshes are asked
 * for by a name built from the part and the type's number, so boats of one design can share them.
 * The colour of the topsides stays out of the mesh and comes in through the material.
 */
#include "content/boats/BoatDesign.h"

#include "content/boats/hulls/FitOut.h"

namespace content {
namespace {

// clang-format off
const BoatDesign designs[] = {
    {.type = BoatType::Person,
     .hull = {.stern = -0.5f, .bow = 0.5f, .beam = 0.9f, .sternHeight = 0.2f, .bowHeight = 0.2f},
     .hullCount = 0,
     .fitOut = FitOutRaft,
     .crew = {.height = 0.25f},
     .subject = {.roomyDistance = 9, .stern = -1, .bow = 1, .top = {0, 2.2f, 0}}},
    {.type = BoatType::Dinghy,
     .hull = {.stern = -2.3f, .bow = 2.8f, .beam = 1.9f, .transom = 0.72f, .sternHeight = 0.4f, .bowHeight = 0.58f,
              .draught = 0.2f, .overhang = 0.25f},
     .topsides = paint::blue,
     .cockpit = Cockpit{.aft = -1.85f, .fore = 0.95f, .sideDeck = 0.33f, .floor = 0.14f, .floorColor = paint::nonSlip},
     .fitOut = FitOutDinghy,
     .rig = RigPlan{.mastFoot = {0, 0.5f, 1.35f}, .trim = paint::orange},
     .crew = {.seated = true, .height = 0.47f, .seatEdge = 0.9f, .shiftForward = -0.55f},
     .steering = Steering::Tiller,
     .subject = {.roomyDistance = 8.6f, .stern = -2.7f, .bow = 2.8f, .top = {0, 5.7f, 1.35f}}},
    {.type = BoatType::Rib,
     .hull = {.stern = -1.9f, .bow = 2.7f, .beam = 1.8f, .transom = 0.95f, .bluntness = 3, .sternHeight = 0.4f,
              .bowHeight = 0.62f, .draught = 0.3f, .overhang = 0.6f},
     .topsides = paint::gelcoat,
     .cockpit = Cockpit{.aft = -1.75f, .fore = 1.8f, .sideDeck = 0.15f, .floor = 0.16f, .floorColor = paint::nonSlip},
     .fitOut = FitOutRib,
     .crew = {.height = 0.16f, .shiftForward = -0.4f},
     .steering = Steering::Outboard,
     .subject = {.roomyDistance = 10, .stern = -2.6f, .bow = 2.7f, .top = {0, 2, 0}}},
    {.type = BoatType::YachtWheel,
     .hull = {.stern = -3.7f, .bow = 4.6f, .beam = 2.9f, .transom = 0.8f, .sternHeight = 0.75f, .bowHeight = 1.0f,
              .draught = 0.45f, .overhang = 0.6f},
     .topsides = paint::navy,
     .cockpit = Cockpit{.aft = -3.3f, .fore = -0.5f, .sideDeck = 0.55f, .floor = 0.35f, .floorColor = paint::teak},
     .fitOut = FitOutYacht,
     .rig = RigPlan{.mastFoot = {0, 0.95f, 1.4f}, .scale = 1.3f, .trim = paint::navy, .jibTack = Vec3{0, 1.15f, 4.4f}},
     .crew = {.seated = true, .height = 0.83f, .seatEdge = 1.05f, .shiftForward = -2.3f},
     .steering = Steering::Wheel,
     .wheel = {0, 0.35f, -1.5f},
     .subject = {.roomyDistance = 14, .stern = -3.9f, .bow = 4.6f, .top = {0, 7.7f, 1.4f}}},
    {.type = BoatType::SuperYacht,
     .hull = {.stern = -10, .bow = 14, .beam = 5.8f, .transom = 0.78f, .sternHeight = 1.0f, .bowHeight = 1.45f,
              .draught = 0.9f, .overhang = 1.6f},
     .topsides = paint::carbon,
     .cockpit = Cockpit{.aft = -6, .fore = 1.5f, .sideDeck = 1.1f, .floor = 0.45f, .floorColor = paint::teak},
     .fitOut = FitOutSuperYacht,
     .rig = RigPlan{.mastFoot = {0, -0.2f, 5.5f}, .scale = 3, .trim = paint::red, .jibTack = Vec3{0, 1.7f, 13.2f}},
     .crew = {.height = 0.45f},
     .steering = Steering::Wheel,
     .wheel = {0, 0.45f, -0.2f},
     .subject = {.roomyDistance = 15, .stern = -2, .bow = 2, .top = {0, 13, 5.5f}}},
    {.type = BoatType::Catamaran,
     .hull = {.stern = -5, .bow = 7, .beam = 1.4f, .transom = 0.7f, .bluntness = 2.5f, .sternHeight = 0.65f,
              .bowHeight = 0.9f, .draught = 0.4f, .overhang = -0.5f},
     .hullCount = 2,
     .hullSpacing = 6,
     .topsides = paint::red,
     .fitOut = FitOutCatamaran,
     .rig = RigPlan{.mastFoot = {0, 0.6f, 2.2f}, .scale = 1.9f, .trim = paint::red},
     .crew = {.height = 0.7f},
     .steering = Steering::Wheel,
     .wheel = {-3, 0.7f, -1.8f},
     .subject = {.roomyDistance = 19, .stern = -5, .bow = 2, .top = {0, 10.5f, 2.2f}}},
    {.type = BoatType::Ship,
     .hull = {.stern = -72, .bow = 58, .beam = 21, .transom = 0.85f, .widestAt = 0.15f, .bluntness = 7, .sternHeight = 5,
              .bowHeight = 7, .draught = 4, .overhang = 6},
     .topsides = paint::navy,
     .fitOut = FitOutShip,
     .crew = {.height = 11},
     .subject = {.roomyDistance = 70, .stern = -32, .bow = 0, .top = {0, 16, 48}}},
    {.type = BoatType::SpeedMachine,
     .hull = {.stern = -1.3f, .bow = 1.9f, .beam = 0.9f, .transom = 0.9f, .widestAt = 0.3f, .bluntness = 1.6f,
              .sternHeight = 0.24f, .bowHeight = 0.2f, .draught = 0.1f, .overhang = 0.5f},
     .topsides = paint::red,
     .fitOut = FitOutSpeedMachine,
     .crew = {.shown = false},
     .subject = {.roomyDistance = 5, .stern = -1.6f, .bow = 1.9f, .top = {0, 1.4f, 0}}},
    {.type = BoatType::PowerCruiser,
     .hull = {.stern = -2.9f, .bow = 7.5f, .beam = 3.4f, .transom = 0.92f, .bluntness = 2.6f, .sternHeight = 0.9f,
              .bowHeight = 1.5f, .draught = 0.5f, .overhang = 1.6f},
     .topsides = paint::gelcoat,
     .cockpit = Cockpit{.aft = -2.6f, .fore = 1.2f, .sideDeck = 0.35f, .floor = 0.45f, .floorColor = paint::teak},
     .fitOut = FitOutPowerCruiser,
     .crew = {.height = 0.45f},
     .subject = {.roomyDistance = 15, .stern = -3.9f, .bow = 7.5f, .top = {0, 2.4f, 0}}},
    {.type = BoatType::Helicopter,
     .hull = {.stern = -2.6f, .bow = 1.5f, .beam = 1.4f, .sternHeight = 1, .bowHeight = 1},
     .hullCount = 0,
     .fitOut = FitOutHelicopter,
     .crew = {.shown = false},
     .subject = {.roomyDistance = 9, .stern = -2, .bow = 1.5f, .top = {0, 2.5f, 0}}},
};
// clang-format on

std::string MeshName(std::string_view part, const BoatDesign& design) {
    // The type's number keeps designs apart: without it, the shell of one boat would be asked for
    // under the same name as another's.
    return fmt::format("{}{}", part, static_cast<int>(design.type));
}

}  // namespace

// The table lives as long as the program, so references into it stay valid. RegisterBoatModels()
// relies on that, as its builders capture the design by reference.
std::span<const BoatDesign> BoatDesigns() {
    return designs;
}

// A type that is not in the table gets the dinghy's design, so the caller receives a real entry
// whatever it asks for.
const BoatDesign& DesignOf(BoatType type) {
    // These two have no entry; without this step they would fall through to the dinghy.
    if (type == BoatType::YachtTiller || type == BoatType::YachtForces) type = BoatType::YachtWheel;
    for (const BoatDesign& design : designs) {
        if (design.type == type) return design;
    }
    // The second call finds its match because the table has a Dinghy entry. Taking that entry out
    // would make the function call itself without end.
    return DesignOf(BoatType::Dinghy);
}

// Lofts each hull in its own frame, at the detail asked for. A design with no hulls would give an
// empty mesh, which AddHull() avoids by checking the count first.
MeshPtr ShellMesh(const BoatDesign& design, Detail detail) {
    return DetailedMesh(MeshName("Shell", design), detail, [&](MeshBuilder& b) {
        for (int i = 0; i < design.hullCount; ++i) {
            // For the catamaran, a spacing of 6 gives offsets of -3 and 3. A single hull must keep
            // a spacing of 0, or it would be shifted to one side by half of it. Pop() undoes the
            // shift, so the offsets do not add up.
            b.Push({design.hullSpacing * (static_cast<float>(i) - 0.5f), 0, 0});
            LoftShell(b, design.hull, detail);
            b.Pop();
        }
    });
}

// Calls the design's function pointer without testing it, so the design must have one. AddHull()
// makes that test before it comes here.
MeshPtr FitOutMesh(const BoatDesign& design, Detail detail) {
    return DetailedMesh(MeshName("FitOut", design), detail, [&](MeshBuilder& b) { design.fitOut(b, design, detail); });
}

GameObject& AddHull(GameObject& parent, std::string name, const BoatDesign& design, Detail detail, Color topsides) {
    GameObject& hull = parent.AddChild(std::move(name));
    // The colour is passed in, not read from the design, so that a fleet boat can wear its owner's
    // colour on the same shell.
    if (design.hullCount > 0) AddMesh(hull, ShellMesh(design, detail), Material::Lit(topsides, 0.6f));
    if (design.fitOut) AddMesh(hull, FitOutMesh(design, detail), Material::Lit({}, 0.15f));
    if (design.cockpit) {
        const auto lid = [&](MeshBuilder& b) { CoverCockpit(b, design.hull, *design.cockpit); };
        // The lid does not depend on the detail: its name holds only the part and the type, and
        // the same shape serves near and far boats.
        AddMesh(hull, SharedMesh(MeshName("CockpitLid", design), lid), Material::HullMask());
    }
    return hull;
}

}  // namespace content

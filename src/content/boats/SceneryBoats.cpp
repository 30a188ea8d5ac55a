/*
 * Assembles boats that replay a run, sail as scenery or lie moored, from shared hull, steering,
 * crew and rig parts. BuildBareBoat does what the two moving kinds have in common and hands back
 * references to the objects that animate them, after which each caller hoists its own sails on the
 * boom. A moored boat makes no objects: its parts are appended to the caller's mesh.
 */
#include "content/boats/SceneryBoats.h"

#include "content/boats/BoatModels.h"
#include "content/boats/Steering.h"
#include "content/boats/crew/Sailor.h"
#include "content/boats/rig/Mainsail.h"
#include "content/boats/rig/Rig.h"
#include "engine/render/WorldLabel.h"

namespace content {
namespace {

/// The jib follows the boom.
class FollowsBoom final : public Component {
public:
    explicit FollowsBoom(GameObject& boom) : boom_(boom) {}

    void LateUpdate() override {
        const float boom = engine::DeltaAngle(0, boom_->LocalEuler().y);
        // Half the boom's angle plus 14 degrees to the same side: a boom at 40 puts the jib at 34,
        // and one at -40 puts it at -34. Even a centred boom leaves it 14 degrees off.
        Object().SetLocalEuler({0, std::copysign(14, boom) + boom * 0.5f, 0});
    }

private:
    ObjectHandle boom_;
};

/// Everything but the mainsail.
SceneryBoat BuildBareBoat(GameObject& root, const BoatDesign& design, Color topsides, Detail detail) {
    AddShadowAndWake(root, design);
    GameObject& onBoard = root.AddChild("OnBoardAll");
    GameObject& model = AddHull(onBoard, "Model", design, detail, topsides);
    AddSteering(model, design, detail);
    GameObject& sailor = AddSailor(model, design, detail);
    // A craft without a rig still gets an empty boom, because SceneryBoat holds references and
    // needs an object to refer to.
    if (!design.rig) return {onBoard, model.AddChild("Rig").AddChild("MainsailMastBoom"), sailor};

    GameObject& mastBoom = AddSpars(model, design, detail);
    if (design.rig->jibTack) AddJib(model, *design.rig, Detail::Low).AddComponent<FollowsBoom>(mastBoom);
    return {onBoard, mastBoom, sailor};
}

void AddHoistedSail(GameObject& mastBoom, std::string name, Color trim, Color cloth = {}) {
    GameObject& sail = mastBoom.AddChild(std::move(name));
    sail.SetLocalScale(hoistedMainsail);
    AddSetSail(sail, "SetSail", mainsailShape, trim, mastBoom, cloth);
}

}  // namespace

void BuildRecordedBoat(GameObject& root, BoatType type) {
    const BoatDesign& design = DesignOf(type);
    root.AddChild("camTarget", {0, 1.3f, 0});
    // Hangs from the root beside "OnBoardAll", so rolling that for heel leaves the collider
    // upright.
    AddHullBody(root, design, "ghost");
    GameObject& mastBoom = BuildBareBoat(root, design, paint::gelcoat, Detail::Low).sailAssembly;
    if (!design.rig) return;

    AddHoistedSail(mastBoom, "ClothSail", paint::nonSlip);
    AddHoistedSail(mastBoom, "GhostSail", paint::nonSlip, {1, 1, 1, 0.45f});

    // A burgee at the masthead in the boat's colour, and its number on the sail.
    const float top = mainsailShape.luff * hoistedMainsail.y;
    const MeshPtr burgee = SharedMesh("Burgee", [&](MeshBuilder& b) {
        b.Extrude({{-0.02f, 0, 0}, {-0.02f, 0.8f, 0}, {-0.02f, 0.4f, -1.4f}}, {0.04f, 0, 0})
            .Sphere({0, 0.4f, 0}, 0.3f, 6, 4);
    });
    AddPart(mastBoom, "ColourPatch", burgee, {0, top, 0});
    for (int number = 1; number <= 3; ++number) {
        auto& label = mastBoom.AddChild(fmt::format("SailNum{}", number), {0, top * 0.42f, -1})
                          .AddComponent<engine::WorldLabel>();
        label.text = NumberText(number);
        label.color = paint::navy;
        label.size = 1.3f;
    }
}

SceneryBoat BuildSceneryBoat(GameObject& root, BoatType type, Color topsides, Detail detail) {
    const BoatDesign& design = DesignOf(type);
    const SceneryBoat boat = BuildBareBoat(root, design, topsides, detail);
    if (design.rig) AddHoistedSail(boat.sailAssembly, "Mainsail", topsides);
    return boat;
}

void AppendMooredBoat(MeshBuilder& b, BoatType type, Color topsides) {
    const BoatDesign& design = DesignOf(type);
    // Taken before the append, so that the recolouring starts at this shell and spares the scenery
    // already in the mesh. The shell's red channel serves as a shade for the topsides colour,
    // which keeps the bottom darker. The fittings come after the edit and keep their own colours.
    const int first = b.VertexCount();
    b.Append(*ShellMesh(design, Detail::Low)).Edit(first, [&](engine::Vertex& vertex) {
        vertex.color = topsides.Shaded(vertex.color.r);
    });
    b.Append(*FitOutMesh(design, Detail::Low));
    if (design.rig) AppendStowedRig(b, design, paint::navy);
}

}  // namespace content

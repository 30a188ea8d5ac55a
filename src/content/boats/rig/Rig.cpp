/*
 * Builds the mast, boom, jib, mainsheet and wind indicators as named objects under the boat's
 * model. Most of the geometry is in the rig's space, which the "Rig" object moves to the mast foot
 * and scales to the boat. AddSpars has to run before AddMainsheet, which takes the boom object
 * that it returns and looks up "BoomPivot" in it. Low detail keeps these objects but leaves out
 * some meshes and the cloth. AppendStowedRig instead draws a bare mast and covered boom straight
 * into a given mesh.
 */
#include "content/boats/rig/Rig.h"

#include "content/boats/rig/Mainsail.h"

namespace content {
namespace {

// In the rig's space, from the foot of the mast.
constexpr float gooseneck = 1.25f;
// Follows the hoisted sail: 1.25 + 1.7 * 2.7 + 0.1 gives 5.94, and the hounds come to about 4.87.
constexpr float masthead = gooseneck + mainsailShape.luff * hoistedMainsail.y + 0.1f;
constexpr float hounds = masthead * 0.82f;
constexpr float boomLength = 3.05f;
/// The angle at which SetMySail holds a level boom.
constexpr float boomRestPitch = 4;

constexpr int jibBoneCount = 12;
constexpr float jibBoneSpacing = 0.19f;
// The foot is 11 spacings, 2.09, so the last of the 12 bones stands at its after end.
constexpr SailShape jibShape{.name = "Jib",
                             .luff = 5,
                             .foot = jibBoneSpacing * (jibBoneCount - 1),
                             .roach = 0,
                             .clewRise = 1.15f,
                             .depth = 0.3f};

int SidesFor(Detail detail) {
    return detail == Detail::High ? 8 : 4;
}

void BuildMast(MeshBuilder& b, const BoatDesign& design, Detail detail) {
    const RigPlan& rig = *design.rig;
    // The rig is scaled afterwards, so dividing by the root makes the finished mast thicken with
    // the root of the scale: at scale 4 it is 0.025 here and 0.1 on the boat.
    const float radius = 0.05f / std::sqrt(rig.scale);
    b.Paint(paint::alloy)
        .Smooth()
        .Taper(Vec3{0}, {0, masthead, 0}, radius, radius * 0.55f, SidesFor(detail), false)
        .Flat();
    if (detail == Detail::Low) return;

    Vec3 chainPlate = design.hull.Gunwale(rig.mastFoot.z - 0.45f * rig.scale, 0.08f);
    chainPlate.x += design.hullSpacing / 2;
    // The hull's points are in the boat's space. This undoes the mast foot and then the scale of
    // the "Rig" object, so that the shrouds end at the gunwale once that is applied.
    chainPlate = (chainPlate - rig.mastFoot) / rig.scale;
    const Vec3 top{0, hounds, 0};
    const Vec3 spreaderTip = Lerp(chainPlate, top, 0.55f) + Vec3{0.12f, 0, 0};
    b.Mirrored([&] {
        b.Paint(paint::rubber).Tube({chainPlate, spreaderTip, top}, 0.008f / std::sqrt(rig.scale), 3);
        b.Paint(paint::alloy).Tube({{0, spreaderTip.y, 0}, spreaderTip}, radius * 0.3f, 3);
    });
}

MeshPtr BoomMesh(Detail detail) {
    return DetailedMesh("Boom", detail, [&](MeshBuilder& b) {
        // Cancels the pitch that AddSpars gives "BoomPivot", so the boom is level at rest. Both
        // must use boomRestPitch.
        b.Push(Vec3{0}, {-boomRestPitch, 0, 0}).Paint(paint::carbon).Smooth();
        b.Cylinder({0, -0.03f, 0}, {0, -0.03f, -boomLength}, 0.04f, SidesFor(detail));
        if (detail == Detail::High)
            b.Paint(paint::yellow).Tube({{0, -0.05f, -0.85f}, {0, -0.85f, -0.05f}}, 0.014f, 3);  // vang
        b.Pop();
    });
}

/// An arrow that points into the wind along +z, with its vane behind.
MeshPtr VaneMesh() {
    return SharedMesh("WindVane", [](MeshBuilder& b) {
        b.Paint(paint::carbon)
            .Tube({{0, 0, -0.3f}, {0, 0, 0.3f}}, 0.012f, 3)
            .Cone({0, 0, 0.25f}, {0, 0, 0.42f}, 0.045f, 4);
        b.Paint(paint::red).Extrude({{0, 0, -0.1f}, {0, 0.13f, -0.45f}, {0, -0.13f, -0.45f}}, {0.01f, 0, 0});
    });
}

/// A line kept taut between its own origin and another object.
class TautLine final : public Component {
public:
    TautLine(GameObject& end, float thickness) : end_(end), thickness_(thickness) {}

    void LateUpdate() override {
        GameObject& line = Object();
        // Measured in the parent's space, so the line stays right however the boat moves or heels.
        const Vec3 span = line.Parent()->InverseTransformPoint(end_->Position()) - line.LocalPosition();
        line.SetLocalRotation(engine::LookRotation(span));
        // Expects a mesh of length 1 along +z and diameter 1, as "Rope" is. The scale then gives
        // the true length and thickness.
        line.SetLocalScale({thickness_, thickness_, glm::length(span)});
    }

private:
    ObjectHandle end_;
    float thickness_;
};

}  // namespace

GameObject& AddSpars(GameObject& model, const BoatDesign& design, Detail detail) {
    // The stays and the radius depend on the design, so the name carries its type. The boom is the
    // same for all and needs no such suffix.
    const MeshPtr mast = DetailedMesh(fmt::format("Mast{}", static_cast<int>(design.type)), detail,
                                      [&](MeshBuilder& b) { BuildMast(b, design, detail); });
    GameObject& rig = AddPart(model, "Rig", mast, design.rig->mastFoot, Material::Lit({}, 0.5f));
    rig.SetLocalScale(Vec3{design.rig->scale});

    GameObject& vane = rig.AddChild("WindIndicator", {0, masthead + 0.1f, 0});
    if (detail == Detail::High) AddMesh(vane, VaneMesh());

    GameObject& mastBoom = rig.AddChild("MainsailMastBoom", {0, gooseneck, 0});
    AddPart(mastBoom, "BoomPivot", BoomMesh(detail)).SetLocalEuler({boomRestPitch, 0, 0});
    return mastBoom;
}

GameObject& AddJib(GameObject& model, const RigPlan& rig, Detail detail) {
    const Vec3 forestay = rig.mastFoot + Vec3{0, hounds * rig.scale, 0.05f} - *rig.jibTack;
    GameObject& jib = model.AddChild("Jib", *rig.jibTack);
    // Tilts the luff from upright onto the line from the tack to the hounds. A forestay of (0, 4,
    // -3) gives about -36.9 degrees, and its length of 5 a scale of 1. Its x is left out, so the
    // tack belongs on the centreline.
    jib.SetLocalEuler({std::atan2(forestay.z, forestay.y) * engine::radToDeg, 0, 0});
    jib.SetLocalScale(Vec3{glm::length(forestay) / jibShape.luff});

    GameObject& sail = jib.AddChild("jib11");
    GameObject& armature = sail.AddChild("Armature");
    std::vector<ObjectHandle> bones;
    bones.reserve(jibBoneCount);
    for (int i = 0; i < jibBoneCount; ++i) {
        bones.emplace_back(
            armature.AddChild(fmt::format("Bone{}", i), {0, 0, -jibBoneSpacing * static_cast<float>(i)}));
    }
    if (detail == Detail::Low) {
        AddSetSail(sail, "SetSail", jibShape, rig.trim, sail);
        return sail;
    }

    // Each vertex follows the bones below it, so the narrow top takes the curve of the luff alone, and twists open.
    const auto skin = [](float /*u*/, float /*v*/, engine::Vertex& vertex) {
        // The distance aft in spacings is the place along the bones: z = -0.38 falls on bone 2.
        vertex.skin = SkinAlongBones(-vertex.position.z / jibBoneSpacing, jibBoneCount, 0.55f);
    };
    AddCloth(sail, SailMesh(jibShape, detail, rig.trim, skin), Material::Sail({}, 7), bones);
    return sail;
}

void AddDeckIndicators(GameObject& model, const BoatDesign& design, Detail detail) {
    constexpr float height = 0.75f;
    const MeshPtr staff = SharedMesh("IndicatorStaff", [](MeshBuilder& b) {
        b.Paint(paint::carbon).Tube({{0, -height, 0}, {0, 0.05f, 0}}, 0.012f, 3);
    });
    // A pennant that streams along -z, one leaf upright and one level.
    const MeshPtr pennant = SharedMesh("IndicatorPennant", [](MeshBuilder& b) {
        for (const Vec3 across : {engine::axisUp, engine::axisRight}) {
            b.Sheet(4, 1, [&](float u, float v, engine::Vertex& vertex) {
                vertex.position = Vec3{0, 0, -0.6f * u} + across * ((v - 0.5f) * 0.11f * (1 - 0.8f * u));
            });
        }
    });

    const float z = design.rig ? design.rig->mastFoot.z + 0.3f : design.hull.Middle();
    // Raised by the length of the staff, whose mesh hangs down by the same height, so its foot
    // meets the deck.
    const Vec3 starboard = design.hull.Gunwale(z, 0.08f) + Vec3{design.hullSpacing / 2, height, 0};
    for (const float side : {1.0f, -1.0f}) {
        GameObject& indicator =
            model.AddChild(side > 0 ? "WindIndicatorDS" : "WindIndicatorDP", starboard * Vec3{side, 1, 1});
        if (!design.rig || detail == Detail::Low) continue;
        AddMesh(indicator, staff);
        AddMesh(indicator, pennant, Material::Flag(side > 0 ? paint::green : paint::red, 0.05f));
    }
}

void AddMainsheet(GameObject& model, GameObject& mastBoom, const BoatDesign& design) {
    constexpr float alongBoom = 1.55f;
    const MeshPtr rope = SharedMesh("Rope", [](MeshBuilder& b) { b.Tube({Vec3{0}, engine::axisForward}, 0.5f, 4); });
    // Uses the same alongBoom as the block on the boom, scaled to the boat, so the sheet runs
    // straight up when the boom is amidships.
    const Vec3 block{0, design.cockpit ? design.cockpit->floor : design.hull.sternHeight,
                     design.rig->mastFoot.z - alongBoom * design.rig->scale};
    GameObject& boomBlock = mastBoom.FindChild("BoomPivot")->AddChild("BoomBlock", {0, -0.15f, -alongBoom});
    AddPart(model, "Mainsheet", rope, block, Material::Lit(paint::red)).AddComponent<TautLine>(boomBlock, 0.028f);
}

void AppendStowedRig(MeshBuilder& b, const BoatDesign& design, Color cover) {
    b.Push(design.rig->mastFoot, Vec3{0}, Vec3{design.rig->scale});
    // Low detail yields the mast alone, without shrouds. It sets its own paint, so the cover's
    // colour has to come after it.
    BuildMast(b, design, Detail::Low);
    b.Paint(cover).Smooth().Taper({0, gooseneck, 0}, {0, gooseneck - 0.05f, -boomLength}, 0.16f, 0.07f, 5).Flat().Pop();
}

}  // namespace content

/*
 * Describes the objects that courses are made of and registers them by name. A recipe receives an
 * empty root and adds meshes, flat decals, tagged colliders and the components that drive them.
 * The tags sit on child objects, so one root can hold several volumes that mean different things
 * to a hull, as the gate does. Once a recipe is done, AddMarkers gives the root what the editor
 * needs, and that order matters.
 */
#include "content/trials/TrialTemplates.h"

#include "content/boats/SceneryBoats.h"
#include "content/trials/TrialMeshes.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/WorldLabel.h"
#include "game/Prelude.h"
#include "sailing/contact/ContactTags.h"
#include "sailing/course/BounceGo.h"
#include "sailing/course/FindAReference.h"
#include "sailing/course/FlashGate.h"
#include "sailing/environment/MarkMaster.h"
#include "sailing/wind/Tide.h"
#include "sailing/wind/TideDetection.h"
#include "sailing/wind/TideMaster.h"
#include "sailing/wind/Wind.h"
#include "sailing/wind/WindMaster.h"
#include "timetrial/TimeTrial.h"
#include "timetrial/WindPatchLook.h"

namespace content {

using engine::AddMesh, engine::Material, engine::MeshPtr, engine::Shape;
using engine::colors::white;

namespace {

// Across a wind or tide patch of scale 1.
constexpr float patchSize = 20;
constexpr float solidHeight = 6;
constexpr Color gateLight = Color::Hex(0xFFE97A, 0.9f);

// The hulls tell what they have met by its tag.
GameObject& AddVolume(GameObject& parent, std::string name, const char* contact, Shape shape, Vec2 extent,
                      Vec3 position = Vec3{0}) {
    // The volume is a child with a tag of its own, and extent holds full widths along x and z, not
    // halves.
    GameObject& volume = parent.AddChild(std::move(name), position);
    volume.SetTag(contact);
    volume.AddComponent<Collider>(shape, Vec3{extent.x, solidHeight, extent.y});
    return volume;
}

GameObject& AddPatch(GameObject& root, const char* kind, Shape shape) {
    GameObject& patch = root.AddChild("Patch");
    patch.SetTag(kind);
    // Set to answer rays only, unlike the volumes that hulls meet. It is 1 high about 0.55, so it
    // spans 0.05 to 1.05, just above the water.
    patch.AddComponent<Collider>(shape, Vec3{patchSize, 1, patchSize}, Vec3{0, 0.55f, 0}).raysOnly = true;
    return patch;
}

GameObject& AddDecal(GameObject& parent, std::string name, MeshPtr mesh, const Material& material, Vec2 scale) {
    GameObject& decal = parent.AddChild(std::move(name));
    // Decals lie flat in x and z, so y keeps its scale. For a mesh one unit across, the scale is
    // simply its size.
    decal.SetLocalScale({scale.x, 1, scale.y});
    AddMesh(decal, std::move(mesh), material);
    return decal;
}

void BuildLand(GameObject& root, MeshPtr mesh, Vec2 extent) {
    AddMesh(root, std::move(mesh));
    // The disc is wider than the land on all sides, since its rim fades out: a sand bar of 12 by
    // 40 gets shallows of 24 by 58. The long side has the smaller factor to keep the margins
    // alike, 6 and 9.
    AddDecal(root, "Shallows", trialmesh::SoftDisc(), Material::Shallows(), extent * Vec2{2, 1.45f});
    // A little smaller than the land's nominal size, 11.4 by 38 for the sand bar.
    AddVolume(root, "Shore", tag::land, Shape::Cylinder, extent * 0.95f);
}

void BuildObstacle(GameObject& root, MeshPtr mesh, const char* contact, Shape shape, Vec2 extent) {
    AddMesh(root, std::move(mesh), Material::Lit(white, 0.2f));
    AddDecal(root, "Shadow", engine::UnitSquare(), Material::Shadow(0.3f), extent * 1.5f);
    AddVolume(root, "Body", contact, shape, extent);
}

void BuildMooredBoat(GameObject& root, BoatType type, Color topsides) {
    const auto& hull = DesignOf(type).hull;
    // The root's name goes into the mesh's name, which keeps the boat types apart. It must be set
    // before this recipe runs.
    const MeshPtr mesh = engine::SharedMesh("Trial" + root.Name(), [&](engine::MeshBuilder& b) {
        // Shifts the hull by its middle so that it is centred on the root, as the shadow and the
        // collider are.
        AppendMooredBoat(b.Push({0, 0, -hull.Middle()}), type, topsides);
    });
    BuildObstacle(root, mesh, tag::startBoat, Shape::Cylinder, {hull.beam, hull.Length()});
}

void BuildGate(GameObject& root) {
    constexpr int lights = 8;
    constexpr float side = trialmesh::gateWidth / 2;
    AddMesh(root, trialmesh::GateBuoys(), Material::Lit(white, 0.4f));
    // Spans the whole gap between the buoys but is just 1 deep, so it is met on the line itself.
    AddVolume(root, unnumberedGate, tag::gate, Shape::Box, {trialmesh::gateWidth, 1});
    AddDecal(root, "Line", engine::UnitSquare(), Material::Decal(gateLight.WithAlpha(0.35f)),
             {trialmesh::gateWidth, 0.5f});

    auto& flash = root.AddComponent<FlashGate>();
    // The sign of x decides which list a side's lights join: -9 fills liLinesOne and 9 fills
    // liLinesOther.
    for (const float x : {-side, side}) {
        AddVolume(root, "Buoy", tag::hardObject, Shape::Cylinder, Vec2{1.2f}, {x, 0, 0});
        for (int i = 0; i < lights; ++i) {
            GameObject& light = AddDecal(root, "Light", trialmesh::Chevron(), Material::Decal(gateLight), Vec2{1});
            const int fromMiddle = i - lights / 2;
            // The lights stand inside the buoys, at 6.48 of the 9 to either side, and are added in
            // order along +z, 2.2 apart.
            light.SetLocalPosition({x * 0.72f, 0, 2.2f * static_cast<float>(fromMiddle)});
            (x < 0 ? flash.liLinesOne : flash.liLinesOther).emplace_back(light);
        }
    }
}

void BuildLollipop(GameObject& root) {
    root.AddComponent<MarkMaster>();
    AddMesh(root, trialmesh::LollipopStick());
    // At 2.4 across, wider than the head's 1.7, so a boat needn't hit the sweet dead centre.
    AddVolume(root, "Body", tag::addedMark, Shape::Cylinder, Vec2{2.4f});

    // A child of its own, so that the bounce moves the head and leaves the stick and the collider
    // still. The head reaches down to 1.85 and the stick up to 2.3, so a rise of 0.15 doesn't part
    // them.
    GameObject& head = root.AddChild("Head", {0, 2.7f, 0});
    AddMesh(head, trialmesh::LollipopHead(), Material::Lit(white, 0.8f));
    auto& bounce = head.AddComponent<BounceGo>();
    bounce.bounceRate = 2.5f;
    bounce.bounceMax = 0.15f;
}

void BuildFinish(GameObject& root) {
    AddMesh(root, trialmesh::FinishCubes());
    AddMesh(root.AddChild("Flags"), trialmesh::FinishFlags(), Material::Flag(white, 0.35f));
    AddDecal(root, "Line", trialmesh::FinishLine(), Material::Decal(white.WithAlpha(0.8f)), Vec2{1});
    // As deep as the chequered line, which is two squares of finishWidth / 20, or 1.4 each. The
    // 2.8 is written out, so a change of finishWidth needs a change here too.
    AddVolume(root, "FinishLine", tag::trialFinish, Shape::Box, {trialmesh::finishWidth, 2.8f});

    // Clear of the flags, whose tops are at 7.9.
    auto& sign = root.AddChild("Sign", {0, 10, 0}).AddComponent<engine::WorldLabel>();
    sign.text = "FINISH";
    sign.size = 4;
    sign.color = Color::Hex(0xE2362F);
}

void BuildTide(GameObject& root) {
    auto& master = root.AddComponent<TideMaster>();
    // The patch must exist before the next line puts the Tide on it.
    master.patch = AddPatch(root, "tide", Shape::Box);
    master.patch->AddComponent<Tide>();
    // Running water is a shade deeper than the slack beside it.
    AddDecal(root, "Stream", engine::UnitSquare(), Material::Decal(Color::Hex(0x082E70, 0.4f), -1), Vec2{patchSize});

    // The name matters: AddMarkers looks for it and adds an empty one if it isn't there. Being
    // apart from the patch, the arrow can change without altering the collider.
    master.graphic = root.AddChild("PatchGraphic");
    AddDecal(*master.graphic, "Arrow", trialmesh::FlowArrow(), Material::Decal(Color::Hex(0x7FE7FF, 0.7f)), {12, 6});
}

void BuildWind(GameObject& root) {
    auto& master = root.AddComponent<WindMaster>();
    master.patchWind = AddPatch(root, "wind", Shape::Cylinder);
    master.patchGraphic = root.AddChild("PatchGraphic");
    // The arrow has an object of its own below the graphic, so each of the two can be moved or
    // scaled without the other.
    master.subGraphic = AddDecal(*master.patchGraphic, "Arrow", trialmesh::FlowArrow(),
                                 Material::Decal(white.WithAlpha(0.7f)), Vec2{1});

    auto& look = root.AddComponent<WindPatchLook>();
    look.wind = master.patchWind->AddComponent<Wind>();
    // 23 across, over a patch of 20. The lull's disc fades towards its rim and is solid for about
    // the inner 15, so an equal size would look too small.
    const Vec2 visible{patchSize * 1.15f};
    look.gust = AddDecal(root, "Gust", engine::UnitSquare(), Material::Gust(), visible);
    look.lull =
        AddDecal(root, "Lull", trialmesh::SoftDisc(), Material::Decal(Color::Hex(0xD9F1FA, 0.42f), -1), visible);
}

// Streaks that show the tide where they lie, as long as it is strong.
void BuildTideWiggle(GameObject& root) {
    auto& detection = root.AddComponent<TideDetection>();
    // High above the water, so that a ray cast down from it meets the patches from above.
    detection.tideRayStart = root.AddChild("RayStart", {0, 30, 0});
    detection.tideEffectOnRotation = root.AddChild("Direction");
    // Length hangs below Direction, so a stretch is applied first and then turned with the flow,
    // not skewed by it.
    detection.tideEffectOnLength = detection.tideEffectOnRotation->AddChild("Length");

    // The detection squeezes its indicator to a tenth of its width.
    GameObject& streaks = AddDecal(*detection.tideEffectOnLength, "Streaks", trialmesh::TideStreaks(),
                                   Material::Decal(white.WithAlpha(0.6f)), {10, 3});
    auto& drift = streaks.AddComponent<BounceGo>();
    drift.bounceAxis = "x";
    drift.bounceRate = 2;
    drift.bounceMax = 3;
}

// Runs after the recipe, since it must see whether there is a PatchGraphic already. Tide and wind
// bring their own; the others get an empty one, so every template has such a child. FindAReference
// comes last, when all the children are in place.
void AddMarkers(GameObject& root) {
    AddMesh(root.AddChild("Location"), trialmesh::LocationPin(), Material::Unlit());
    AddMesh(root.AddChild("SelectedObj"), trialmesh::SelectionMarker(), Material::Unlit(Color::Hex(0xFF9F38)));
    if (!root.FindChild("PatchGraphic")) root.AddChild("PatchGraphic");
    root.AddComponent<FindAReference>();
}

// Templates by name. The lambdas capture nothing, which lets them turn into plain function
// pointers and the table be constexpr; one with a capture wouldn't compile here.
constexpr std::pair<const char*, void (*)(GameObject&)> recipes[] = {
    {"TTIslandLongSand", [](GameObject& root) { BuildLand(root, trialmesh::SandBar(), trialmesh::sandBarSize); }},
    {"TTIslandLong", [](GameObject& root) { BuildLand(root, trialmesh::Island(), trialmesh::islandSize); }},
    {"TTMarkYellow",
     [](GameObject& root) { BuildObstacle(root, trialmesh::YellowMark(), tag::mark, Shape::Cylinder, Vec2{1.8f}); }},
    {"TTFlashingGate", BuildGate},
    {"TTBoatDinghyHullMastLow",
     [](GameObject& root) { BuildMooredBoat(root, BoatType::Dinghy, Color::Hex(0xE8654F)); }},
    {"TTBoatSuperYachtHullMast",
     [](GameObject& root) { BuildMooredBoat(root, BoatType::SuperYacht, Color::Hex(0x1B3A66)); }},
    {"TTPontoonBox",
     [](GameObject& root) {
         BuildObstacle(root, trialmesh::Pontoon(), tag::hardObject, Shape::Box, trialmesh::pontoonSize);
     }},
    {"TTPontoonRamp",
     [](GameObject& root) {
         BuildObstacle(root, trialmesh::Ramp(), tag::hardObject, Shape::Box, trialmesh::rampSize);
     }},
    {"TTLollypop", BuildLollipop},
    {"TTTide", BuildTide},
    {"TTWind", BuildWind},
    {"TTFinishCube", BuildFinish},
    {"TideWiggle", BuildTideWiggle},
};

}  // namespace

void RegisterTrialTemplates() {
    for (const auto& recipe : recipes) {
        // The recipe's pointer is copied into the closure, so nothing refers to the loop's
        // variable when a template is built later.
        Templates::Register({recipe.first, [build = recipe.second](GameObject& root) {
                                 build(root);
                                 AddMarkers(root);
                             }});
    }
}

}  // namespace content

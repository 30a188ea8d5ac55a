/*
 * Builds the parts that surround a boat: shadow, trails, foam, the lee where the wind is weaker,
 * the upwind aid and the outline for the view from above. BuildAroundModel() calls a helper for
 * each larger group and hands it the design, from whose hull and rig most sizes are derived. Many
 * of the objects are created inactive under fixed names, ready to be switched on.
 */
#include <utility>

#include "content/boats/BoatModels.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/TrailRenderer.h"
#include "sailing/course/WakeGenerator.h"
#include "sailing/funcAngVec.h"
#include "sailing/wind/Wind.h"

namespace content {
namespace {

using engine::ParticleEmitter;
using engine::TrailRenderer;

/// Throws foam in proportion to the boat's speed, so that a boat at rest leaves none.
class FoamBySpeed final : public Component {
public:
    explicit FoamBySpeed(float perUnit) : perUnit_(perUnit) {}

    // Starts from the present position, so that ground covered while the object was inactive does
    // not count as one frame's burst of speed.
    void OnEnable() override { last_ = Object().Root().Position(); }
    void LateUpdate() override {
        constexpr float fastest = 8;
        const Vec3 here = Object().Root().Position();
        // exchange() stores the new position and returns the old one in the same step. The floor
        // of 1e-4 keeps a frame with no elapsed time from dividing by zero.
        const float speed = glm::distance(here, std::exchange(last_, here)) / std::max(Time::Delta(), 1e-4f);
        // With 7 per unit, a speed of 3 gives a rate of 21, and from 8 upwards it stays at 56.
        GetComponent<ParticleEmitter>()->rate = perUnit_ * std::min(speed, fastest);
    }

private:
    float perUnit_;
    Vec3 last_{0};
};

GameObject& AddHidden(GameObject& parent, std::string name, Vec3 position = Vec3{0}) {
    GameObject& object = parent.AddChild(std::move(name), position);
    object.SetActive(false);
    return object;
}

ParticleEmitter& AddFoam(GameObject& object, float size, float perUnit) {
    object.AddComponent<WakeGenerator>();
    auto& foam = object.AddComponent<ParticleEmitter>();
    foam.shape = engine::SpriteShape::Foam;
    foam.facing = engine::SpriteFacing::OnWater;
    foam.lifetime = 1.6f;
    foam.area = {size * 2, 0, size};
    foam.spread = 80;
    foam.speed = size;
    foam.startSize = size;
    foam.endSize = size * 2.4f;
    foam.color = {1, 1, 1, 0.55f};
    foam.maxParticles = 40;
    if (perUnit > 0) object.AddComponent<FoamBySpeed>(perUnit);
    return foam;
}

// Starts as foam of half the size, then overrides its look and motion. The area, the start and end
// sizes, the limit of 40 particles and the link to speed stay as AddFoam() set them.
void AddSpray(GameObject& object, Vec3 direction, float size) {
    ParticleEmitter& spray = AddFoam(object, size * 0.5f, 5);
    spray.shape = engine::SpriteShape::Glow;
    spray.facing = engine::SpriteFacing::Camera;
    spray.lifetime = 0.6f;
    spray.direction = glm::normalize(direction);
    spray.spread = 22;
    spray.speed = 3.2f;
    spray.gravity = 7;
    spray.color.a = 0.75f;
}

void AddWakes(GameObject& model, const BoatDesign& design, Detail detail) {
    const HullShape& hull = design.hull;
    // The root makes foam grow more slowly than the hull: a beam of 0.9 gives about 0.24 and one
    // of 21 about 1.15.
    const float size = std::sqrt(hull.beam) * 0.25f;
    // At low detail the two stern emitters get 0 and so no FoamBySpeed; the planing spray and wash
    // below ignore this factor.
    const float rate = detail == Detail::High ? 1 : 0;
    const Vec3 stern{0, 0, hull.stern + 0.2f};
    // A stern that drags churns the water; a well-trimmed boat leaves it almost clean.
    AddFoam(AddHidden(model, "WakeBubbleGen", stern), size * 1.7f, 7 * rate);
    AddFoam(model.AddChild("WakeStreamGen", stern), size * 0.7f, 2 * rate);

    GameObject& planing = AddHidden(model, "WakePlanningGen");
    const Vec3 shoulder = hull.Gunwale(hull.Middle() + hull.Length() * 0.2f) * Vec3{0.8f, 0, 1};
    AddSpray(planing.AddChild("SprayPort", shoulder * Vec3{-1, 1, 1}), {-1, 0.7f, 0.3f}, size);
    AddSpray(planing.AddChild("SprayStarboard", shoulder), {1, 0.7f, 0.3f}, size);
    AddFoam(planing.AddChild("Wash", stern), size * 2, 3);
}

/// Four patches, each weaker and smaller than the last, that reach downwind along -z. The boat samples the wind at a
/// point upwind of them all.
void AddWindShadow(GameObject& model, const BoatDesign& design) {
    constexpr Vec2 patchSizes[] = {{9, 25}, {7, 19}, {5, 14}, {3.5f, 8}};
    constexpr float clearance = 1.5f;
    constexpr int slowerWins = 2;
    // Without a rig the beam stands in: a beam of 1.8 gives 0.6, so the first patch shrinks from 9
    // by 25 to 5.4 by 15.
    const float scale = design.rig ? design.rig->scale : design.hull.beam / 3;

    GameObject& group = model.AddChild("windShadow");
    group.AddChild("WindDetectionRayStart", {0, 30, 2});
    GameObject& help = AddHidden(group, "HelpWindBoatShadow");
    // Radius 0.5, so that scaling by a patch's extent makes the disc span it exactly.
    const MeshPtr disc = SharedMesh("UnitDisc", [](MeshBuilder& b) { b.Disc(Vec3{0}, 0.5f, 20); });
    for (int number = 1; const Vec2 size : patchSizes) {
        const Vec3 extent{size.x * scale, 1, size.y * scale};
        // The near edges all lie at z -1.5, so the patches overlap rather than follow one another.
        // At scale 1 the one 25 long is centred at -14 and the one 8 long at -5.5.
        const Vec3 centre{0, 0.55f, -clearance - extent.z / 2};
        GameObject& patch = group.AddChild(fmt::format("windShadow ({})", number++), centre);
        patch.SetTag("wind");
        patch.AddComponent<Collider>(engine::Shape::Cylinder, extent).raysOnly = true;
        patch.AddComponent<Wind>().windPri = slowerWins;
        AddPart(help, "Shade", disc, centre, Material::Decal(Color::Hex(0xFFE9B8, 0.16f))).SetLocalScale(extent);
    }
}

/// Lies with +z upwind. Starboard tack heads to the left of the wind.
void AddUpwindAid(GameObject& model, const BoatDesign& design) {
    constexpr float closeHauled = 45;
    const MeshPtr zone = SharedMesh("NoGoZone", [](MeshBuilder& b) {
        // Bands, since a thin wash of red over the blue of the sea only looks muddy.
        for (const float inner : {0.24f, 0.38f, 0.52f, 0.66f}) {
            b.Paint(Color::Hex(0xFF5F57, 1.2f - inner))
                .Sector(Vec3{0}, inner, inner + 0.065f, -closeHauled, closeHauled);
        }
    });
    const MeshPtr arrow = SharedMesh("CloseHauledArrow", [](MeshBuilder& b) {
        b.Arrow({0, 0, 0.2f}, {0, 0, 0.82f}, 0.018f, 0.07f, 0.09f);
    });
    const MeshPtr target = SharedMesh("UpwindTarget", [](MeshBuilder& b) {
        b.Paint(paint::yellow).Ring(Vec3{0}, 1.1f, 1.5f, 20).Disc(Vec3{0}, 0.5f, 12);
        b.Cone({0, 3.2f, 0}, {0, 1.4f, 0}, 0.7f, 8);
    });

    GameObject& group = model.AddChild("goUpwind");
    const float reach = 10 + design.hull.bow * 2;
    const auto addShape = [&](std::string name, const MeshPtr& mesh, float yaw, const Material& material) {
        GameObject& shape = AddHidden(group, std::move(name));
        shape.SetLocalEuler({0, yaw, 0});
        // Scaled here, not on the group, so that the targets and spawn points keep plain
        // distances. With a bow at 2.8 the reach is 15.6, which puts the arrow's tip at about
        // 12.8.
        shape.SetLocalScale({reach, 1, reach});
        // A motor goes where it likes.
        if (design.rig) AddMesh(shape, mesh, material);
    };
    addShape("goNoGoZone", zone, 0, Material::Decal({}, 1));
    addShape("goCloseHauledStar", arrow, -closeHauled, Material::Decal(Color::Hex(0x5BF08C), 2));
    addShape("goCloseHauledPort", arrow, closeHauled, Material::Decal(Color::Hex(0x5BF08C), 2));
    for (const float side : {-1.0f, 1.0f}) {
        // Side -1 gives -45 degrees, the same angle as goCloseHauledStar, so the Star names belong
        // together.
        const Vec3 place = funcAngVec::AngleValueToV3(side * closeHauled, reach) + Vec3{0, 0.15f, 0};
        AddMesh(AddHidden(group, side < 0 ? "TargetUpwindStar" : "TargetUpwindPort", place), target, Material::Unlit());
    }
    group.AddChild("spawnUpwindStar", {0, 0, 25});
    group.AddChild("spawnUpwindStarFar", {0, 0, 60});
}

/// For the yacht that its sails steer: each sail's pull, and the points at which the forces act.
void AddForceArrows(GameObject& model) {
    // One unit long from its foot along +z, so a z scale sets the length and leaves the foot in
    // place.
    const MeshPtr arrow = SharedMesh("ForceArrow", [](MeshBuilder& b) {
        b.Smooth().Cylinder(Vec3{0}, {0, 0, 0.8f}, 0.09f, 6).Cone({0, 0, 0.8f}, {0, 0, 1}, 0.26f, 8);
    });
    AddMesh(AddHidden(model, "arrowMainsail"), arrow, Material::Lit(paint::orange));
    AddMesh(AddHidden(model, "arrowJib"), arrow, Material::Lit(paint::green));
    for (const char* name : {"BoatCORAct", "MainsailCOEAct", "JibCOEAct"}) model.AddChild(name);
}

}  // namespace

void AddShadowAndWake(GameObject& boat, const BoatDesign& design) {
    const HullShape& hull = design.hull;
    GameObject& shadow = AddPart(boat, "Shadow", engine::UnitSquare(), {0, 0, hull.Middle()}, Material::Shadow());
    shadow.SetLocalScale({design.OverallBeam() * 1.7f, 1, hull.Length() * 1.3f});

    // A spacing of 6 puts two hulls at -3 and 3, while a single hull with spacing 0 stays in the
    // middle. With a count of 0 the craft gets its shadow but no trails.
    for (int i = 0; i < design.hullCount; ++i) {
        const Vec3 origin{design.hullSpacing * (static_cast<float>(i) - 0.5f), 0, hull.stern + hull.Length() * 0.15f};
        auto& wake = boat.AddChild("Wake", origin).AddComponent<TrailRenderer>();
        wake.lifetime = 2.5f + hull.Length() / 6;
        wake.maxPoints = 14;
        wake.startWidth = hull.beam * 0.8f;
        wake.endWidth = hull.beam * 2.2f;
        wake.fullSpeed = 6;

        auto& bowWave = boat.AddChild("BowWave", {origin.x, 0, hull.bow - hull.overhang}).AddComponent<TrailRenderer>();
        bowWave.lifetime = 0.9f + hull.Length() / 6;
        bowWave.maxPoints = 8;
        bowWave.startWidth = hull.beam * 0.3f;
        bowWave.endWidth = hull.beam * 2;
        bowWave.fullSpeed = wake.fullSpeed;
        bowWave.layers = engine::layer::detail;
        bowWave.drawDistance = 8 * hull.Length();
    }
}

void BuildAroundModel(GameObject& model, const BoatDesign& design, Detail detail) {
    AddShadowAndWake(model, design);
    AddWakes(model, design, detail);
    AddWindShadow(model, design);
    AddUpwindAid(model, design);
    // YachtTiller and YachtForces have no design of their own and use this one, so the test takes
    // in all three yachts.
    if (design.type == BoatType::YachtWheel) AddForceArrows(model);
    if (design.type == BoatType::YachtWheel || design.type == BoatType::SuperYacht) model.AddChild("JibRef");

    // Far larger than the boat, to be seen in the view from high above.
    auto& outline = model.AddChild("BoatHeli", {0, 30, design.hull.Middle()}).AddComponent<engine::SpriteRenderer>();
    outline.shape = engine::SpriteShape::Hull;
    outline.layers = engine::layer::overhead;
    outline.color = paint::yellow;
    // The larger value is taken for each side on its own, so a boat 7.4 wide still shows 11
    // across, while one of 21 keeps its width.
    outline.size = glm::max(Vec2{design.OverallBeam(), design.hull.Length()}, Vec2{11, 24});
}

}  // namespace content

/*
 * Describes gusts, dropped marks, ripples and chequered markers, each as a name paired with a
 * function that fills in a root object. BuildCourse gives the wind and dropped-mark templates to
 * the environment, while RegisterCourseTemplates registers the other two. Small components settle
 * the looks that depend on the object's state, which they read from the WindMaster or MarkMaster
 * above them. BuildCelebration differs in that it makes its object at once, switched off.
 */
#include "content/course/CourseTemplates.h"

#include <algorithm>

#include "content/course/CourseShapes.h"
#include "content/ui/Theme.h"
#include "engine/render/ParticleEmitter.h"
#include "game/training/Celebration.h"
#include "sailing/contact/ContactTags.h"
#include "sailing/course/BounceGo.h"
#include "sailing/environment/MarkMaster.h"
#include "sailing/wind/Wavelet.h"
#include "sailing/wind/WindMaster.h"

namespace content {

namespace {

// Across a patch of scale 1. A gust's edges lie 1.4 to either side, so the three just overlap.
constexpr float patchSize = 1.5f;

/// Lets a gust's dark water build up and die away, instead of snapping on and off.
class GustFade : public Component {
public:
    void Update() override {
        constexpr float fadeSeconds = 2.5f;
        age_ += Time::Delta();
        const float timeLeft = Object().GetComponentInParent<WindMaster>()->TimeLeft();
        // The lesser of age and time left gives both the build-up and the fade. At age 1 the alpha
        // is 0.4, and with 0.5 left it is 0.2; a gust that lives for 4 seconds peaks at 0.8.
        GetComponent<engine::MeshRenderer>()->material.color.a = Clamp01(std::min(age_, timeLeft) / fadeSeconds);
    }

private:
    float age_ = 0;
};

// What WindMaster is told of a patch, kept together so that BuildWind can hand over each side
// alike.
struct GustPatch {
    ObjectHandle patch, windPath, track;
};

// `tack` is the side to which the best track through the patch heads: 1 to +x, -1 to -x.
GustPatch AddGustPatch(GameObject& gust, const std::string& name, float tack) {
    // The size is a full width: the middle patch reaches 0.75 to either side, and one centred at
    // 1.4 begins at 0.65.
    GameObject& patch = AddWindPatch(gust, name, Vec3{0}, Vec2(patchSize), 0);
    GameObject& water = patch.AddChild("Water");
    water.SetLocalScale(Vec3(patchSize * 1.15f));  // its soft edge fades across the patch's hard one
    AddMesh(water, engine::UnitSquare(), Material::Gust(0));
    water.AddComponent<GustFade>();

    const auto windArrows = SharedMesh("GustWindPath", [](MeshBuilder& b) {
        for (const float x : {-0.35f, 0.0f, 0.35f}) b.Arrow({x, 0, 0.45f}, {x, 0, -0.45f}, 0.025f, 0.1f, 0.2f);
    });
    const auto trackArrow = SharedMesh("GustTrack", [](MeshBuilder& b) {
        b.Arrow({0, 0, -0.6f}, {0, 0, 0.6f}, 0.04f, 0.16f, 0.16f);
    });
    GameObject& track = AddDecal(patch, "Track", trackArrow, coursecolor::bestTrack, 1);
    // The wind arrows point to -z, so this track lies 45 degrees off the wind: yaw 45 for a tack
    // of 1, and -45 for -1.
    track.SetLocalEuler({0, 45 * tack, 0});
    return {patch, AddDecal(patch, "WindPath", windArrows, coursecolor::windHelp), track};
}

void BuildWind(GameObject& root) {
    // The wind fans out at the edges. The track through each is the tack that this lifts.
    const GustPatch middle = AddGustPatch(root, "GustMiddle", -1);
    const GustPatch left = AddGustPatch(root, "GustLeft", 1);
    const GustPatch right = AddGustPatch(root, "GustRight", -1);

    // Belongs on the root, since GustFade looks for it upwards from the water of each patch.
    auto& wind = root.AddComponent<WindMaster>();
    wind.gustMiddle = middle.patch;
    wind.gustLeft = left.patch;
    wind.gustRight = right.patch;
    wind.goGustWindCentre = middle.windPath;
    wind.goGustWindLeft = left.windPath;
    wind.goGustWindRight = right.windPath;
    wind.goGustTrackCentre = middle.track;
    wind.goGustTrackLeft = left.track;
    wind.goGustTrackRight = right.track;
}

/// A mark that pops is a pink balloon; one that does not is yellow.
class MarkPaint : public Component {
public:
    void Start() override {
        // Read at Start because the builder cannot tell: it has only just added the MarkMaster, so
        // the flag still has its default there. The mesh carries no paint, so the colour comes
        // from the material alone.
        const bool pops = Object().GetComponentInParent<MarkMaster>()->markPopable;
        GetComponent<engine::MeshRenderer>()->material.color = pops ? Color::Hex(0xFF5FA2) : theme::yellowBright;
    }
};

void BuildDroppedMark(GameObject& root) {
    root.AddComponent<MarkMaster>();
    // The collider, tag and MarkReach sit apart from the buoy, so the bounce moves only what is
    // seen.
    GameObject& body = root.AddChild("Body");
    body.SetTag(tag::addedMark);
    body.AddComponent<Collider>(engine::Shape::Cylinder, Vec3{1.3f, 4, 1.3f});
    body.AddComponent<MarkReach>();

    GameObject& buoy = root.AddChild("Buoy");
    const auto mesh = SharedMesh("DroppedMark", [](MeshBuilder& b) {
        b.Smooth().Sphere({0, 0.35f, 0}, 0.7f, 10, 6);
        b.Cylinder({0, 1, 0}, {0, 2.1f, 0}, 0.04f, 4).Sphere({0, 2.25f, 0}, 0.22f, 6, 4);
    });
    AddMesh(buoy, mesh, Material::Lit(engine::colors::white, 0.6f));
    buoy.AddComponent<MarkPaint>();
    auto& bob = buoy.AddComponent<BounceGo>();
    bob.bounceRate = 2;
    bob.bounceMax = 0.06f;
}

void BuildWavelet(GameObject& root) {
    root.SetTag(waveletTag);
    // A cell of the sensors' grid, however the ripple is turned, and short of the next grid point.
    root.AddComponent<Collider>(engine::Shape::Cylinder, Vec3{11.4f, 0.1f, 11.4f}).raysOnly = true;

    // Comes before the sprite, which takes its first colour from it.
    auto& wavelet = root.AddComponent<Wavelet>();
    wavelet.WindRayStart = root.AddChild("WindRayStart", {0, 5, 0});
    auto& sprite = root.AddComponent<engine::SpriteRenderer>();
    sprite.shape = engine::SpriteShape::Ripple;
    sprite.facing = engine::SpriteFacing::OnWater;
    // Far smaller than the collider, which has to cover a whole cell for the rays.
    sprite.size = {3, 2.2f};
    sprite.color = wavelet.setColor;
    sprite.layers = engine::layer::detail;
    wavelet.renFadeIn = sprite;
}

void BuildChequeredMarker(GameObject& root) {
    // These are constexpr so that the lambdas below can use them without capturing them.
    constexpr int squares = 14;
    constexpr float square = 1.2f;
    constexpr float width = squares * square;
    // Covers 16.8 by 2.4, the same ground as the painted band.
    root.AddComponent<Collider>(engine::Shape::Box, Vec3{width, 6, 2 * square});

    const auto band = SharedMesh("FinishBand", [](MeshBuilder& b) { ChequeredBand(b, squares, 2, square); });
    AddDecal(root, "Band", band, engine::colors::white.WithAlpha(0.85f), 2);
    const auto flags = SharedMesh("FinishFlags", [](MeshBuilder& b) {
        b.Mirrored([&b] {
            // This buoy stands at x = 8.4, the end of the band, and its mirror image at -8.4, so
            // both flags stream outwards.
            b.Push({width / 2, 0, 0});
            FlagBuoy(b, coursecolor::mark);
            b.Pop();
        });
    });
    AddMesh(root, flags);
}

}  // namespace

Template WindTemplate() {
    return {"Wind", BuildWind};
}

Template DroppedMarkTemplate() {
    return {"DroppedMark", BuildDroppedMark};
}

Template WaveletTemplate() {
    return {"Wavelet", BuildWavelet};
}

Template ChequeredMarkerTemplate() {
    return {"ChequeredMarker", BuildChequeredMarker};
}

void RegisterCourseTemplates() {
    Templates::Register(WaveletTemplate());
    Templates::Register(ChequeredMarkerTemplate());
}

GameObject& BuildCelebration() {
    GameObject& celebration = GameObject::Create("Celebration");
    // Switched off before the emitter is added, so the burst waits until the celebration is
    // switched on.
    celebration.SetActive(false);
    celebration.AddComponent<Celebration>();

    auto& confetti = celebration.AddChild("Confetti", {0, 1, 0}).AddComponent<engine::ParticleEmitter>();
    // The two are equal so that the whole burst fits within the limit.
    confetti.burstOnEnable = confetti.maxParticles = 90;
    confetti.lifetime = 2.4f;
    confetti.spread = 50;
    confetti.speed = 8;
    confetti.gravity = 6;
    confetti.startSize = 0.5f;
    confetti.endSize = 0.3f;
    confetti.shape = engine::SpriteShape::Star;
    confetti.palette = {theme::yellowBright, theme::port, theme::greenBright, theme::white, Color::Hex(0xFF5FA2)};
    return celebration;
}

}  // namespace content

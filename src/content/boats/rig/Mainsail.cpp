#include "content/boats/rig/Mainsail.h"

#include "engine/anim/Animator.h"
#include "engine/render/ClothRenderer.h"

// The sail is modelled with the boom to port, so that it bellies towards -x; SetMySail mirrors it for the other tack.
// Its five bones stand along the foot. A bone's x gives the camber, and its roll lets the cloth above it twist away.
namespace content {
namespace {

using engine::Animator;
using Channel = Animator::Channel;
using Bones = std::vector<ObjectHandle>;

constexpr int boneCount = 5;

/// What each layer does to one bone, from luff to leech.
struct BonePlan {
    float fullX, luffingX;  ///< the outhaul halves these as it is usually set
    float twistedRoll;      ///< with the vang off
    float slackYaw;         ///< with the cunningham off
    float flapX, flapRoll;  ///< amplitudes
};
constexpr BonePlan bonePlans[boneCount] = {
    {0.00f, 0.00f, 0, 0, 0.00f, 0},     {-0.34f, 0.30f, 4, -8, 0.11f, 7}, {-0.43f, 0.05f, 12, 0, 0.15f, 12},
    {-0.29f, -0.24f, 22, 8, 0.15f, 17}, {0.00f, 0.00f, 33, 0, 0.03f, 22},
};

/// A ribbon, drawn far larger than life so that it reads on a phone.
struct Ribbon {
    std::string_view name;
    Color color;
    float raised;     ///< above its spot, as a share of the luff
    Vec3 start, end;  ///< directions in which it leaves the cloth, and in which its tail points
};
constexpr Vec3 aft{0, 0, -1};
constexpr Vec3 lifting{0, 0.55f, -0.8f};
constexpr Vec3 drooping{0, -0.55f, -0.8f};
constexpr Vec3 up = engine::axisUp;
constexpr Ribbon telltales[] = {
    {"TTStarN", paint::green, 0.04f, aft, aft},      {"TTStarU", paint::green, 0.04f, lifting, up},
    {"TTStarD", paint::green, 0.04f, drooping, -up}, {"TTPortN", paint::red, 0, aft, aft},
    {"TTPortU", paint::red, 0, lifting, up},         {"TTPortD", paint::red, 0, drooping, -up},
};
constexpr Ribbon leechRibbons[] = {
    {"LeechStream", paint::yellow, 0, aft, aft},
    {"LeechPort", paint::yellow, 0, {-0.7f, 0, -0.7f}, {-0.4f, -0.3f, 1}},
    {"LeechStar", paint::yellow, 0, {0.7f, 0, -0.7f}, {0.4f, -0.3f, 1}},
};
/// Where they are sewn on, as (u, v).
constexpr Vec2 telltaleSpots[] = {{0.3f, 0.16f}, {0.3f, 0.38f}};
constexpr Vec2 leechSpots[] = {{1, 0.16f}, {1, 0.36f}, {1, 0.56f}};

engine::Skin SkinAt(float u, float v) {
    return SkinAlongBones(u * (boneCount - 1), boneCount, mainsailShape.ChordAt(v));
}

Bones AddBones(GameObject& parent, std::string_view prefix) {
    Bones bones;
    for (int i = 0; i < boneCount; ++i) {
        const float z = -mainsailShape.foot * static_cast<float>(i) / (boneCount - 1);
        bones.emplace_back(parent.AddChild(fmt::format("{}{}", prefix, i + 1), {0, 0, z}));
    }
    return bones;
}

Bones AddArmature(GameObject& layer) {
    return AddBones(layer.AddChild("mainSailFinal").AddChild("Armature"), "bSail");
}

Animator& AddLayer(GameObject& sail, std::string name, std::string parameter) {
    auto& animator = sail.AddChild(std::move(name)).AddComponent<Animator>();
    animator.parameter = std::move(parameter);
    animator.SetEnabled(false);
    return animator;
}

/// One turn of a wave, late by `lag` turns.
Curve Wave(float amplitude, float lag) {
    constexpr int steps = 12;
    std::vector<Curve::Key> keys;
    for (int i = 0; i <= steps; ++i) {
        const float phase = static_cast<float>(i) / steps;
        keys.push_back({phase, amplitude * std::sin((phase - lag) * 2 * engine::pi)});
    }
    return Curve(keys, Curve::Wrap::Loop);
}

/// Makes the luff tremble, the more so the deeper the sail luffs.
class LuffShiver final : public Component {
public:
    explicit LuffShiver(GameObject& bone) : bone_(bone) {}

    void Update() override {
        const float depth = GetComponent<Animator>()->Phase();
        bone_->SetLocalEuler({0, 0, depth * 16 * static_cast<float>(std::sin(Time::Now() * 13))});
    }

private:
    ObjectHandle bone_;
};

/// Ripples the cloth: from the luff as far aft as the sail luffs, and all over when it flaps.
class ClothRipples final : public Component {
public:
    explicit ClothRipples(GameObject& layers)
        : curve_(layers.FindChild("MainSailCurve")->GetComponent<Animator>()),
          flapping_(layers.FindChild("MainSailFlapping")->GetComponent<Animator>()) {}

    void Update() override {
        const float wanted = flapping_->speed > 0 ? 1 : 0.6f * std::sqrt(curve_->Phase());
        float& flutter = GetComponent<engine::ClothRenderer>()->material.flutter;
        flutter = MoveTowards(flutter, wanted, 3 * Time::Delta());
    }

private:
    Handle<Animator> curve_, flapping_;
};

void AddLayers(GameObject& sail, Detail detail) {
    Animator& curve = AddLayer(sail, "MainSailCurve", "MainSailCurveOffset");
    Animator& flapping = AddLayer(sail, "MainSailFlapping", "");
    Animator& vang = AddLayer(sail, "MainSailVang", "VangCurveOffset");
    Animator& cunningham = AddLayer(sail, "MainSailCunno", "cunnoCurveOffset");
    flapping.duration = 0.55f;
    flapping.speed = 0;

    const Bones curveBones = AddArmature(curve.Object());
    const Bones flapBones = AddArmature(flapping.Object());
    const Bones vangBones = AddBones(vang.Object(), "VR");
    const Bones cunninghamBones = AddBones(cunningham.Object(), "CR");
    if (detail == Detail::Low) return;

    for (std::size_t i = 0; i < boneCount; ++i) {
        const BonePlan& plan = bonePlans[i];
        const float lag = 0.33f * static_cast<float>(i);
        curve.tracks.push_back({curveBones[i], Channel::X, {{0, plan.fullX}, {1, plan.luffingX}}});
        flapping.tracks.push_back({flapBones[i], Channel::X, Wave(plan.flapX, lag)});
        flapping.tracks.push_back({flapBones[i], Channel::Roll, Wave(plan.flapRoll, lag + 0.3f)});
        vang.tracks.push_back({vangBones[i], Channel::Roll, {{0, plan.twistedRoll}, {1, plan.twistedRoll / 10}}});
        cunningham.tracks.push_back({cunninghamBones[i], Channel::Yaw, {{0, 0}, {1, plan.slackYaw}}});
    }
    curve.Object().AddComponent<LuffShiver>(*curveBones[1]);
}

/// A cord thick enough to stand out of both faces of the cloth, as a real telltale shows through it. Where it lies on
/// the cloth it bends with it.
void SewRibbon(MeshBuilder& b, const Ribbon& ribbon, Vec2 spot) {
    constexpr float length = 0.25f;
    constexpr Vec2 thickness{0.022f, 0.015f};
    constexpr int sides = 4;
    const Vec3 root = mainsailShape.FlatPoint(spot.x, spot.y + ribbon.raised);
    b.Sheet(5, sides, [&](float along, float round, engine::Vertex& vertex) {
        const Vec3 middle = root + Lerp(ribbon.start, ribbon.end, along / 2) * (along * length);
        const Vec3 heading = Lerp(ribbon.start, ribbon.end, along);
        const Vec2 across = thickness * Vec2{std::cos(round * 2 * engine::pi), std::sin(round * 2 * engine::pi)};
        vertex.position = middle + engine::LookRotation(heading, {0, 1, 0.5f}) * Vec3{across, 0};

        const float v = middle.y / mainsailShape.luff;
        vertex.skin = SkinAt(Clamp01(-middle.z / (mainsailShape.foot * mainsailShape.ChordAt(v))), v);
    });
}

void AddRibbons(GameObject& sail, std::span<const Ribbon> ribbons, std::span<const Vec2> spots, const Bones* bones) {
    for (const Ribbon& ribbon : ribbons) {
        GameObject& object = sail.AddChild(std::string(ribbon.name));
        object.SetActive(false);
        if (!bones) continue;
        const MeshPtr mesh = SharedMesh(ribbon.name, [&](MeshBuilder& b) {
            for (const Vec2 spot : spots) SewRibbon(b, ribbon, spot);
        });
        AddCloth(object, mesh, Material::Flag(ribbon.color, 0.008f), *bones);
    }
}

}  // namespace

void BuildMainsail(GameObject& scaledMainSail, Color trim, Detail detail) {
    scaledMainSail.SetLocalScale(hoistedMainsail);
    const Bones bones = AddArmature(scaledMainSail.AddChild("MainSail"));
    GameObject& sail = *scaledMainSail.FindChild("MainSail/mainSailFinal");
    AddLayers(scaledMainSail, detail);

    const bool live = detail == Detail::High;
    AddRibbons(sail, telltales, telltaleSpots, live ? &bones : nullptr);
    AddRibbons(sail, leechRibbons, leechSpots, live ? &bones : nullptr);
    if (!live) {
        AddSetSail(sail, "SetSail", mainsailShape, trim, *scaledMainSail.Parent());
        return;
    }
    const auto skin = [](float u, float v, engine::Vertex& vertex) { vertex.skin = SkinAt(u, v); };
    AddCloth(sail, SailMesh(mainsailShape, detail, trim, skin), Material::Sail({}, 8), bones);
    sail.AddComponent<ClothRipples>(scaledMainSail);
}

}  // namespace content

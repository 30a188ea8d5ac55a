/*
 * Builds the crew as a figure with two interchangeable looks and, when seated, a component that
 * poses it. The outer "Sailor" object marks the place on deck. Posture reads that place in
 * LateUpdate, eases a sideways position towards it and turns the result into a seat, a yaw and a
 * lean of the torso. Both looks use the same legs, while each has a torso mesh of its own.
 */
#include "content/boats/crew/Sailor.h"

#include "content/boats/Steering.h"

// Bodies are modelled from the hips, facing +z.
namespace content {
namespace {

// From the hips to the deck. AddSailor lifts a standing figure by this much, and LegsMesh puts the
// standing ankles 0.06 above that level.
constexpr float legLength = 0.86f;

// The name serves both the object and its torso mesh, so two looks must not share one.
struct Look {
    std::string_view name;
    Color skin, hair, jacket;
    bool ponytail;
};
constexpr Look looks[] = {
    {"Sailor_female", Color::Hex(0xEDB98F), Color::Hex(0x7A4421), paint::red, true},
    {"Sailor_male", Color::Hex(0xB97F55), Color::Hex(0x2A211C), paint::yellow, false},
};

void AddLimb(MeshBuilder& b, Vec3 root, Vec3 joint, Vec3 end, float radius, Detail detail) {
    if (detail == Detail::Low) {
        b.Tube({root, joint, end}, radius, 3);
        return;
    }
    // The ball is a little wider than the 0.82 of the radius at which the two lengths meet, so it
    // fills the bend between them.
    b.Taper(root, joint, radius, radius * 0.82f, 6, false).Sphere(joint, radius * 0.84f, 6, 3);
    b.Taper(joint, end, radius * 0.82f, radius * 0.62f, 6, false);
}

MeshPtr LegsMesh(bool seated, Detail detail) {
    return DetailedMesh(seated ? "SeatedLegs" : "StandingLegs", detail, [&](MeshBuilder& b) {
        const Vec3 knee = seated ? Vec3{0.14f, 0.1f, 0.42f} : Vec3{0.13f, -0.42f, 0.03f};
        const Vec3 ankle = seated ? Vec3{0.12f, -0.24f, 0.68f} : Vec3{0.15f, 0.06f - legLength, 0};
        b.Smooth().Mirrored([&] {
            AddLimb(b.Paint(paint::navy), {0.09f, 0, 0}, knee, ankle, 0.095f, detail);
            if (detail == Detail::High)
                b.Paint(paint::carbon).Ellipsoid(ankle + Vec3{0, -0.02f, 0.06f}, {0.065f, 0.06f, 0.14f}, 6, 3);
        });
        if (detail == Detail::High) b.Paint(paint::navy).Ellipsoid({0, 0.02f, 0}, {0.2f, 0.13f, 0.15f}, 8, 4);
    });
}

void BuildHead(MeshBuilder& b, const Look& look, Detail detail) {
    constexpr Vec3 centre{0, 0.75f, 0.01f};
    if (detail == Detail::Low) {
        b.Paint(look.skin).Sphere(centre, 0.13f, 5, 3);
        return;
    }
    b.Paint(look.skin).Ellipsoid(centre, {0.115f, 0.135f, 0.12f}, 8, 5).Cylinder({0, 0.56f, 0}, centre, 0.05f, 5);
    b.Paint(look.hair).Ellipsoid(centre + Vec3{0, 0.005f, -0.045f}, {0.128f, 0.135f, 0.115f}, 8, 5);
    if (look.ponytail) b.Ellipsoid(centre + Vec3{0, -0.08f, -0.165f}, {0.05f, 0.14f, 0.055f}, 5, 3);
    b.Paint(paint::gelcoat).Lathe(centre + Vec3{0, 0.05f, -0.02f}, {{0.15f, 0}, {0.12f, 0.08f}, {0, 0.115f}}, 8);
    // The cap's peak and the sunglasses are flat-shaded. Smoothing comes back at the end because
    // TorsoMesh goes on to the arms with the same builder.
    b.Flat().Box(centre + Vec3{0, 0.055f, 0.15f}, {0.17f, 0.015f, 0.13f});
    b.Paint(paint::carbon).Box(centre + Vec3{0, 0.01f, 0.1f}, {0.18f, 0.04f, 0.05f}).Smooth();  // sunglasses
}

MeshPtr TorsoMesh(const Look& look, Detail detail) {
    return DetailedMesh(look.name, detail, [&](MeshBuilder& b) {
        // Flattens the round jacket from front to back. The Pop comes before the head and arms,
        // which keep their proportions.
        b.Smooth().Paint(look.jacket).Push(Vec3{0}, Vec3{0}, {1, 1, 0.76f});
        if (detail == Detail::High) {
            b.Lathe(Vec3{0}, {{0.17f, 0.06f}, {0.205f, 0.14f}, {0.225f, 0.44f}, {0.17f, 0.57f}, {0, 0.61f}}, 8);
            b.Paint(paint::carbon).Taper({0, 0.19f, 0}, {0, 0.24f, 0}, 0.215f, 0.22f, 8, false);
        } else {
            b.Lathe(Vec3{0}, {{0.18f, 0}, {0.22f, 0.5f}, {0, 0.62f}}, 5);
        }
        b.Pop();
        BuildHead(b, look, detail);
        b.Mirrored([&] {
            constexpr Vec3 shoulder{0.22f, 0.5f, 0};
            constexpr Vec3 hand{0.15f, 0.3f, 0.42f};
            AddLimb(b.Paint(paint::gelcoat), shoulder, {0.29f, 0.26f, 0.13f}, hand, 0.066f, detail);
            if (detail == Detail::High) b.Sphere(shoulder, 0.075f, 6, 3).Paint(look.skin).Sphere(hand, 0.055f, 5, 3);
        });
    });
}

MeshPtr PointingArmMesh() {
    return SharedMesh("PointingArm", [](MeshBuilder& b) {
        // Tucked under the right arm, low and broad, so that from astern it is never seen end on.
        constexpr float height = 0.3f;
        std::vector<Vec3> outline;
        for (const Vec2 point : {Vec2{0.07f, -0.25f},
                                 {0.07f, 1.6f},
                                 {0.3f, 1.6f},
                                 {0, 2.3f},
                                 {-0.3f, 1.6f},
                                 {-0.07f, 1.6f},
                                 {-0.07f, -0.25f}}) {
            outline.emplace_back(0.42f + point.x, height, point.y);
        }
        b.Paint(paint::yellow).Extrude(outline, {0, 0.06f, 0});
    });
}

/// Seats the figure for the place that "Sailor" has: facing forward on the centreline, inboard on the side deck, and
/// hiking once that place is beyond the gunwale.
class Posture final : public Component {
public:
    explicit Posture(const BoatDesign& design) : design_(design) {}

    ObjectHandle arm;
    // Holds the hidden look's torso too, since a change of look does not by itself bring on a new
    // pose.
    std::vector<ObjectHandle> torsos;

    void LateUpdate() override {
        const Vec3 place = Object().Parent()->LocalPosition();
        const bool pointing = IsActive(arm);
        // While the arrow shows, the figure heads for the centreline, where its yaw is zero,
        // because the arrow turns with it and has to point ahead.
        const float wanted = pointing ? 0 : place.x;
        if (posed_ && across_ == wanted && place == place_) return;
        // The first pass goes straight to the place. Later ones cross at 4 units a second, so a
        // tack from -1 to 1 takes half a second.
        across_ = posed_ ? MoveTowards(across_, wanted, 4 * Time::Delta()) : wanted;
        place_ = place;
        posed_ = true;
        Pose();
    }

private:
    void Pose() const {
        const CrewPlan& crew = design_.crew;
        // The seat stays at least 1.3 ahead of the stern and 1.2 behind the bow, limits that both
        // fit only on a hull 2.5 or more in length.
        const float clearOfTiller = design_.hull.stern + tillerLength + 0.3f;
        const float z = Clamp(place_.z + crew.shiftForward, clearOfTiller, design_.hull.bow - 1.2f);
        const float edge = std::min(crew.seatEdge, design_.hull.HalfWidthAt(z));
        const float outboard = engine::InverseLerp(0.1f, 0.55f, std::abs(across_));
        // Both measures use the distance before it is clamped, so the lean goes on growing after
        // the hips have stopped at the edge. At 0.95 to starboard, `outboard` is 1 and `hiking`
        // 0.5: the figure yaws -78 degrees to face inboard, and the torso leans back 29.
        const float hiking = engine::InverseLerp(0.6f, 1.3f, std::abs(across_));

        const Vec3 hips{Clamp(across_, -edge, edge), crew.height + Lerp(-0.08f, 0.1f, outboard), z};
        // The figure is a child of "Sailor", so that object's own place is taken off and its scale
        // divided out.
        Object().SetLocalPosition((hips - place_) / Object().Parent()->LocalScale());
        Object().SetLocalEuler({0, std::copysign(78 * outboard, -across_), 0});
        for (const ObjectHandle& torso : torsos)
            torso->SetLocalEuler({Lerp(14.0f, 0.0f, outboard) - 58 * hiking, 0, 0});
    }

    const BoatDesign& design_;
    Vec3 place_{0};
    float across_ = 0;
    bool posed_ = false;
};

}  // namespace

GameObject& AddSailor(GameObject& model, const BoatDesign& design, Detail detail) {
    const CrewPlan& crew = design.crew;
    GameObject& sailor = model.AddChild("Sailor");
    GameObject& figure = sailor.AddChild("Figure", {0, crew.height + (crew.seated ? 0 : legLength), crew.shiftForward});
    GameObject& arm = AddPart(figure, "Arrow", PointingArmMesh());
    arm.SetActive(false);

    std::vector<ObjectHandle> torsos;
    for (const Look& look : looks) {
        GameObject& body = AddPart(figure, std::string(look.name), LegsMesh(crew.seated, detail));
        body.SetActive(&look == looks);
        torsos.emplace_back(AddPart(body, "Torso", TorsoMesh(look, detail)));
    }
    if (crew.seated) {
        auto& posture = figure.AddComponent<Posture>(design);
        posture.arm = arm;
        posture.torsos = std::move(torsos);
    }
    // Hides the figure alone. "Sailor" is still there for callers to move.
    figure.SetActive(crew.shown);
    return sailor;
}

}  // namespace content

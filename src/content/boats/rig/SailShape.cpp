/*
 * Cuts sail meshes band by band from a SailShape and hangs them on boats. SailMesh lays each
 * vertex flat and then passes it to the caller's bend, which moves it or gives it bone weights.
 * AddSetSail puts the belly into a low-detail mesh and leaves its side to a component that mirrors
 * the object; a sail with bones takes its weights from SkinAlongBones and goes through AddCloth
 * instead.
 */
#include "content/boats/rig/SailShape.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/ClothRenderer.h"

namespace content {
namespace {

class BellyToLeeward final : public Component {
public:
    explicit BellyToLeeward(GameObject& swivel) : swivel_(swivel) {}

    void LateUpdate() override {
        // Positive yaw swings the leech to port, which is the side the mesh bellies to.
        const bool toPort = swivel_->LocalEuler().y < 180;
        // Boats on either tack can share one mesh, so the object is mirrored and not the mesh. A
        // yaw of 340 gives -1.
        Object().SetLocalScale({toPort ? 1 : -1, 1, 1});
    }

private:
    ObjectHandle swivel_;
};

/// Thins a sail that comes between the camera and the player's boat, as at a crowded start.
class ThinWhenNear final : public Component {
public:
    explicit ThinWhenNear(float alpha) : alpha_(alpha) {}

    void LateUpdate() override {
        if (!camera_) camera_ = engine::Camera::Main();
        if (!camera_) return;
        const Vec3 away = Object().Position() - camera_->Eye();
        const float solid = engine::InverseLerp(5, 8, std::hypot(away.x, away.z));
        // Worked from the alpha given at the start, not the current one, or the sail would grow
        // thinner every frame. At 6.5 away `solid` is 0.5, which leaves 0.625 of it.
        GetComponent<engine::MeshRenderer>()->material.color.a = alpha_ * Lerp(0.25f, 1.0f, solid);
    }

private:
    float alpha_;
    Handle<engine::Camera> camera_;
};

void CutSail(MeshBuilder& b, const SailShape& sail, Detail detail, Color trim, const Bend& bend) {
    struct Band {
        float from, to;
        bool coloured;
        int rows;
    };
    static constexpr Band plain[] = {
        {0, 0.05f, true, 1}, {0.05f, 0.58f, false, 2}, {0.58f, 0.7f, true, 1}, {0.7f, 1, false, 1}};
    // The two thin ones are draft stripes, whose curve is the sail's.
    static constexpr Band striped[] = {{0, 0.05f, true, 1},      {0.05f, 0.1f, false, 1}, {0.1f, 0.112f, true, 1},
                                       {0.112f, 0.3f, false, 2}, {0.3f, 0.314f, true, 1}, {0.314f, 0.58f, false, 3},
                                       {0.58f, 0.7f, true, 2},   {0.7f, 1, false, 3}};
    const bool fine = detail == Detail::High;
    for (const Band& band : fine ? std::span<const Band>(striped) : plain) {
        b.Paint(band.coloured ? trim : paint::canvas);
        b.Sheet(fine ? 10 : 3, band.rows, [&](float u, float share, engine::Vertex& vertex) {
            const float v = Lerp(band.from, band.to, share);
            vertex.uv = {u, v};
            vertex.position = sail.FlatPoint(u, v);
            // Runs last, so a bend may change one coordinate and keep the flat outline in the
            // others.
            bend(u, v, vertex);
        });
    }
}

}  // namespace

// Neither `bend` nor the sail's measurements are in the key, so sails that share a name must share
// both.
MeshPtr SailMesh(const SailShape& sail, Detail detail, Color trim, const Bend& bend) {
    return DetailedMesh(fmt::format("{} {} {} {}", sail.name, trim.r, trim.g, trim.b), detail,
                        [&](MeshBuilder& b) { CutSail(b, sail, detail, trim, bend); });
}

// `bones` must be in the order in which the mesh's skin indices count them.
void AddCloth(GameObject& object, MeshPtr mesh, const Material& material, const std::vector<ObjectHandle>& bones) {
    auto& cloth = object.AddComponent<engine::ClothRenderer>();
    cloth.mesh = std::move(mesh);
    cloth.material = material;
    cloth.easeSeconds = 0.045f;
    cloth.Bind(bones);
}

GameObject& AddSetSail(GameObject& parent, std::string name, const SailShape& sail, Color trim, GameObject& swivel,
                       Color cloth) {
    const auto fill = [&](float u, float v, engine::Vertex& vertex) {
        // The power moves the deepest point forward to about u = 0.42, and the camber is still
        // zero at luff and leech.
        const float camber = sail.depth * std::sin(std::pow(u, 0.8f) * engine::pi);
        const float twist = 0.3f * sail.foot * u * v;
        vertex.position.x = -(camber + twist) * sail.ChordAt(v);
    };
    const MeshPtr mesh = SailMesh(sail, Detail::Low, trim, fill);
    GameObject& object = AddPart(parent, std::move(name), mesh, Vec3{0}, Material::Sail(cloth));
    object.AddComponent<BellyToLeeward>(swivel);
    object.AddComponent<ThinWhenNear>(cloth.a);
    return object;
}

// `count` must be at least 2, or the clamp has no valid range. At 2.5 in a row of 12, bones 1 to 4
// get -0.0625, 0.5625, 0.5625 and -0.0625, which add up to 1 before `strength`.
engine::Skin SkinAlongBones(float along, int count, float strength) {
    const int before = std::clamp(static_cast<int>(along), 0, count - 2);
    const float t = along - static_cast<float>(before);
    const float s = 1 - t;
    // Catmull-Rom weights of the two bones either side.
    const float weights[] = {-0.5f * t * s * s, s * (1 + t - 1.5f * t * t), t * (1 + s - 1.5f * s * s),
                             -0.5f * s * t * t};
    engine::Skin skin;
    for (int i = 0; i < 4; ++i) {
        // Beyond either end of the row the end bone is used again, so it can appear twice.
        skin.bones[i] = static_cast<std::uint8_t>(std::clamp(before - 1 + i, 0, count - 1));
        skin.weights[i] = weights[i] * strength;
    }
    return skin;
}

}  // namespace content

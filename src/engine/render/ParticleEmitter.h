#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/SpriteRenderer.h"

namespace engine {

/// Throws sprites from its object into the world: spray, foam, confetti. A particle's flight follows from its birth, so
/// nothing is stepped, and its chance is its own, so the game's random draws are the same with and without it.
class ParticleEmitter final : public Drawable {
public:
    bool emitting = true;
    float rate = 0.0f;      ///< particles a second while `emitting`
    int burstOnEnable = 0;  ///< thrown at once each time the object is shown
    int maxParticles = 64;

    float lifetime = 1.0f;             ///< seconds
    Vec3 area{0.0f};                   ///< size of the box they are born in, in the object's axes
    Vec3 direction{0.0f, 1.0f, 0.0f};  ///< in the object's axes
    float spread = 20.0f;              ///< degrees either side of `direction`
    float speed = 1.0f;                ///< units a second; each gets 60 to 100 % of it
    Vec3 drift{0.0f};                  ///< velocity added to each at its birth, in the object's axes
    float gravity = 0.0f;              ///< units a second squared, downwards
    float startSize = 0.3f;
    float endSize = 0.6f;
    Color color;                 ///< fades out over the lifetime
    std::vector<Color> palette;  ///< when given, each particle takes one of these instead
    SpriteShape shape = SpriteShape::Glow;
    SpriteFacing facing = SpriteFacing::Camera;  ///< or OnWater

    void Emit(int count);
    void Clear();
    int LiveCount() const;

    void OnEnable() override;
    void LateUpdate() override;
    void Collect(DrawList& list) const;

private:
    struct Particle {
        Vec3 origin;
        Quat frame;
        double bornAt;
        float speed;
        Vec3 drift;
        std::uint32_t seed;
    };

    std::vector<Particle> particles_;  ///< a ring; the newest overwrites the oldest
    std::uint32_t born_ = 0;
    float due_ = 0.0f;
};

}  // namespace engine

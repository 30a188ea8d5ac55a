/*
 * Keeps a birth record for each particle and works out the whole flight from it whenever the
 * sprites are collected. LateUpdate turns the rate into whole particles and Emit writes their
 * records into a ring. Collect then replays each record's random draws and places the sprite by
 * its age. Origin, rotation, speed and drift are fixed at birth, while the other settings are read
 * afresh, so changing them alters particles already in flight.
 */
#include "engine/render/ParticleEmitter.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

constexpr float fadeInShare = 0.1f;

// The numbers that one particle drew at its birth, which come out the same each time they are asked for.
class Luck {
public:
    explicit Luck(std::uint32_t seed) : state_(seed) {}

    float Next() {
        // Unsigned arithmetic wraps by definition, so the sequence is the same everywhere.
        // Neighbouring seeds give states a fixed distance apart, and the mixing below hides that
        // pattern.
        std::uint32_t bits = state_ = state_ * 747796405u + 2891336453u;
        bits = (bits ^ (bits >> 16)) * 0x45D9F3Bu;
        bits = (bits ^ (bits >> 16)) * 0x45D9F3Bu;
        // A float holds 24 bits exactly, so the result stays below 1.
        return static_cast<float>(bits >> 8) / (1 << 24);
    }
    float Signed() { return 2.0f * Next() - 1.0f; }

private:
    std::uint32_t state_;
};

}  // namespace

void ParticleEmitter::Emit(int count) {
    if (maxParticles <= 0) return;
    const Vec3 origin = Object().Position();
    const Quat frame = Object().Rotation();
    for (int i = 0; i < std::min(count, maxParticles); ++i, ++born_) {
        // Seeds run on by one from particle to particle, and the slot sets emitters in different
        // slots apart.
        const Particle particle{origin, frame, Time::Now(), speed, drift, born_ + 7919u * Life().slot};
        if (static_cast<int>(particles_.size()) < maxParticles) {
            particles_.push_back(particle);
        } else {
            // While `maxParticles` stays the same, this is the oldest record: with 64 places, the
            // 65th particle has number 64 and goes to place 0.
            particles_[born_ % particles_.size()] = particle;
        }
    }
}

void ParticleEmitter::Clear() {
    particles_.clear();
    // The ring finds its oldest record from this count, so it must start again together with the
    // vector. The same seeds then come round again.
    born_ = 0;
    due_ = 0.0f;
}

int ParticleEmitter::LiveCount() const {
    return static_cast<int>(std::count_if(particles_.begin(), particles_.end(), [this](const Particle& particle) {
        // Dead particles stay in the ring until they are overwritten, so its size would count too
        // many.
        return Time::Now() - particle.bornAt < lifetime;
    }));
}

void ParticleEmitter::OnEnable() {
    Clear();
    // A negative limit would turn into a huge unsigned size.
    particles_.reserve(std::max(maxParticles, 0));
    Emit(burstOnEnable);
}

void ParticleEmitter::LateUpdate() {
    if (!emitting) return;
    due_ += rate * Time::Delta();
    if (due_ < 1.0f) return;
    Emit(TruncateToInt(due_));
    // The fraction is carried over, so slow rates come out right: at 1.5 due, one is thrown and
    // 0.5 kept. Whole particles beyond `maxParticles` are dropped, not saved up.
    due_ -= std::floor(due_);
}

void ParticleEmitter::Collect(DrawList& list) const {
    const Quat aim = LookRotation(direction);
    for (const Particle& particle : particles_) {
        const auto age = static_cast<float>(std::max(Time::Now() - particle.bornAt, 0.0));
        if (age >= lifetime) continue;

        Luck luck(particle.seed);
        // Braces fix the order of the three draws from left to right. The order of all draws in
        // this loop decides each particle's look, so a new one belongs after the last.
        const Vec3 start = Vec3{luck.Signed(), luck.Signed(), luck.Signed()} * area * 0.5f;
        // The root spreads the particles evenly over the cone's cross-section instead of crowding
        // its middle. With a spread of 20, a draw of 0.25 gives 10 degrees.
        const float off = spread * degToRad * std::sqrt(luck.Next());
        const float around = 2.0f * pi * luck.Next();
        const Vec3 heading =
            aim * Vec3(std::sin(off) * std::cos(around), std::sin(off) * std::sin(around), std::cos(off));
        const Vec3 velocity = heading * (particle.speed * (0.6f + 0.4f * luck.Next())) + particle.drift;
        // Gravity is applied outside the birth rotation, so it pulls down in the world however the
        // object was turned.
        const Vec3 position =
            particle.origin + particle.frame * (start + velocity * age) - axisUp * (0.5f * gravity * age * age);

        const float life = age / lifetime;
        const float size = Lerp(startSize, endSize, life) * (0.75f + 0.5f * luck.Next());
        const Panel level = list.Place(ComposeMatrix(position, noRotation, Vec3(1.0f)), Vec2(size), facing);
        const float cosine = std::cos(around), sine = std::sin(around);
        // The heading's angle also spins the sprite within its own plane, which saves a draw.
        const Panel turned{level.centre, level.right * cosine + level.up * sine,
                           level.up * cosine - level.right * sine};
        // Seeds are consecutive, so the palette is dealt out in turn.
        const Color own = palette.empty() ? color : palette[particle.seed % palette.size()];
        // The fade starts at 0.3, meets the falling curve at about 7 % of the life and reaches 0
        // at its end.
        const float fade = std::min(0.3f + life / fadeInShare, 1.0f - life * life);
        list.AddSprite(shape, facing, turned, own.WithAlpha(own.a * fade));
    }
}

}  // namespace engine

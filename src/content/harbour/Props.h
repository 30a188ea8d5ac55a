#pragma once

#include <random>

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/Prelude.h"

// The small things that the scenery is furnished with, each a handful of triangles merged into a larger mesh.
namespace content {

/// Chance for the scenery, which is the same on every device and leaves the game's own draws alone.
class Dice {
public:
    explicit Dice(unsigned seed) : generator_(seed * 2654435761u % 2147483646u + 1) { generator_.discard(2); }

    float Between(float low, float high) { return Lerp(low, high, static_cast<float>(generator_() % 10007) / 10007); }
    bool Chance(float likelihood) { return Between(0, 1) < likelihood; }
    template <class T, std::size_t count>
    const T& Pick(const T (&choices)[count]) {
        return choices[generator_() % count];
    }

private:
    std::minstd_rand generator_;
};

/// Smooth noise in 0..1, with features about `size` across.
float Patchiness(Vec2 place, float size);

inline Vec3 AtHeight(Vec2 place, float height) {
    return {place.x, height, place.y};
}
inline Vec2 OnChart(Vec3 point) {
    return {point.x, point.z};
}

/// One that is `distant` has about half the triangles.
void AddTree(engine::MeshBuilder& builder, Vec3 foot, float height, Dice& dice, bool distant = false);
/// Its front faces `heading`.
void AddHouse(engine::MeshBuilder& builder, Vec3 foot, float heading, Dice& dice);
void AddRock(engine::MeshBuilder& builder, Vec3 foot, float size, Dice& dice);
/// A square bar without ends.
void AddBeam(engine::MeshBuilder& builder, Vec3 from, Vec3 to, float thickness);

/// A child that draws the mesh.
engine::MeshRenderer& AddScenery(GameObject& parent, std::string name, Vec3 position, engine::MeshPtr mesh,
                                 const engine::Material& material = {});
/// A child with a tagged box collider, standing about the waterline.
GameObject& AddZone(GameObject& parent, std::string tag, Vec3 position, Vec2 size, float heading = 0);

}  // namespace content

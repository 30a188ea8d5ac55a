#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/render/MeshBuilder.h"
#include "game/Prelude.h"

namespace content {

enum class ShoreKind { Beach, Rocks, Cliff, Quay };

/// One cross-section of the land, from the water's edge up to the skyline behind it.
struct ShorePoint {
    Vec2 shore;
    Vec2 ridge;
    float ridgeHeight;
    ShoreKind kind;
    float woods;   ///< how much of the slope is wooded, 0..1
    float houses;  ///< how thickly its foot is settled, 0..1
};

/// Land along a smooth shoreline, with its woods, houses and shallows, and colliders tagged "land".
class Coast {
public:
    /// The points are listed with the land on their right. `spacing` is the width of the land's facets.
    Coast(std::string name, std::span<const ShorePoint> points, float spacing, bool closed);

    void Build(GameObject& parent) const;

    /// From the water's edge: positive on the land, negative on the water.
    float DistanceInland(Vec2 place) const;

private:
    struct Section : ShorePoint {
        Vec2 seaward;
        ShoreKind nextKind;  ///< what the shore is turning into
        float blend;         ///< and how far it has turned, 0..1
    };

    Vec3 GroundAt(int section, int row) const;
    void AddGround(engine::MeshBuilder& builder, int section) const;
    void AddShallows(engine::MeshBuilder& builder, int first, int last) const;
    void AddColliders(GameObject& land) const;

    std::string name_;
    bool closed_;
    std::vector<Section> sections_;
};

}  // namespace content

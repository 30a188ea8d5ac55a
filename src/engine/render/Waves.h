#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/Environment.h"

namespace engine {

/// The small waves of the sea: three layers of one tiling picture, each of its own size, running down the wind.
class Waves {
public:
    static constexpr int textureSize = 256;
    static constexpr int layerCount = 3;

    /// RGBA texels: the two slopes of the waves, billowy noise for clouds and foam, and the height of the waves.
    static std::vector<std::uint8_t> MakeTexture();

    /// Texture coordinates are dot(xy, the sea's (x, z)) + z. The w of `u` is the size of the layer's tile.
    struct Layer {
        Vec4 u{0.0f};
        Vec4 v{0.0f};
    };

    /// Moves the waves on. When the wind shifts they turn about `pivot`, so the water there does not slide.
    void Advance(const Environment& weather, float seconds, Vec2 pivot);

    const std::array<Layer, layerCount>& Layers() const { return layers_; }
    /// 0 in a calm, 1 in a fresh wind.
    float Breeze() const { return breeze_; }
    Vec2 CloudDrift() const { return cloudDrift_; }

private:
    std::array<Layer, layerCount> layers_{};
    float direction_ = 0.0f;
    float breeze_ = 0.5f;
    Vec2 cloudDrift_{0.0f};
};

}  // namespace engine

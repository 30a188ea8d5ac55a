/*
 * A plain value type for colours, with arithmetic that treats the channels alike and never clamps,
 * so results can leave 0..1.
 */
#pragma once

#include <cstdint>

namespace engine {

/// An sRGB colour with straight alpha, each channel 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// Color::Hex(0x313BFB)
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // For 0x313BFB, a shift of 16 leaves 0x31, which is 49, and 49 / 255 is about 0.19.
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Darker below 1, brighter above.
    constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }

    constexpr bool operator==(const Color&) const = default;
};

constexpr Color Mix(Color from, Color to, float t) {
    // `t` is not held to 0..1: at 2 the result lies as far beyond `to` as `from` lies before it.
    const auto mix = [t](float a, float b) { return a + (b - a) * t; };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

namespace colors {
inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color black{0, 0, 0, 1};
inline constexpr Color clear{0, 0, 0, 0};
}  // namespace colors

}  // namespace engine

#pragma once

#include <cstdint>

#include "engine/math/Color.h"

/// The game's look. Lengths are canvas units: one unit is one pixel on a phone of 844 x 390.
namespace content::theme {

constexpr engine::Color Rgb(std::uint32_t rgb, float alpha = 1) {
    return engine::Color::Hex(rgb, alpha);
}

constexpr engine::Color WithAlpha(engine::Color color, float alpha) {
    return color.WithAlpha(alpha);
}

// The palette with which menus, clocks and training colour their buttons and texts.
constexpr engine::Color blueBright = Rgb(0x1479E6);
constexpr engine::Color blueDull = Rgb(0x48698C);
constexpr engine::Color greenBright = Rgb(0x3DDC84);
constexpr engine::Color greenMid = Rgb(0x17934F);
constexpr engine::Color greenDull = Rgb(0x4F7D68);
constexpr engine::Color yellowBright = Rgb(0xFFD84D);
constexpr engine::Color yellowMid = Rgb(0xF2BC3B);
constexpr engine::Color grey = Rgb(0x7C8896);
constexpr engine::Color orangeMid = Rgb(0xFF9F38);

constexpr engine::Color white = Rgb(0xFFFFFF);
constexpr engine::Color clear = Rgb(0xFFFFFF, 0);
constexpr engine::Color navy = Rgb(0x0C2440);
constexpr engine::Color red = Rgb(0xDE3F44);
constexpr engine::Color port = Rgb(0xF2555A);
constexpr engine::Color starboard = Rgb(0x2FCB78);
constexpr engine::Color sea = Rgb(0x2B9CCB);
constexpr engine::Color accent = blueBright;

// Panels.
constexpr engine::Color glass = WithAlpha(navy, 0.74f);
constexpr engine::Color frost = Rgb(0xFFFFFF, 0.88f);
constexpr engine::Color paper = Rgb(0xF7FAFD);
constexpr engine::Color scrim = Rgb(0x061426, 0.45f);

// Text, and faint fills, on dark and on light panels.
constexpr engine::Color inkOnDark = white;
constexpr engine::Color inkOnLight = Rgb(0x12263D);
constexpr engine::Color mutedOnDark = Rgb(0xC9DAEC);
constexpr engine::Color mutedOnLight = Rgb(0x566A80);
constexpr engine::Color tintOnDark = Rgb(0xFFFFFF, 0.16f);
constexpr engine::Color tintOnLight = Rgb(0x1B4A7D, 0.1f);

/// A faint fill that shows on both.
constexpr engine::Color neutralTint = Rgb(0x7C9CC0, 0.3f);

// The hairline around a translucent panel.
constexpr engine::Color edgeOnDark = Rgb(0xFFFFFF, 0.16f);
constexpr engine::Color edgeOnLight = Rgb(0xFFFFFF, 0.7f);

// The type scale.
constexpr float captionSize = 11;
constexpr float smallSize = 12;
constexpr float bodySize = 14;
constexpr float headingSize = 16;
constexpr float titleSize = 20;
constexpr float displaySize = 34;

/// Gaps and paddings are this, halved or multiplied.
constexpr float space = 8;
/// The least size of anything that is tapped.
constexpr float controlSize = 40;
constexpr float iconSize = 22;
constexpr float controlRadius = 11;
constexpr float panelRadius = 16;
/// Makes a pill or a disc.
constexpr float roundRadius = 1000;

}  // namespace content::theme

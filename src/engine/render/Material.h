#pragma once

#include <cstdint>

#include "engine/math/Color.h"

namespace engine {

enum class Shading : std::uint8_t {
    Lit,
    Unlit,
    Facade,
    Sail,
    Flag,
    HullMask,
    // On the sea, from the bottom up.
    Shallows,
    Gust,
    Reflection,  ///< added by itself to what is large in the picture
    Shadow,
    Wake,  ///< used by TrailRenderer
    Decal,
    // For SpriteRenderer, ParticleEmitter and WorldLabel.
    Sprite,
    Text,
};

/// How a mesh is drawn. `color` multiplies the vertex colours; colours are sRGB, as picked on a screen.
struct Material {
    Shading shading = Shading::Lit;
    Color color;
    float gloss = 0.0f;        ///< 0 matt to 1 polished; from 0.4 up, the sea mirrors it
    bool translucent = false;  ///< blends by alpha; also implied by a `color` whose alpha is below 1
    bool doubleSided = false;
    int order = 0;        ///< among decals, higher lies on top
    float detail = 0.0f;  ///< see Sail, Flag and Shallows
    /// Of a sail: the share of its width, from the luff, that ripples because it is not drawing.
    float flutter = 0.0f;

    /// Sunlit and shaded.
    static Material Lit(Color color = colors::white, float gloss = 0.0f) { return {.color = color, .gloss = gloss}; }
    /// Its own colour whatever the light, seen from both sides: telltales, lamps, teaching aids.
    static Material Unlit(Color color = colors::white) {
        return {.shading = Shading::Unlit, .color = color, .doubleSided = true};
    }
    /// Lit and blended by the alpha of the colour and of the vertices: glass, ghost boats.
    static Material Translucent(Color color) { return {.color = color, .translucent = true}; }
    /// Lit, with storeys of windows on every upright face. One world unit is taken as a metre.
    static Material Facade(Color color = colors::white) { return {.shading = Shading::Facade, .color = color}; }
    /// Cloth that the sun shines through. u runs from luff to leech and v from foot to head, over `panels` seamed
    /// panels.
    static Material Sail(Color color = colors::white, float panels = 6.0f) {
        return {.shading = Shading::Sail, .color = color, .translucent = true, .doubleSided = true, .detail = panels};
    }
    /// Cloth that waves by itself along its normals, by nothing at u = 0 and by `sway` units at u = 1. Flags and
    /// ribbons.
    static Material Flag(Color color = colors::white, float sway = 0.15f) {
        return {.shading = Shading::Flag, .color = color, .doubleSided = true, .detail = sway};
    }
    /// Unseen; keeps the sea from being drawn behind it. Lay it over a cockpit like a lid.
    static Material HullMask() { return {.shading = Shading::HullMask, .doubleSided = true}; }

    /// The rest lie on the sea: the mesh is pressed flat onto y = 0, wherever its object is.

    /// Turquoise water, as strong as the alpha of the vertices. With `surf`, wavelets break where that reaches 1.
    static Material Shallows(bool surf = false) { return {.shading = Shading::Shallows, .detail = surf ? 1.0f : 0.0f}; }
    /// Darker, ruffled water in the ellipse that fills the mesh's uv square, with a soft edge. Alpha is its strength.
    static Material Gust(float strength = 1.0f) { return {.shading = Shading::Gust, .color = {1, 1, 1, strength}}; }
    /// A soft shadow in the ellipse that fills the mesh's uv square.
    static Material Shadow(float strength = 0.4f) { return {.shading = Shading::Shadow, .color = {1, 1, 1, strength}}; }
    /// Paint on the water: tracks, zones, arrows.
    static Material Decal(Color color = colors::white, int order = 0) {
        return {.shading = Shading::Decal, .color = color, .order = order};
    }
};

}  // namespace engine

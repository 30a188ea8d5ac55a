#pragma once

#include <string>
#include <string_view>

#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"

/// The GLSL of the world. Light is worked out on sRGB values as they stand: it suits the flat, bright look, and a
/// software renderer pays for every power that it is spared.
namespace engine::shaders {

/// The Frame uniform block, the palette of sea and sky, and the functions that every stage shares.
extern const std::string_view common;

extern const std::string_view horizonVertex;
extern const std::string_view skyFragment;
extern const std::string_view seaFragment;

/// The switches that turn the two mesh stages into one shading.
std::string Defines(Shading shading, SpriteShape shape);
extern const std::string_view meshVertex;
extern const std::string_view meshFragment;

}  // namespace engine::shaders

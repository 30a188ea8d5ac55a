#pragma once

#include <cstdint>
#include <limits>

#include "engine/scene/Component.h"

namespace engine {

class DrawList;

/// A camera draws the drawables that share a layer bit with its `cullingMask`.
namespace layer {
constexpr std::uint32_t world = 1u << 0;     ///< seen by every camera
constexpr std::uint32_t detail = 1u << 1;    ///< scenery and small things that the inset views leave out
constexpr std::uint32_t overhead = 1u << 2;  ///< outlines and symbols for a camera that looks straight down
constexpr std::uint32_t outlined = 1u << 3;  ///< what such a camera leaves out, because an outline stands for it
}  // namespace layer

/// Something that cameras can see while it is enabled and its object is shown. Each kind does its work in `Collect`,
/// which adds what one camera sees of it, so a game without a window pays for little but its memory.
class Drawable : public Component {
public:
    std::uint32_t layers = layer::world;
    /// It is drawn while the camera is at least `nearDistance` and less than `drawDistance` from its object, so two
    /// drawables that meet at one distance make a detailed and a simple model.
    float nearDistance = 0.0f;
    float drawDistance = std::numeric_limits<float>::infinity();
};

}  // namespace engine

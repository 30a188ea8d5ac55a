/*
 * Finds a colour by scanning for the first later stop beyond the position and mixing it with the
 * stop before.
 */
#include "engine/anim/Gradient.h"

#include "engine/math/Math.h"

namespace engine {

Color Gradient::Evaluate(float at) const {
    if (stops.empty()) return colors::white;
    for (std::size_t i = 1; i < stops.size(); ++i) {
        const Stop& from = stops[i - 1];
        // Two stops at one position make a hard edge, where the later colour wins.
        if (at < stops[i].at) return Mix(from.color, stops[i].color, InverseLerp(from.at, stops[i].at, at));
    }
    return stops.back().color;
}

}  // namespace engine

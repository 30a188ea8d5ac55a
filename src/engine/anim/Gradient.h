#pragma once

#include <vector>

#include "engine/math/Color.h"

namespace engine {

/// Colours along a line, blended between the stops and held beyond them. With no stops it is white.
struct Gradient {
    struct Stop {
        float at;
        Color color;
    };
    /// In order of rising position.
    std::vector<Stop> stops;

    Color Evaluate(float at) const;
};

}  // namespace engine

#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace engine::ui {

float Canvas::Scale() {
    // Of a larger screen's extra size, this share goes to larger widgets and the rest to more room.
    constexpr float growthShare = 0.6f;
    const Vec2 fits = Screen::Size() / Screen::Density() / referenceSize;
    const float fit = std::min(fits.x, fits.y);
    return Screen::Density() * (fit > 1 ? 1 + (fit - 1) * growthShare : fit);
}

Vec2 Canvas::Size() {
    return Screen::Size() / Scale();
}

}  // namespace engine::ui

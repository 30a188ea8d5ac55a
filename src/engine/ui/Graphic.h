#pragma once

#include <optional>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/Geometry.h"

namespace engine::ui {

class Painter;

/// The visible part of a widget; an object has at most one. A disabled graphic is not drawn but keeps its room.
class Graphic : public Component {
public:
    /// Touches that land here go no further down.
    bool blocksTouches = false;

    Color GetColor() const { return color_; }
    void SetColor(Color color) {
        color_ = color;
        colorOnLight_.reset();
    }
    /// A colour that suits whatever panel or button lies behind, however that is tinted later.
    void SetAdaptiveColor(Color onDark, Color onLight) {
        color_ = onDark;
        colorOnLight_ = onLight;
    }

    /// The width that the content would like, and the least it can do with.
    virtual float NaturalWidth() { return 0; }
    virtual float LeastWidth() { return 0; }
    virtual float HeightFor(float /*width*/) { return 0; }
    /// `box` is the rectangle and `inner` the same less its padding.
    virtual void Paint(Painter& painter, const Box& box, const Box& inner) = 0;

protected:
    Color ColorOn(bool lightBackdrop) const { return lightBackdrop ? colorOnLight_.value_or(color_) : color_; }

private:
    Color color_{1, 1, 1, 1};
    std::optional<Color> colorOnLight_;
};

}  // namespace engine::ui

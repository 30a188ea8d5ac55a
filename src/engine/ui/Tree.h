#pragma once

#include <functional>
#include <vector>

#include "engine/ui/Rect.h"

/// The laid-out widgets as they lie on the screen. All of this reads the last layout and starts none.
namespace engine::ui {

/// Where and how a rectangle shows, given all that is above it in the tree.
struct Placement {
    Affine toScreen;
    /// In screen pixels.
    Box clip;
    float alpha = 1;
    bool takesTouches = true;

    static Placement OfCanvas(const Rect& canvas);
    static Placement Of(Rect& rect);
    /// This being the placement of `parent`.
    Placement OfChild(const Rect& parent, const Rect& child) const;
};

/// The rectangle in its own coordinates, and the same less its padding.
Box OwnBox(const Rect& rect);
Box InnerBox(const Rect& rect);

/// In drawing order.
std::vector<Rect*> ShownCanvases();

/// Visits every rectangle that is neither hidden nor faded out, in drawing order.
void ForEachShown(const std::function<void(Rect&, const Placement&)>& visit);

/// The last-drawn rectangle at the screen point that takes touches, or null.
Rect* HitTest(Vec2 point);

/// The control that a touch on the rectangle works: its own, or else the nearest above it that is no touch area.
Control* ControlOf(const Rect* hit);

}  // namespace engine::ui

#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine::ui {

/// The root of a tree of widgets, covering the screen. It scales so that it is never smaller than `referenceSize`
/// canvas units: a layout that fits a phone fits everywhere, and larger screens get both larger widgets and more room.
class Canvas : public Component {
public:
    static constexpr Vec2 referenceSize{844, 390};

    /// Canvases are drawn by rising order.
    int sortOrder = 0;

    /// Screen pixels per canvas unit.
    static float Scale();
    /// The screen in canvas units.
    static Vec2 Size();
};

/// Fades or disables a whole subtree.
class CanvasGroup : public Component {
public:
    /// At 0 the subtree is neither drawn nor touched.
    float alpha = 1;
    bool interactable = true;
    /// When false, touches pass through the subtree.
    bool blocksTouches = true;
};

/// The frame's input stage: hands the queued input to the widgets, and what they leave to the gestures.
/// `seconds` is the real time since the last frame.
void ProcessInput(float seconds);

/// The object of the widget whose handler is running, or ran last.
GameObject* JustPressed();

/// Forgets touches, the keyboard focus and queued input. Called at every app start.
void ResetStatics();

}  // namespace engine::ui

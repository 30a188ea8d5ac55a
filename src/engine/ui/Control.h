#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Handler.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

/// A widget that answers touches; an object has at most one. It dims while unusable and darkens while pressed.
class Control : public Component {
public:
    bool interactable = true;

    /// Interactable, and not inside a canvas group that is not.
    bool Usable() const;
    /// Whether it is drawn pressed.
    virtual bool LooksPressed() const { return pressed_; }

    /// Does what a tap does, shown or not.
    virtual void Activate() {}
    /// The names of the methods bound to it.
    virtual std::vector<std::string_view> HandlerNames() const { return {}; }

    /// Where touches land on it; null when it takes none.
    virtual Rect* TouchZone() const;
    /// Sizes and places are known.
    virtual void OnLaidOut() {}

    /// Points are screen pixels. A touch that ends inside is a tap.
    virtual void OnTouchDown(Vec2 point);
    virtual void OnTouchMove(Vec2 point);
    virtual void OnTouchUp(Vec2 point);
    virtual void OnTouchCancel();
    /// Whether a drag in that direction stays with this control instead of scrolling the list it is in.
    virtual bool KeepsDrag(Vec2 /*direction*/) const { return false; }

protected:
    /// Makes this the object that `JustPressed` gives.
    void MarkPressed();

private:
    bool pressed_ = false;
    Vec2 downPoint_{};
};

/// Stands for gestures in the widget tree: touches that land here, and on nothing above, go to the gestures whose mask
/// is `MaskOf` this object or one of its children.
class TouchArea : public Control {
public:
    /// Where touches land, when that is not the object's own rectangle.
    Handle<Rect> zone;

    Rect* TouchZone() const override;
};

/// A gesture mask: the points of the rectangle at which its touch area is the topmost widget.
std::function<bool(Vec2)> MaskOf(Handle<Rect> rect);

}  // namespace engine::ui

/*
 * Lets game code work widgets through handles that may be null, so callers needn't check whether a
 * scene wired them.
 */
#include "game/WidgetAccess.h"

#include "engine/ui/Widgets.h"

namespace Kestrane::sail {

void SetText(const Handle<ui::Label>& label, std::string_view text) {
    if (label) label->SetText(text);
}

void SetText(const ObjectHandle& object, std::string_view text) {
    // An object without a label gives a null handle, which the other overload skips.
    if (object) SetText(Handle<ui::Label>(object->GetComponentInChildren<ui::Label>()), text);
}

void Tint(const ObjectHandle& object, Color color) {
    if (auto* image = object ? object->GetComponent<ui::Image>() : nullptr) image->SetColor(color);
}

void SetUsable(const ObjectHandle& button, bool usable) {
    // Works for buttons only; another kind of control on the object is left as it is.
    if (auto* control = button ? button->GetComponent<ui::Button>() : nullptr) control->interactable = usable;
}

bool IsOn(const Handle<ui::Toggle>& toggle) {
    // A toggle that isn't wired reads as off.
    return toggle && toggle->IsOn();
}

void SetOn(const Handle<ui::Toggle>& toggle, bool on) {
    if (toggle) toggle->SetOn(on);
}

}  // namespace Kestrane::sail

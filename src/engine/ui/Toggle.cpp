/*
 * Holds an on/off state, shows it, and switches off the rest of its group when turned on. `Set`
 * refreshes the visuals at every call, but goes on to the group and the handlers only when the
 * state changes.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

void ToggleGroup::Add(Toggle& toggle) {
    toggles_.emplace_back(toggle);
    toggle.group_ = this;
}

void Toggle::SetOn(bool on) {
    Set(on, true);
}

void Toggle::SetOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    const bool changed = on != on_;
    on_ = on;
    SetActive(shownWhenOn, on);
    SetActive(shownWhenOff, !on);
    if (tinted) tinted->SetColor(on ? onColor : offColor);
    if (!changed) return;

    if (on && group_) {
        // Walks a copy, as handlers raised inside may add toggles to the group.
        for (const Handle<Toggle>& other : std::vector(group_->toggles_)) {
            if (other && other.Get() != this) other->Set(false, notify);
        }
    }
    if (notify) onValueChanged.Raise(on);
}

void Toggle::Activate() {
    MarkPressed();
    // Only activation is held back; `SetOn(false)` still works.
    if (on_ && group_ && !group_->allowSwitchOff) return;
    SetOn(!on_);
}

std::vector<std::string_view> Toggle::HandlerNames() const {
    return NamesOf(onValueChanged);
}

}  // namespace engine::ui

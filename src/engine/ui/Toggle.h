#pragma once

#include "engine/math/Color.h"
#include "engine/ui/Control.h"

namespace engine::ui {

class Graphic;
class Toggle;

/// Toggles of which at most one is on.
class ToggleGroup : public Component {
public:
    /// Whether a tap on the toggle that is on may turn it off.
    bool allowSwitchOff = false;

    void Add(Toggle& toggle);

private:
    friend class Toggle;
    std::vector<Handle<Toggle>> toggles_;
};

class Toggle : public Control {
public:
    Event<bool> onValueChanged;

    /// The look of the two states: objects shown in one state only, and a graphic tinted by the state.
    ObjectHandle shownWhenOn;
    ObjectHandle shownWhenOff;
    Handle<Graphic> tinted;
    Color onColor{1, 1, 1, 1};
    Color offColor{1, 1, 1, 1};

    bool IsOn() const { return on_; }
    /// Raises the handler only when the value changes; in a group, first that of the toggle that goes off.
    void SetOn(bool on);
    void SetOnWithoutNotify(bool on);

    void Activate() override;
    std::vector<std::string_view> HandlerNames() const override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);

    bool on_ = false;
    Handle<ToggleGroup> group_;
};

}  // namespace engine::ui

/*
 * A tap records the button for `JustPressed` before its handlers run.
 */
#include "engine/ui/Button.h"

namespace engine::ui {

void Button::Activate() {
    MarkPressed();
    onClick.Raise();
}

std::vector<std::string_view> Button::HandlerNames() const {
    return NamesOf(onClick);
}

}  // namespace engine::ui

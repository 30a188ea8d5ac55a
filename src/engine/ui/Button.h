#pragma once

#include "engine/ui/Control.h"

namespace engine::ui {

/// Its colour is that of the `Image` on the same object.
class Button : public Control {
public:
    Event<> onClick;

    void Activate() override;
    std::vector<std::string_view> HandlerNames() const override;
};

}  // namespace engine::ui

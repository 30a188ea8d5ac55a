#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/Control.h"

namespace engine::ui {

class Label;
class ScrollView;

/// A choice of one entry from a list that opens over everything else.
class Dropdown : public Control {
public:
    struct ListStyle {
        Color panel{1, 1, 1, 1};
        Color chosen{0.8f, 0.9f, 1, 1};
        Color text{0, 0, 0, 1};
        float textSize = 14;
        float rowHeight = 40;
        float cornerRadius = 10;
    };

    Event<int> onValueChanged;
    /// Shows the chosen entry.
    Handle<Label> caption;
    ListStyle listStyle;

    const std::vector<std::string>& Options() const { return options_; }
    /// None of the three raises the handler. Clearing chooses entry 0.
    void SetOptions(std::vector<std::string> options);
    void AddOption(std::string option);
    void ClearOptions();

    int Value() const { return value_; }
    /// The chosen entry's text; empty when there are no entries.
    std::string SelectedText() const;
    /// Clamps to the entries, and raises the handler only when the value changes.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);

    /// Opens the list, whose buttons are named "Option0", "Option1" and so on.
    void Show();
    void Hide();

    void Activate() override;
    std::vector<std::string_view> HandlerNames() const override;
    void OnDisable() override;

private:
    ScrollView& BuildList(GameObject& list);
    void AddRow(GameObject& list, int index);

    std::vector<std::string> options_;
    int value_ = 0;
    ObjectHandle popup_;
};

}  // namespace engine::ui

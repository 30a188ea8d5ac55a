#pragma once

#include <string>

#include "engine/input/Input.h"
#include "engine/ui/Control.h"

namespace engine::ui {

class Label;

/// Editable plain text. Its colour is that of the `Image` on the same object.
class TextInput : public Control {
public:
    /// Editing began.
    Event<> onSelect;
    Event<const std::string&> onValueChanged;
    /// Editing ended: by Enter, Escape or a touch elsewhere.
    Event<const std::string&> onEndEdit;
    /// Editing ended by Enter. Raised before `onEndEdit`.
    Event<const std::string&> onSubmit;

    /// Enter breaks the line instead of submitting.
    bool multiLine = false;
    /// The most characters that can be typed; 0 leaves only the limit of what a label shows.
    int characterLimit = 0;
    Handle<Label> label;
    /// Shown while the text is empty.
    Handle<Label> placeholder;
    ObjectHandle shownWhileTyping;

    const std::string& Text() const { return text_; }
    /// Raises `onValueChanged` when the text changes.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    void SetPlaceholder(std::string_view text);

    /// The input that has the keyboard, if any.
    static TextInput* Focused();
    bool IsFocused() const { return Focused() == this; }
    void Focus();
    /// Gives up the keyboard and raises `onEndEdit`.
    void EndEdit();
    /// As Enter does in a one-line input.
    void Submit();
    /// Inserts at the caret what the limit leaves room for.
    void Type(std::string_view text);
    void PressKey(Key key);

    void Activate() override;
    std::vector<std::string_view> HandlerNames() const override;
    bool LooksPressed() const override { return false; }
    void OnTouchUp(Vec2 point) override;
    void OnDisable() override;

private:
    void Replace(std::size_t index, std::size_t count, std::u32string_view with);
    void MoveCaretInLines(Key key);
    std::size_t CharacterCount() const;
    void DropFocus();
    void Refresh();

    std::string text_;
    std::size_t caret_ = 0;  ///< in characters
};

}  // namespace engine::ui

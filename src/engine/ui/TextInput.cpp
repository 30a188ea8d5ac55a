/*
 * Edits a UTF-8 string at a caret counted in code points. One handle, shared by all inputs, names
 * the focused one, so at most one has the keyboard. Typing and deleting go through `Replace`,
 * which decodes, edits, stores and notifies. `Refresh` copies text, caret and focus to the label
 * and its companions, so it must follow a change to any of them.
 */
#include "engine/ui/TextInput.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"

namespace engine::ui {
namespace {

Handle<TextInput> focused;

}  // namespace

void TextInput::SetText(std::string_view text) {
    if (text == text_) return;
    SetTextWithoutNotify(text);
    // Handlers get a copy, since one of them may set the text again while the event is being
    // raised.
    onValueChanged.Raise(std::string(text_));
}

void TextInput::SetTextWithoutNotify(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    caret_ = CharacterCount();
    Refresh();
}

void TextInput::SetPlaceholder(std::string_view text) {
    if (placeholder) placeholder->SetText(text);
}

TextInput* TextInput::Focused() {
    // An input that has become unusable loses focus here, on the next query, without raising
    // `onEndEdit`.
    if (focused && !focused->Usable()) focused->DropFocus();
    return focused.Get();
}

void TextInput::Focus() {
    if (IsFocused()) return;
    // The previous input finishes first, which also clears `focused` before this one takes it.
    if (focused) focused->EndEdit();
    focused = this;
    caret_ = CharacterCount();
    Refresh();
    onSelect.Raise();
}

void TextInput::DropFocus() {
    if (focused.Get() != this) return;
    focused = nullptr;
    Refresh();
}

void TextInput::EndEdit() {
    DropFocus();
    MarkPressed();
    onEndEdit.Raise(std::string(text_));
}

void TextInput::Submit() {
    DropFocus();
    MarkPressed();
    onSubmit.Raise(std::string(text_));
    EndEdit();
}

void TextInput::Type(std::string_view text) {
    std::u32string typed = DecodeUtf8(text);
    std::replace(typed.begin(), typed.end(), U'\t', U' ');
    if (!multiLine) std::replace(typed.begin(), typed.end(), U'\n', U' ');
    // Tabs and unwanted line breaks became spaces above; removed here instead, they would join the
    // words around them. A carriage return goes, so "\r\n" leaves one break.
    std::erase_if(typed, [](char32_t code) { return (code < U' ' && code != U'\n') || code == 0x7F; });

    const std::size_t limit = characterLimit > 0 ? static_cast<std::size_t>(characterLimit) : maxShownCharacters;
    // With a limit of 10 and 8 characters present, 2 get in. The inner `min` keeps the subtraction
    // from wrapping when `SetText` has stored more than the limit.
    Replace(caret_, 0, typed.substr(0, limit - std::min(limit, CharacterCount())));
}

void TextInput::Replace(std::size_t index, std::size_t count, std::u32string_view with) {
    // `index` must not exceed the character count, but `count` may run past the end: Delete at the
    // end changes nothing and returns below.
    const std::string edited = EncodeUtf8(DecodeUtf8(text_).replace(index, count, with));
    if (edited == text_) return;
    text_ = edited;
    caret_ = index + with.size();
    Refresh();
    onValueChanged.Raise(edited);
}

void TextInput::PressKey(Key key) {
    switch (key) {
        // The cases that return have done their own refresh; those that break only move the caret
        // and share the one below.
        case Key::Enter: return multiLine ? Type("\n") : Submit();
        case Key::Escape: return EndEdit();
        case Key::Delete: return Replace(caret_, 1, {});
        case Key::Backspace:
            if (caret_ > 0) Replace(caret_ - 1, 1, {});
            return;
        case Key::Left: caret_ -= std::min<std::size_t>(caret_, 1); break;
        case Key::Right: caret_ = std::min(caret_ + 1, CharacterCount()); break;
        case Key::Up:
        case Key::Down:
        case Key::Home:
        case Key::End: MoveCaretInLines(key); break;
    }
    Refresh();
}

void TextInput::MoveCaretInLines(Key key) {
    if (!label) return;
    const TextLayout& layout = label->LinesFor(Rect::Of(label->Object()).Size().x);
    const TextLayout::Line& line = layout.LineOf(caret_);
    if (key == Key::Home || key == Key::End) {
        caret_ = key == Key::Home ? line.begin : line.end;
        return;
    }
    // One unit past the line's edge falls in its neighbour. On the first or last line `LineAt`
    // gives that same line, so the caret stays.
    const float y = key == Key::Up ? line.top - 1 : line.top + line.height + 1;
    caret_ = layout.IndexAt(layout.LineAt(y), layout.OffsetOf(caret_));
}

std::size_t TextInput::CharacterCount() const {
    return DecodeUtf8(text_).size();
}

void TextInput::Refresh() {
    const bool typing = focused.Get() == this;
    SetActive(placeholder, text_.empty());
    SetActive(shownWhileTyping, typing);
    if (!label) return;
    label->SetText(text_);
    label->caret = typing ? std::optional(caret_) : std::nullopt;
}

void TextInput::Activate() {
    Submit();
}

std::vector<std::string_view> TextInput::HandlerNames() const {
    return NamesOf(onSubmit, onEndEdit, onValueChanged);
}

void TextInput::OnTouchUp(Vec2 point) {
    Focus();
    if (!label) return;
    // Must follow `Focus`, which puts the caret at the end.
    caret_ = label->CaretAt(Rect::Of(label->Object()).ScreenToLocal(point));
    Refresh();
}

void TextInput::OnDisable() {
    DropFocus();
}

}  // namespace engine::ui

/*
 * Keeps a list of entries and the index chosen, and shows the list as a popup built afresh under
 * the canvas each time it opens. A tap runs `Activate` and then `Show`, which adds a screen-wide
 * cover, the list with one button per entry, and a button behind it that closes it all. Tapping a
 * row goes through `Hide` and then `SetValue`, which raises the handler. Changing the entries
 * closes the popup, as its rows would be out of date.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

namespace engine::ui {
namespace {

constexpr int popupLayer = 1000;
constexpr float edge = 4;
constexpr float screenMargin = 8;
constexpr float narrowestList = 140;
constexpr float listShadow = 14;

/// Puts the list under the control, or as near to that as the screen allows.
void PlaceList(Rect& list, const Box& control) {
    const Vec2 screen = Canvas::Size();
    list.SetAnchor(Anchor::BottomLeft);
    list.minSize.x = std::max(control.Size().x, narrowestList);
    list.maxSize = screen - 2 * screenMargin;
    // Read after the limits are set, since the offset depends on it. With the control's bottom at
    // 60 and a list 200 high, 60 - 4 - 200 = -144 is raised to 8, so the list then covers part of
    // the control.
    const Vec2 size = list.Size();
    list.offset = {Clamp(control.min.x, screenMargin, screen.x - size.x - screenMargin),
                   Clamp(control.min.y - edge - size.y, screenMargin, screen.y - size.y - screenMargin)};
}

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> options) {
    options_ = std::move(options);
    Hide();
    SetValueWithoutNotify(value_);
}

void Dropdown::AddOption(std::string option) {
    options_.push_back(std::move(option));
    Hide();
    SetValueWithoutNotify(value_);
}

void Dropdown::ClearOptions() {
    SetOptions({});
}

std::string Dropdown::SelectedText() const {
    return options_.empty() ? std::string() : options_[static_cast<std::size_t>(value_)];
}

void Dropdown::SetValue(int value) {
    const int before = value_;
    SetValueWithoutNotify(value);
    // Compares after clamping: with three entries and 2 chosen, asking for 9 raises nothing.
    if (value_ != before) onValueChanged.Raise(value_);
}

void Dropdown::SetValueWithoutNotify(int value) {
    // The order of the clamps matters: with no entries the upper limit is -1, and the outer `max`
    // lifts it to 0. With three entries, 7 becomes 2.
    value_ = std::max(std::min(value, static_cast<int>(options_.size()) - 1), 0);
    if (caption) caption->SetText(SelectedText());
}

void Dropdown::Show() {
    auto* canvas = Object().GetComponentInParent<Canvas>();
    if (popup_ || !canvas || options_.empty() || !Object().ActiveInHierarchy()) return;
    const Box onScreen = Rect::Of(Object()).ScreenBox();

    popup_ = canvas->Object().AddChild("DropdownPopup");
    Rect& cover = Rect::Of(*popup_);
    cover.width = cover.height = Length::Fill();
    cover.floating = true;
    cover.layer = popupLayer;
    GameObject& list = popup_->AddChild("DropdownList");
    ScrollView& scroll = BuildList(list);
    PlaceList(Rect::Of(list), {onScreen.min / Canvas::Scale(), onScreen.max / Canvas::Scale()});
    // `AddRow` gives the content one child per entry in order, so the value is also the row's
    // index.
    scroll.Reveal(Rect::Of(*scroll.content->Object().Child(static_cast<std::size_t>(value_))));

    // A sibling of the list, so that pressing it does not darken the list.
    GameObject& outside = popup_->AddChild("DropdownOutside");
    outside.SetSiblingIndex(0);
    Rect::Of(outside).width = Rect::Of(outside).height = Length::Fill();
    outside.AddComponent<Button>().onClick.Add(BIND(this, Hide));
}

ScrollView& Dropdown::BuildList(GameObject& list) {
    auto& panel = list.AddComponent<Image>();
    panel.SetColor(listStyle.panel);
    panel.cornerRadius = listStyle.cornerRadius;
    panel.shadow = listShadow;
    Rect& window = Rect::Of(list);
    window.padding = Insets::All(edge);
    window.clips = window.scrolls = true;

    Rect& rows = Rect::Of(list.AddChild("Rows"));
    rows.SetAnchor(Anchor::Top);
    rows.width = Length::Fill();
    rows.flow = Flow::Column;
    rows.align = Align::Stretch;
    for (int index = 0; index < std::ssize(options_); ++index) AddRow(rows.Object(), index);

    auto& scroll = list.AddComponent<ScrollView>();
    scroll.content = rows;
    return scroll;
}

void Dropdown::AddRow(GameObject& list, int index) {
    GameObject& row = list.AddChild("Option" + std::to_string(index));
    Rect& rect = Rect::Of(row);
    rect.flow = Flow::Row;
    rect.minSize.y = listStyle.rowHeight;
    rect.padding = {3 * edge, edge, 3 * edge, edge};

    auto& highlight = row.AddComponent<Image>();
    highlight.SetColor(index == value_ ? listStyle.chosen : colors::clear);
    // The row sits `edge` inside the panel, so its corner is tighter by as much: 10 - 4 = 6 by
    // default.
    highlight.cornerRadius = listStyle.cornerRadius - edge;
    auto& label = row.AddChild("Text").AddComponent<Label>();
    label.style.size = listStyle.textSize;
    label.SetColor(listStyle.text);
    label.SetText(options_[static_cast<std::size_t>(index)]);

    row.AddComponent<Button>().onClick.Add([self = Handle<Dropdown>(this), index] {
        if (!self) return;
        // `Raise` runs a copy of the handlers, so this one survives the loss of its button.
        // Closing first lets value handlers reopen the list, and marking first makes `JustPressed`
        // give them the dropdown instead of the row.
        self->Hide();
        self->MarkPressed();
        self->SetValue(index);
    });
}

void Dropdown::Hide() {
    if (!popup_) return;
    popup_->SetActive(false);
    popup_->Destroy();
    popup_ = nullptr;
}

void Dropdown::Activate() {
    MarkPressed();
    Show();
}

std::vector<std::string_view> Dropdown::HandlerNames() const {
    return NamesOf(onValueChanged);
}

void Dropdown::OnDisable() {
    Hide();
}

}  // namespace engine::ui

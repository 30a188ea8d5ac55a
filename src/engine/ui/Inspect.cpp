/*
 * Finds widgets by name, tells whether a touch can reach them, and works them without a real
 * touch. Reachability rests on hit tests at sample points of the current layout, so FindWidget,
 * TapPoint and the listing functions lay the tree out first, while the local helpers rely on that
 * having been done. A widget out of view is tested by scrolling its lists for a moment and then
 * putting their offsets back.
 */
#include "engine/ui/Inspect.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Tree.h"
#include "engine/ui/Widgets.h"

namespace engine::ui {
namespace {

bool Answers(const Control& widget, std::string_view name) {
    if (widget.Object().Name() == name) return true;
    const auto handlers = widget.HandlerNames();
    return std::find(handlers.begin(), handlers.end(), name) != handlers.end();
}

void FindBelow(const GameObject& object, std::string_view name, std::vector<Control*>& found) {
    auto* widget = object.GetComponentOfKind<Control>();
    if (widget && Answers(*widget, name)) found.push_back(widget);
    for (const GameObject* child : object.Children()) FindBelow(*child, name, found);
}

/// The lists that hold the widget, innermost first.
std::vector<ScrollView*> ListsAround(const Control& widget) {
    std::vector<ScrollView*> lists;
    for (const GameObject* above = widget.Object().Parent(); above; above = above->Parent()) {
        auto* list = above->GetComponent<ScrollView>();
        if (list && list->content) lists.push_back(list);
    }
    return lists;
}

/// `TapPoint`, for the layout as it stands.
std::optional<Vec2> FreePoint(Control& widget) {
    Rect* zone = widget.TouchZone();
    if (!zone || !IsShown(widget) || !widget.Usable()) return {};
    // Comparing the control that was hit with this one rules out points where another widget lies
    // on top.
    const auto reaches = [&](Vec2 point) { return ControlOf(HitTest(point)) == &widget; };
    const Vec2 centre = ScreenBox(widget).Centre();
    if (reaches(centre)) return centre;
    // Only a touch area is tried away from its centre; other widgets answer there or not at all.
    if (!widget.GetComponent<TouchArea>()) return {};

    const Box area = zone->ScreenBox();
    // Tries nine spots, the middle row first. In a zone of 200 by 100 the first lies at (100, 50)
    // from the lower left corner and the second at (60, 50).
    for (const float y : {0.5f, 0.3f, 0.7f}) {
        for (const float x : {0.5f, 0.3f, 0.7f}) {
            const Vec2 point = area.min + area.Size() * Vec2(x, y);
            if (reaches(point)) return point;
        }
    }
    return {};
}

/// Whether a tap would reach the widget once it is scrolled into view. The lists are left as they were.
bool Reachable(Control& widget) {
    if (FreePoint(widget)) return true;
    const auto lists = ListsAround(widget);
    if (lists.empty() || !IsShown(widget)) return false;
    // Offsets are saved before anything scrolls and are matched to the lists by index, so both
    // vectors must keep the same order.
    std::vector<float> offsets;
    offsets.reserve(lists.size());
    for (const ScrollView* list : lists) offsets.push_back(list->Offset());
    ScrollIntoView(widget);
    const bool reached = FreePoint(widget).has_value();
    for (std::size_t i = 0; i < lists.size(); ++i) lists[i]->SetOffset(offsets[i]);
    return reached;
}

}  // namespace

Control* FindWidget(std::string_view name) {
    std::vector<Control*> found;
    ForEachComponent<Canvas>([&](const Canvas& canvas) { FindBelow(canvas.Object(), name, found); });
    // A single match is returned even when it is hidden or covered, and without the cost of a
    // layout.
    if (found.size() <= 1) return found.empty() ? nullptr : found.front();

    LayOut();
    // Among equals max_element keeps the first, so tree order decides: ranks 1, 2, 2 give the
    // second widget.
    const auto rank = [](Control* widget) { return Reachable(*widget) ? 2 : IsShown(*widget) ? 1 : 0; };
    return *std::max_element(found.begin(), found.end(), [&](Control* a, Control* b) { return rank(a) < rank(b); });
}

std::string WidgetName(const Control& widget) {
    const auto handlers = widget.HandlerNames();
    return handlers.empty() ? widget.Object().Name() : std::string(handlers.front());
}

bool IsShown(const Control& widget) {
    // Climbs to the nearest canvas. The group is checked before the canvas, so a faded group on
    // the canvas object itself still hides the widget. An inactive object, or running out of
    // parents, means not shown.
    for (const GameObject* object = &widget.Object(); object && object->ActiveInHierarchy();
         object = object->Parent()) {
        const auto* group = object->GetComponent<CanvasGroup>();
        if (group && group->alpha <= 0) return false;
        if (object->GetComponent<Canvas>()) return true;
    }
    return false;
}

Box ScreenBox(Control& widget) {
    return Rect::Of(widget.Object()).ScreenBox();
}

GameObject* TopmostAt(Vec2 point) {
    LayOut();
    const Rect* hit = HitTest(point);
    if (const Control* widget = ControlOf(hit)) return &widget->Object();
    return hit ? &hit->Object() : nullptr;
}

std::optional<Vec2> TapPoint(Control& widget) {
    LayOut();
    return FreePoint(widget);
}

void ScrollIntoView(Control& widget) {
    for (ScrollView* list : ListsAround(widget)) list->Reveal(Rect::Of(widget.Object()));
}

void RaiseHandler(Control& widget) {
    // A drop-down raises its handler with the value it already has, so nothing new is chosen.
    if (auto* dropdown = dynamic_cast<Dropdown*>(&widget)) return dropdown->onValueChanged.Raise(dropdown->Value());
    widget.Activate();
}

bool TypeInto(Control& widget, std::string_view text) {
    auto* input = dynamic_cast<TextInput*>(&widget);
    if (!input) return false;
    input->Focus();
    // Clearing first keeps the old text from mixing with what is typed.
    input->SetText("");
    input->Type(text);
    input->Submit();
    return true;
}

bool SlideTo(Control& widget, float value) {
    auto* slider = dynamic_cast<Slider*>(&widget);
    auto* dropdown = dynamic_cast<Dropdown*>(&widget);
    if (slider) slider->SetValue(value);
    // Entries are whole numbers, so 1.8 chooses entry 2.
    if (dropdown) dropdown->SetValue(RoundToInt(value));
    return slider || dropdown;
}

std::vector<std::string> ShownTexts() {
    LayOut();
    std::vector<std::string> texts;
    ForEachShown([&](Rect& rect, const Placement&) {
        const auto* label = rect.GetComponent<Label>();
        if (!label || !label->IsEnabled()) return;
        std::string text = label->style.rich ? PlainText(label->Text()) : EncodeUtf8(DecodeUtf8(label->Text()));
        if (!text.empty()) texts.push_back(std::move(text));
    });
    return texts;
}

std::vector<Control*> TappableWidgets() {
    LayOut();
    std::vector<Control*> widgets;
    ForEachShown([&](Rect& rect, const Placement&) {
        if (rect.computed.control && !rect.GetComponent<ScrollView>()) widgets.push_back(rect.computed.control);
    });
    // Tested after the walk is over, because Reachable may move lists while it looks.
    std::erase_if(widgets, [](Control* widget) { return !Reachable(*widget); });
    return widgets;
}

}  // namespace engine::ui

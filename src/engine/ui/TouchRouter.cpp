// Decides whom each touch, wheel step and key belongs to: a control, a scrolling list, or the gestures.

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include "engine/input/Gestures.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Tree.h"

namespace engine::ui {
namespace {

/// How far a finger moves, in canvas units, before it scrolls the list instead of pressing what is in it.
constexpr float dragSlop = 8;

/// A finger that is down on a widget.
struct Press {
    // Null when the widget has no usable control or another finger already holds it. The press is
    // stored all the same, which keeps the touch from the gestures.
    Handle<Control> control;
    /// The list that may yet take the touch from the control.
    Handle<ScrollView> list;
    Vec2 start{};
};

// Keyed by finger. A finger without an entry belongs to the gestures, and its moves and release go
// there.
std::map<int, Press> presses;

bool ReachesGestures(const Rect* hit) {
    return !hit || hit->GetComponent<TouchArea>();
}

/// The nearest list at or above the rectangle that has somewhere to scroll.
ScrollView* ListAround(const Rect& hit) {
    // A list whose content fits is passed over, so a drag inside it can scroll a list further up.
    for (const GameObject* object = &hit.Object(); object; object = object->Parent()) {
        auto* list = object->GetComponent<ScrollView>();
        if (list && list->Usable() && list->MaxOffset() > 0) return list;
    }
    return nullptr;
}

// Keeps a control to one finger at a time. TouchDown asks before it stores its own press, so there
// only other fingers count.
bool IsHeld(const Control* control) {
    return std::any_of(presses.begin(), presses.end(),
                       [control](const auto& entry) { return entry.second.control.Get() == control; });
}

bool CanAct(const Handle<Control>& control) {
    return control && control->IsActiveAndEnabled() && control->Usable();
}

Rect* FreshHitTest(Vec2 point) {
    LayOut();
    return HitTest(point);
}

// No point means that the touch was cancelled. The entry leaves the map before the control is
// told, so nothing here depends on the map once a handler runs.
void Release(int finger, std::optional<Vec2> point) {
    const auto entry = presses.extract(finger);
    if (!entry) {
        if (point) Gestures::TouchMove(finger, *point);
        return Gestures::TouchUp(finger, !point);
    }
    const Handle<Control> control = entry.mapped().control;
    // A control switched off during the press gets a cancel in place of the release; one that no
    // longer exists gets neither.
    if (point && CanAct(control)) {
        control->OnTouchUp(*point);
    } else if (control) {
        control->OnTouchCancel();
    }
}

void TouchDown(int finger, Vec2 point) {
    // Ends a press of this finger whose release never arrived, so that its control isn't left
    // held.
    Release(finger, std::nullopt);
    Rect* hit = FreshHitTest(point);
    if (TextInput* typing = TextInput::Focused(); typing && ControlOf(hit) != typing) {
        typing->EndEdit();
        hit = FreshHitTest(point);
    }
    if (ReachesGestures(hit)) return Gestures::TouchDown(finger, point);

    Press press{ControlOf(hit), ListAround(*hit), point};
    if (!CanAct(press.control) || IsHeld(press.control.Get())) press.control = nullptr;
    // When the touch is on the list itself there is no control to take it from, so its moves reach
    // the list at once, without the slop.
    if (press.control.Get() == press.list.Get()) press.list = nullptr;
    presses[finger] = press;
    if (press.control) press.control->OnTouchDown(point);
}

void TouchMove(int finger, Vec2 point) {
    const auto entry = presses.find(finger);
    if (entry == presses.end()) return Gestures::TouchMove(finger, point);

    Press& press = entry->second;
    if (press.list) {
        // Points are in screen pixels: at a canvas scale of 2 the finger must travel 16 of them.
        // Until then neither the control nor the list hears of the move.
        if (glm::distance(point, press.start) < dragSlop * Canvas::Scale()) return;
        // Emptying the field makes the choice once per press; later moves go straight to whichever
        // won.
        const Handle<ScrollView> list = std::exchange(press.list, nullptr);
        if (!press.control || !press.control->KeepsDrag(point - press.start)) {
            if (press.control) press.control->OnTouchCancel();
            press.control = IsHeld(list.Get()) ? nullptr : list.Get();
            // The list starts from where the finger went down, and the move below then takes it to
            // the present point, so the slop counts as part of the drag.
            if (press.control) list->OnTouchDown(press.start);
        }
    }
    if (CanAct(press.control)) press.control->OnTouchMove(point);
}

void Wheel(float steps, Vec2 point) {
    const Rect* hit = FreshHitTest(point);
    if (ReachesGestures(hit)) return Gestures::Wheel(steps, point);
    if (ScrollView* list = ListAround(*hit)) list->OnWheel(steps);
}

void Route(const InputEvent& event) {
    // Looked up for each event, so a key sees the focus that an earlier touch in the same batch
    // left.
    TextInput* typing = TextInput::Focused();
    switch (event.kind) {
        case InputEvent::Kind::TouchDown: return TouchDown(event.finger, event.position);
        case InputEvent::Kind::TouchMove: return TouchMove(event.finger, event.position);
        case InputEvent::Kind::TouchUp: return Release(event.finger, event.position);
        case InputEvent::Kind::TouchCancel: return Release(event.finger, std::nullopt);
        case InputEvent::Kind::Wheel: return Wheel(event.wheelSteps, event.position);
        case InputEvent::Kind::KeyDown:
            if (typing) typing->PressKey(event.key);
            return;
        case InputEvent::Kind::Text:
            if (typing) typing->Type(event.text);
            return;
    }
}

}  // namespace

void ProcessInput(float seconds) {
    for (const InputEvent& event : Input::TakeEvents()) Route(event);
    Gestures::Advance(seconds);
    // Comes after the events, so it tells of the focus as they left it.
    Input::SetWantsText(TextInput::Focused() != nullptr);
}

void ResetStatics() {
    presses.clear();
    Input::ResetStatics();
    InvalidateLayout();
}

}  // namespace engine::ui

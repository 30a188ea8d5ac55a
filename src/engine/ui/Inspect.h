#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Control.h"

/// Questions about what is on the screen, for the driver and for tests. Points are screen pixels, origin bottom left.
/// A widget is a `Control`: use `dynamic_cast` for a `Slider`, `Dropdown`, `TextInput` or `TouchArea` (a stick).
namespace engine::ui {

/// The widget with that object name or handler name. One that can be tapped wins, then a shown one.
Control* FindWidget(std::string_view name);

/// The first handler's name, else the object's.
std::string WidgetName(const Control& widget);

/// Active, on a canvas and not faded out.
bool IsShown(const Control& widget);

/// Where the widget lies. A stick's radius is a quarter of width plus height.
Box ScreenBox(Control& widget);

/// The object that a touch at the point lands on: a widget's, or a panel's that blocks touches. Null over the world.
GameObject* TopmostAt(Vec2 point);

/// A point at which a touch reaches the widget: its centre, or for a stick any free spot of its zone.
/// Nothing when it is hidden, unusable, covered or off screen.
std::optional<Vec2> TapPoint(Control& widget);

/// Scrolls the lists that hold the widget until it shows.
void ScrollIntoView(Control& widget);

/// Raises the widget's handler without a touch, shown or not; a toggle is flipped.
void RaiseHandler(Control& widget);

/// Replaces the text of an input as a player would, and submits it. False when the widget is no text input.
bool TypeInto(Control& widget, std::string_view text);

/// Sets a slider's value or chooses a drop-down's entry. False for any other widget.
bool SlideTo(Control& widget, float value);

/// The texts of the shown labels, without tags, in drawing order. Empty ones are left out.
std::vector<std::string> ShownTexts();

/// The widgets that can be tapped now or after scrolling, sticks included, in drawing order.
std::vector<Control*> TappableWidgets();

}  // namespace engine::ui

#pragma once

#include "content/ui/Kit.h"
#include "game/Prelude.h"

// What shows a player where to touch.
namespace content {

enum class HandMove { Tap, DragSideways, DragUp, DragDown };

/// An animated hand that floats over the middle of its parent.
kit::Widget<> AddHintHand(kit::Parent parent, kit::Name name, HandMove move);

/// A pulsing outline around the first shown object of those named, wherever the layout has put it.
void AddHighlight(kit::Parent parent, std::vector<std::string_view> targets);

/// Keeps a floating widget over the first shown object of those named, and unseen while none is shown. With
/// `onTopEdge`, it lies just inside that object's top edge.
void PinTo(kit::Parent widget, std::vector<std::string_view> targets, bool onTopEdge = false);

}  // namespace content

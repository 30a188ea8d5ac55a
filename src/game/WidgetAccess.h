#pragma once

#include <string_view>

#include "game/Prelude.h"

// What game code does to the widgets that a scene has wired. A handle that is null is skipped.

namespace Kestrane::sail {

void SetText(const Handle<ui::Label>& label, std::string_view text);
/// The first label on or below the object.
void SetText(const ObjectHandle& object, std::string_view text);
/// Colours the image on the object.
void Tint(const ObjectHandle& object, Color color);
void SetUsable(const ObjectHandle& button, bool usable);
bool IsOn(const Handle<ui::Toggle>& toggle);
/// Raises the toggle's handler when that is a change.
void SetOn(const Handle<ui::Toggle>& toggle, bool on);

}  // namespace Kestrane::sail

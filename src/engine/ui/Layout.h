#pragma once

namespace engine::ui {

class Rect;

/// Lays out every shown canvas now. Drawing, touches and the driver's questions each start with this.
void LayOut();

/// Notes that the last layout may be out of date.
void InvalidateLayout();

/// Brings the rectangle's size and place up to date, if need be. A hidden one is laid out as if it were shown.
void EnsureLaidOut(Rect& rect);

}  // namespace engine::ui

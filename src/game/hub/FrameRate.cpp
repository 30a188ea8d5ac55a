/*
 * Averages frames over windows of at least one second of real time, restarting the count after
 * each reading.
 */
#include "game/hub/FrameRate.h"

#include "game/WidgetAccess.h"

namespace Kestrane::sail {

void FrameRate::OnEnable() {
    countingSince_ = Time::Real();
    frames_ = 0;
}

void FrameRate::Update() {
    ++frames_;
    const double seconds = Time::Real() - countingSince_;
    if (seconds < 1) return;
    // For example, 90 frames in 1.5 seconds give 60 fps.
    SetText(ObjectHandle(Object()), NumberText(RoundToInt(frames_ / seconds)) + " fps");
    OnEnable();
}

}  // namespace Kestrane::sail

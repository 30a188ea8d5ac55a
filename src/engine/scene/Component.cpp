/*
 * Works out whether a component is active from its own state and its object's, and calls it back
 * when that changes.
 */
#include "engine/scene/Component.h"

#include "engine/scene/World.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    RefreshActive();
}

void Component::After(float seconds, std::function<void()> action) {
    World::Current().Schedule(*this, seconds, std::move(action));
}

void Component::RefreshActive() {
    const bool active = awake_ && enabled_ && object_->ActiveInHierarchy();
    if (active == active_) return;
    // Stored before the callbacks, so that one which switches this component again is compared
    // with the present state.
    active_ = active;
    if (!active) {
        OnDisable();
        return;
    }
    if (!started_) World::Current().QueueStart(*this);
    OnEnable();
}

}  // namespace engine

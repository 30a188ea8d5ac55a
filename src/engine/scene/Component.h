#pragma once

#include <functional>

#include "engine/core/TypeId.h"
#include "engine/scene/Handle.h"

namespace engine {

class Collider;

/// Behaviour or data on a scene object. Components are called in the order they were made, and cost nothing per frame
/// for the callbacks they leave alone.
class Component : public Entity {
public:
    virtual ~Component() = default;

    /// The object that this sits on. Not yet known in the constructor.
    GameObject& Object() const { return *object_; }

    /// Another component of the same object, or null. Defined in GameObject.h.
    template <class T>
    T* GetComponent() const;

    /// A disabled component gets no updates or trigger events.
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Created, enabled, and on an object that is shown.
    bool IsActiveAndEnabled() const { return active_; }

    /// Runs `action` in the frame update, once `seconds` of game time have passed, unless this is destroyed first.
    void After(float seconds, std::function<void()> action);

    /// Creation: once the whole scene or template is built and wired, for hidden objects too.
    virtual void Awake() {}
    /// Whenever IsActiveAndEnabled() turns true or false.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Once, before the first update.
    virtual void Start() {}
    /// Each physics step of 0.02 s.
    virtual void FixedUpdate() {}
    virtual void Update() {}
    /// After every Update, with interpolated objects standing where they will be drawn.
    virtual void LateUpdate() {}
    /// While the object and its relatives can still be reached.
    virtual void OnDestroy() {}

    /// Contacts of a collider on this object.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    /// The system has put the app in the background, or brought it back.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class World;

    void RefreshActive();

    GameObject* object_ = nullptr;
    TypeId type_ = 0;
    bool enabled_ = true;
    bool awake_ = false;
    bool active_ = false;
    bool started_ = false;
};

/// Which of the frequent callbacks a component type overrides.
struct Callbacks {
    bool fixedUpdate, update, lateUpdate, triggers;

    // An inherited callback is a member of Component itself; an overridden or private one fails the test.
    template <class T>
    static constexpr Callbacks Of() {
        using Tick = void (Component::*)();
        using Contact = void (Component::*)(Collider&);
        return {.fixedUpdate = !requires {requires std::same_as<decltype(&T::FixedUpdate), Tick>;
    }
    , .update = !requires { requires std::same_as<decltype(&T::Update), Tick>; }
    , .lateUpdate = !requires { requires std::same_as<decltype(&T::LateUpdate), Tick>; }
    , .triggers = !requires {
        requires std::same_as<decltype(&T::OnTriggerEnter), Contact>;
        requires std::same_as<decltype(&T::OnTriggerStay), Contact>;
        requires std::same_as<decltype(&T::OnTriggerExit), Contact>;
    }
    ,
};
}  // namespace engine
}
;

}  // namespace engine

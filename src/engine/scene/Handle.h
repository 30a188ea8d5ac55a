#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

/// One lifetime: a slot in a process-wide table, and the generation that the slot holds while the life lasts.
struct LifeToken {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool IsAlive() const { return generation != 0 && generations[slot] == generation; }
    bool operator==(const LifeToken&) const = default;

    static const std::uint32_t* generations;
};

/// Something that handles can refer to: a scene object or a component.
class Entity {
public:
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    LifeToken Life() const { return life_; }
    bool IsAlive() const { return life_.IsAlive(); }

protected:
    Entity();
    ~Entity();
    /// Turns every handle to this null. The memory lasts until the end of the frame.
    void EndLife();

private:
    LifeToken life_;
};

[[noreturn]] void FailOnNullHandle();

/// A reference that reads as null once its target is destroyed. T may be incomplete, except where a handle is made
/// from a pointer or reference. Following a null handle stops the program: test it wherever it may be null.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : target_(target), life_(target ? target->Life() : LifeToken{}) {}
    Handle(T& target) : Handle(&target) {}
    template <class U>
    requires std::convertible_to<U*, T*> Handle(const Handle<U>& other) : target_(other.Get()), life_(other.Life()) {}

    T* Get() const { return life_.IsAlive() ? target_ : nullptr; }
    LifeToken Life() const { return life_; }

    explicit operator bool() const { return life_.IsAlive(); }
    T& operator*() const {
        if (!life_.IsAlive()) FailOnNullHandle();
        return *target_;
    }
    T* operator->() const { return &**this; }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

private:
    T* target_ = nullptr;
    LifeToken life_;
};

class GameObject;
using ObjectHandle = Handle<GameObject>;

}  // namespace engine

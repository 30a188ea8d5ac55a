#include "engine/scene/Handle.h"

#include <cstdlib>

#include "engine/core/Log.h"

namespace engine {
namespace {

/// The table outlasts every engine, so that a handle in a static stays null after its world is gone.
struct Slots {
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> unused;
};

Slots& TheSlots() {
    static auto* const slots = new Slots;
    return *slots;
}

}  // namespace

const std::uint32_t* LifeToken::generations = nullptr;

Entity::Entity() {
    Slots& slots = TheSlots();
    if (slots.unused.empty()) {
        slots.unused.push_back(static_cast<std::uint32_t>(slots.generations.size()));
        slots.generations.push_back(1);
        LifeToken::generations = slots.generations.data();
    }
    life_ = {slots.unused.back(), slots.generations[slots.unused.back()]};
    slots.unused.pop_back();
}

Entity::~Entity() {
    EndLife();
}

void Entity::EndLife() {
    if (!IsAlive()) return;
    Slots& slots = TheSlots();
    ++slots.generations[life_.slot];
    slots.unused.push_back(life_.slot);
}

void FailOnNullHandle() {
    Log::Error("A null handle was followed");
    std::abort();
}

}  // namespace engine

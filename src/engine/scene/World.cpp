/*
 * Owns the objects, keeps their components in one list per callback, and runs those lists. A new
 * component wakes when the outermost build scope closes, and is started before a later walk of a
 * list. Destroy runs the farewell callbacks and ends lives, but leaves the memory and the list
 * entries to FreeDead, which must not run while a list is being walked.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {

World& World::Current() {
    return Engine::Current().GetWorld();
}

GameObject& World::Create(std::string name) {
    GameObject& object = *objects_.emplace_back(new GameObject(*this, std::move(name)));
    object.serial_ = nextSerial_++;
    Index(object);
    return object;
}

void World::Index(GameObject& object) {
    // The key only views the object's name, so the entry has to go before the name changes or the
    // object is freed.
    byNameAndAge_.emplace(std::pair(std::string_view(object.name_), object.serial_), &object);
}

void World::Unindex(GameObject& object) {
    byNameAndAge_.erase({object.name_, object.serial_});
}

GameObject* World::Find(std::string_view name) const {
    // Serials rise with age and the search starts at serial 0, so the oldest match that is not
    // doomed is found.
    for (auto at = byNameAndAge_.lower_bound({name, 0}); at != byNameAndAge_.end() && at->first.first == name; ++at) {
        if (!at->second->IsDoomed()) return at->second;
    }
    return nullptr;
}

std::vector<GameObject*> World::FindWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    for (const auto& object : objects_) {
        if (object->tag_ == tag && object->IsAlive() && !object->IsDoomed()) found.push_back(object.get());
    }
    return found;
}

const std::vector<Component*>& World::OfType(TypeId type) {
    if (type >= byType_.size()) byType_.resize(type + 1);
    return byType_[type];
}

void World::Enlist(Component& component, Callbacks callbacks) {
    // A component added to a dead object dies at once and joins no list, so it never wakes.
    if (!component.Object().IsAlive()) {
        component.EndLife();
        return;
    }
    // With no other scope open, the component wakes as this one closes, after it has joined its
    // lists.
    const BuildScope wakeWhenBuilt;
    OfType(component.type_);
    byType_[component.type_].push_back(&component);
    if (callbacks.fixedUpdate) fixedUpdaters_.push_back(&component);
    if (callbacks.update) updaters_.push_back(&component);
    if (callbacks.lateUpdate) lateUpdaters_.push_back(&component);
    asleep_.emplace_back(component);
}

void World::EndBuild() {
    // Scopes nest: closing the inner of two leaves a depth of 1, and nothing wakes yet.
    if (--buildDepth_ > 0) return;
    // Taken out first: what an Awake builds wakes within that Awake.
    const auto batch = std::exchange(asleep_, {});
    for (const auto& component : batch) {
        // An Awake earlier in the batch may have destroyed this component; its own Awake may do so
        // too, hence the second test below.
        if (!component) continue;
        component->awake_ = true;
        component->Awake();
        if (component) component->RefreshActive();
    }
}

void World::StartPending() {
    // The size is read anew on each pass, so components that a Start queues are started in the
    // same call.
    for (std::size_t i = 0; i < unstarted_.size(); ++i) {
        Component* component = unstarted_[i].Get();
        if (component && component->active_ && !std::exchange(component->started_, true)) component->Start();
    }
    unstarted_.clear();
}

void World::Tick(const std::vector<Component*>& list, void (Component::*callback)()) {
    StartPending();
    // The count is fixed up front: components that join during the walk wait for the next one.
    // Access is by index because joining may move the vector's storage.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        Component& component = *list[i];
        if (component.active_ && component.started_) (component.*callback)();
    }
}

void World::FixedUpdate() {
    Tick(fixedUpdaters_, &Component::FixedUpdate);
}

void World::Update() {
    Tick(updaters_, &Component::Update);
    RunRoutines();
}

void World::LateUpdate() {
    Tick(lateUpdaters_, &Component::LateUpdate);
}

void World::Schedule(Component& owner, float seconds, std::function<void()> action) {
    routines_.push_back({owner.Life(), Time::Now() + seconds, std::move(action)});
}

void World::RunRoutines() {
    const double now = Time::Now();
    for (std::size_t i = 0, count = routines_.size(); i < count; ++i) {
        if (routines_[i].due > now || !routines_[i].owner.IsAlive()) continue;
        // Marks the routine as spent, so that the sweep below removes it along with those whose
        // owner has died.
        routines_[i].owner = {};
        // Moved out before the call, because an action that schedules another may reallocate the
        // list it is stored in.
        const auto action = std::move(routines_[i].action);
        action();
    }
    std::erase_if(routines_, [](const Routine& routine) { return !routine.owner.IsAlive(); });
}

void World::Broadcast(const std::function<void(Component&)>& message) {
    for (std::size_t i = 0, count = objects_.size(); i < count; ++i) {
        const auto& components = objects_[i]->components_;
        for (std::size_t c = 0; c < components.size(); ++c) {
            if (components[c]->active_) message(*components[c]);
        }
    }
}

void World::Destroy(GameObject& object) {
    // Also stops the recursion when an OnDestroy destroys its own object again.
    if (object.dying_) return;
    // Grows while it is walked, which lists parents before their children.
    std::vector<GameObject*> branch{&object};
    for (std::size_t i = 0; i < branch.size(); ++i) {
        branch[i]->dying_ = true;
        std::copy_if(branch[i]->children_.begin(), branch[i]->children_.end(), std::back_inserter(branch),
                     [](const GameObject* child) { return !child->dying_; });
    }

    object.RefreshActive();
    for (GameObject* part : branch) {
        for (std::size_t c = 0; c < part->components_.size(); ++c) {
            // Only components that woke get OnDestroy, and clearing the flag first keeps it to one
            // call.
            if (std::exchange(part->components_[c]->awake_, false)) part->components_[c]->OnDestroy();
        }
    }
    object.LeaveParent();
    // Lives end only after the last OnDestroy, so handles within the branch still work in those
    // callbacks.
    for (GameObject* part : branch) Bury(*part);
    CountHierarchyChange();
}

void World::Bury(GameObject& object) {
    Unindex(object);
    for (const auto& component : object.components_) component->EndLife();
    object.EndLife();
    dead_.push_back(&object);
}

void World::DestroyDoomed() {
    // Objects doomed by an OnDestroy are appended and go in this same pass. A handle is null if
    // its object already went with an ancestor.
    for (std::size_t i = 0; i < doomed_.size(); ++i) {
        if (GameObject* object = doomed_[i].Get()) Destroy(*object);
    }
    doomed_.clear();
}

void World::DestroyScene() {
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        // Only roots are tested: a child shares its root's fate, whatever its own flag says.
        if (!objects_[i]->parent_ && !objects_[i]->keptAcrossScenes_) Destroy(*objects_[i]);
    }
}

void World::DestroyAll() {
    for (std::size_t i = 0; i < objects_.size(); ++i) Destroy(objects_[i]->Root());
    FreeDead();
}

void World::FreeDead() {
    if (dead_.empty()) return;
    const auto dropDead = [](auto& list) {
        std::erase_if(list, [](const auto& entity) { return !entity->IsAlive(); });
    };

    std::vector<bool> swept(byType_.size());
    for (const GameObject* object : dead_) {
        for (const auto& component : object->components_) {
            // Sweeps a type's list once, however many of its components died. A type may have no
            // list at all if its components were only ever added to dead objects.
            if (component->type_ >= swept.size() || swept[component->type_]) continue;
            swept[component->type_] = true;
            dropDead(byType_[component->type_]);
        }
    }
    dead_.clear();
    dropDead(fixedUpdaters_);
    dropDead(updaters_);
    dropDead(lateUpdaters_);
    // Comes last, since it frees the objects, and the sweeps above still read their components.
    dropDead(objects_);
}

}  // namespace engine

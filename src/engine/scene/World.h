#pragma once

#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"

namespace engine {

/// Owns every scene object and calls their components. The engine drives it; the game speaks to GameObject instead.
///
/// Anything may be made or destroyed from any callback. That is safe because lists only grow during a frame: the dead
/// are skipped, and leave the lists and memory together when the frame ends.
class World {
public:
    static World& Current();

    GameObject& Create(std::string name);
    GameObject* Find(std::string_view name) const;
    std::vector<GameObject*> FindWithTag(std::string_view tag) const;
    const std::vector<Component*>& OfType(TypeId type);
    std::size_t ObjectCount() const { return objects_.size(); }
    std::uint64_t HierarchyVersion() const { return hierarchyVersion_; }

    void StartPending();
    void FixedUpdate();
    void Update();
    void LateUpdate();
    /// To every component that is active and enabled.
    void Broadcast(const std::function<void(Component&)>& message);

    void DestroyDoomed();
    /// Everything but what is kept across scenes.
    void DestroyScene();
    void DestroyAll();
    void FreeDead();

private:
    friend class BuildScope;
    friend class Component;
    friend class GameObject;

    struct Routine {
        LifeToken owner;
        double due;
        std::function<void()> action;
    };

    void Index(GameObject& object);
    void Unindex(GameObject& object);
    void CountHierarchyChange() { ++hierarchyVersion_; }
    void Enlist(Component& component, Callbacks callbacks);
    void BeginBuild() { ++buildDepth_; }
    void EndBuild();
    void QueueStart(Component& component) { unstarted_.emplace_back(component); }
    void Schedule(Component& owner, float seconds, std::function<void()> action);
    void RunRoutines();
    void Tick(const std::vector<Component*>& list, void (Component::*callback)());
    void Doom(GameObject& object) { doomed_.emplace_back(object); }
    void Destroy(GameObject& object);
    void Bury(GameObject& object);

    std::vector<std::unique_ptr<GameObject>> objects_;  ///< oldest first
    std::map<std::pair<std::string_view, std::uint64_t>, GameObject*> byNameAndAge_;
    std::deque<std::vector<Component*>> byType_;  ///< a deque, so that a new type moves no list that is being walked
    std::vector<Component*> fixedUpdaters_;
    std::vector<Component*> updaters_;
    std::vector<Component*> lateUpdaters_;
    std::vector<Handle<Component>> asleep_;
    std::vector<Handle<Component>> unstarted_;
    std::vector<Routine> routines_;
    std::vector<ObjectHandle> doomed_;
    std::vector<GameObject*> dead_;
    std::uint64_t nextSerial_ = 0;
    std::uint64_t hierarchyVersion_ = 0;
    int buildDepth_ = 0;
};

}  // namespace engine

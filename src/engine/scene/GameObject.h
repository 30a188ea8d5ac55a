#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace engine {

class World;

/// A named place in the scene that holds components and children. The world owns it: keep it in a handle, and use
/// pointers and references only within a frame.
class GameObject final : public Entity, public Transform {
public:
    /// A new object at the top of the scene.
    static GameObject& Create(std::string name);
    /// The oldest object of that name, hidden ones included, or null.
    static GameObject* Find(std::string_view name);
    /// Every object with that tag, oldest first, hidden ones included.
    static std::vector<GameObject*> FindWithTag(std::string_view tag);

    ~GameObject();

    const std::string& Name() const { return name_; }
    void SetName(std::string name);
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }

    /// Hidden objects, and all below them, are not drawn, get no updates and have no colliders.
    void SetActive(bool active);
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }

    GameObject& AddChild(std::string name, Vec3 localPosition = Vec3{0});
    GameObject* Parent() const { return parent_; }
    GameObject& Root();
    /// Becomes the last child of `parent`, or a top object for null.
    void SetParent(GameObject* parent, bool keepWorldPose = false);
    /// Moves among its siblings. Widgets are drawn in this order.
    void SetSiblingIndex(std::size_t index);
    /// Good until a child is added or removed.
    std::span<GameObject* const> Children() const { return children_; }
    /// Null when there is none.
    GameObject* Child(std::size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
    /// A child by name, or by a path such as "Rig/WindIndicator". Null when there is none.
    GameObject* FindChild(std::string_view path) const;
    /// The first object of that name at any depth below, or null.
    GameObject* FindDescendant(std::string_view name) const;

    /// Outside a BuildScope the component's Awake runs before this returns.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        return static_cast<T&>(
            Attach(std::make_unique<T>(std::forward<Args>(args)...), TypeIdOf<T>(), Callbacks::Of<T>()));
    }
    /// The first component of exactly that type, or null.
    template <class T>
    T* GetComponent() const {
        return static_cast<T*>(FindComponent(TypeIdOf<T>()));
    }
    /// The first component that is or derives from T, or null. Slower than GetComponent.
    template <class T>
    T* GetComponentOfKind() const {
        for (const auto& component : components_) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    /// On this object or the nearest above it.
    template <class T>
    T* GetComponentInParent() const {
        T* found = GetComponent<T>();
        return found || !parent_ ? found : parent_->GetComponentInParent<T>();
    }
    /// On this object or the first below it, hidden ones included.
    template <class T>
    T* GetComponentInChildren() const {
        T* found = GetComponent<T>();
        for (std::size_t i = 0; !found && i < children_.size(); ++i) found = children_[i]->GetComponentInChildren<T>();
        return found;
    }
    std::span<const std::unique_ptr<Component>> Components() const { return components_; }
    bool ListensForTriggers() const { return listensForTriggers_; }

    /// Removes this and all below it at the end of the frame. Find no longer finds them.
    void Destroy();
    /// Removes them now: handles turn null, while pointers stay safe to follow until the frame ends.
    void DestroyImmediate();
    /// For a top object: it outlives scene loads.
    void KeepAcrossScenes() { keptAcrossScenes_ = true; }

    /// For an object that physics steps move: it is drawn between its last two poses, so that it does not judder.
    void Interpolate();

private:
    friend class World;

    GameObject(World& world, std::string name) : world_(world), name_(std::move(name)) {}

    Component& Attach(std::unique_ptr<Component> component, TypeId type, Callbacks callbacks);
    Component* FindComponent(TypeId type) const;
    void RefreshActive();
    bool RefreshActiveFlags();
    void RefreshComponents();
    void LeaveParent();
    bool IsDoomed() const { return doomed_ || (parent_ && parent_->IsDoomed()); }

    World& world_;
    std::uint64_t serial_ = 0;  ///< rises with each object made
    std::string name_;
    std::string tag_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool listensForTriggers_ = false;
    bool keptAcrossScenes_ = false;
    bool doomed_ = false;
    bool dying_ = false;
};

template <class T>
T* Component::GetComponent() const {
    return object_->GetComponent<T>();
}

/// Shows or hides the object behind a handle, be it the object itself or one of its components. Null does nothing.
template <class T>
void SetActive(const Handle<T>& target, bool active) {
    if (!target) return;
    if constexpr (std::same_as<T, GameObject>) {
        target->SetActive(active);
    } else {
        target->Object().SetActive(active);
    }
}

/// The ActiveSelf() of the object behind a handle; false for null.
template <class T>
bool IsActive(const Handle<T>& target) {
    if constexpr (std::same_as<T, GameObject>) {
        return target && target->ActiveSelf();
    } else {
        return target && target->Object().ActiveSelf();
    }
}

/// Every component of exactly that type, oldest first. One destroyed in this frame is still listed, and not IsAlive().
const std::vector<Component*>& ComponentsOfType(TypeId type);

/// Visits every component of exactly type T, hidden ones included, oldest first.
template <class T, class Visit>
void ForEachComponent(Visit&& visit) {
    const auto& all = ComponentsOfType(TypeIdOf<T>());
    // By index, since a visit may add components.
    for (std::size_t i = 0; i < all.size(); ++i) {  // NOLINT(modernize-loop-convert)
        if (all[i]->IsAlive()) visit(static_cast<T&>(*all[i]));
    }
}

/// The oldest component of exactly type T in the scene, or null.
template <class T>
T* FindComponent() {
    for (Component* component : ComponentsOfType(TypeIdOf<T>())) {
        if (component->IsAlive()) return static_cast<T*>(component);
    }
    return nullptr;
}

/// Differs from its last value whenever any object was shown, hidden, moved in the tree or destroyed.
std::uint64_t HierarchyVersion();

/// Holds back the Awake of components made while it lasts, so that they can be wired first. Scenes and templates are
/// built inside one. Scopes nest, and the outermost wakes them all.
class BuildScope {
public:
    BuildScope();
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

}  // namespace engine

/*
 * Keeps the tree of scene objects and their components, and leaves creation, lookup by name and
 * removal to the World. A change of visibility first settles `activeInHierarchy_` down the branch,
 * then has the components compare themselves with it and run their callbacks. SetParent ends in
 * the same refresh, because the new parent may be hidden where the old one was shown.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/scene/Interpolator.h"
#include "engine/scene/World.h"

namespace engine {

GameObject& GameObject::Create(std::string name) {
    return World::Current().Create(std::move(name));
}

GameObject* GameObject::Find(std::string_view name) {
    return World::Current().Find(name);
}

std::vector<GameObject*> GameObject::FindWithTag(std::string_view tag) {
    return World::Current().FindWithTag(tag);
}

GameObject::~GameObject() = default;

void GameObject::SetName(std::string name) {
    // Taken out under the old name and put back under the new one, so the order matters. An object
    // no longer alive stays out of the index.
    if (IsAlive()) world_.Unindex(*this);
    name_ = std::move(name);
    if (IsAlive()) world_.Index(*this);
}

void GameObject::SetActive(bool active) {
    if (active == activeSelf_) return;
    activeSelf_ = active;
    RefreshActive();
}

// The whole branch is flagged before any component hears of it, so that a callback sees a consistent scene.
void GameObject::RefreshActive() {
    if (!RefreshActiveFlags()) return;
    world_.CountHierarchyChange();
    RefreshComponents();
}

bool GameObject::RefreshActiveFlags() {
    // Reads the parent's flag, so parents must be settled before their children.
    const bool active = activeSelf_ && !dying_ && (!parent_ || parent_->activeInHierarchy_);
    // An unchanged flag means that nothing below can change either, so the walk stops here.
    if (active == activeInHierarchy_) return false;
    activeInHierarchy_ = active;
    for (GameObject* child : children_) child->RefreshActiveFlags();
    return true;
}

// By index, since a callback may add or remove components and children.
void GameObject::RefreshComponents() {
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->RefreshActive();
    for (std::size_t i = 0; i < children_.size(); ++i) {
        // A child that is itself switched off stays hidden whatever happens above, so its branch
        // has nothing to hear.
        if (children_[i]->activeSelf_) children_[i]->RefreshComponents();
    }
}

// When this object is dying, SetParent destroys the child at once, and the caller gets back an
// object already destroyed.
GameObject& GameObject::AddChild(std::string name, Vec3 localPosition) {
    GameObject& child = Create(std::move(name));
    child.SetParent(this);
    child.SetLocalPosition(localPosition);
    return child;
}

GameObject& GameObject::Root() {
    return parent_ ? parent_->Root() : *this;
}

// `parent` must not lie below this object, or Root() would never end. Keeping the world pose
// covers position and rotation, not scale: with plain parents, a child at 2 under one at 10 gets 7
// under one at 5.
void GameObject::SetParent(GameObject* parent, bool keepWorldPose) {
    if (parent == parent_ || dying_) return;
    // Read while the old parent is still attached, since the world pose depends on it.
    const Vec3 position = keepWorldPose ? Position() : Vec3{0};
    const Quat rotation = keepWorldPose ? Rotation() : noRotation;
    LeaveParent();
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    MarkStale();
    if (keepWorldPose) {
        SetPosition(position);
        SetRotation(rotation);
    }
    world_.CountHierarchyChange();
    RefreshActive();
    // A dying parent must not be left with a living child.
    if (parent_ && parent_->dying_) DestroyImmediate();
}

void GameObject::LeaveParent() {
    if (parent_) std::erase(parent_->children_, this);
    parent_ = nullptr;
}

void GameObject::SetSiblingIndex(std::size_t index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    std::erase(siblings, this);
    // The index counts places after the removal: in A, B, C, moving A to 1 gives B, A, C. Too
    // large an index means last.
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), this);
    world_.CountHierarchyChange();
}

GameObject* GameObject::FindChild(std::string_view path) const {
    const auto slash = path.find('/');
    // Takes the first child that matches this part of the path and does not try a later one of the
    // same name if the rest fails. Without a slash, `substr` yields the whole path.
    const auto found = std::find_if(children_.begin(), children_.end(),
                                    [name = path.substr(0, slash)](GameObject* child) { return child->name_ == name; });
    if (found == children_.end()) return nullptr;
    return slash == std::string_view::npos ? *found : (*found)->FindChild(path.substr(slash + 1));
}

GameObject* GameObject::FindDescendant(std::string_view name) const {
    for (GameObject* child : children_) {
        // Goes depth first: a match below an earlier child wins over a later child of this object.
        if (GameObject* found = child->name_ == name ? child : child->FindDescendant(name)) return found;
    }
    return nullptr;
}

Component& GameObject::Attach(std::unique_ptr<Component> owned, TypeId type, Callbacks callbacks) {
    Component& component = *components_.emplace_back(std::move(owned));
    // Object and type are set before Enlist, which may run Awake, where the component can already
    // ask for both.
    component.object_ = this;
    component.type_ = type;
    listensForTriggers_ = listensForTriggers_ || callbacks.triggers;
    world_.Enlist(component, callbacks);
    return component;
}

Component* GameObject::FindComponent(TypeId type) const {
    for (const auto& component : components_) {
        if (component->type_ == type) return component.get();
    }
    return nullptr;
}

void GameObject::Destroy() {
    // The exchange makes a repeated call do nothing, so an object is handed to Doom here only
    // once.
    if (!std::exchange(doomed_, true)) world_.Doom(*this);
}

void GameObject::DestroyImmediate() {
    world_.Destroy(*this);
}

void GameObject::Interpolate() {
    Engine::Current().Use<Interpolator>().Add(*this);
}

const std::vector<Component*>& ComponentsOfType(TypeId type) {
    return World::Current().OfType(type);
}

std::uint64_t HierarchyVersion() {
    return World::Current().HierarchyVersion();
}

BuildScope::BuildScope() {
    World::Current().BeginBuild();
}

// Runs on any way out of the scope, an exception included, so each BeginBuild gets its EndBuild.
BuildScope::~BuildScope() {
    World::Current().EndBuild();
}

}  // namespace engine

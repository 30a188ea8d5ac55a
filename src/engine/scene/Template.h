#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/math/Math.h"

namespace engine {

class GameObject;

/// A recipe for an object with its components and children. An empty one is false.
struct Template {
    std::string name;
    /// Fills a new object that already has the template's name and stands in its place.
    std::function<void(GameObject& root)> build;

    explicit operator bool() const { return build != nullptr; }

    /// A copy at the top of the scene. Its components are awake on return, unless a BuildScope is open.
    GameObject& Instantiate(Vec3 position = Vec3{0}, Quat rotation = noRotation) const;
    /// A copy as the last child of `parent`, at the parent's origin.
    GameObject& Instantiate(GameObject& parent) const;
};

/// Templates by name.
namespace Templates {
void Register(Template recipe);
/// Null when there is none.
const Template* Find(std::string_view name);
}  // namespace Templates

}  // namespace engine

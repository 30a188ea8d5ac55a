/*
 * Keeps recipes by name and makes objects from them, running a recipe's build function on a newly
 * created root.
 */
#include "engine/scene/Template.h"

#include <map>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

struct TemplateShelf final : System {
    std::map<std::string, Template, std::less<>> byName;
};

auto& Shelf() {
    return Engine::Current().Use<TemplateShelf>().byName;
}

}  // namespace

GameObject& Template::Instantiate(Vec3 position, Quat rotation) const {
    // Holds back each Awake until the root is placed and build has filled it.
    const BuildScope scope;
    GameObject& root = GameObject::Create(name);
    root.SetLocalPosition(position);
    root.SetLocalRotation(rotation);
    build(root);
    return root;
}

GameObject& Template::Instantiate(GameObject& parent) const {
    const BuildScope scope;
    GameObject& root = parent.AddChild(name);
    build(root);
    return root;
}

void Templates::Register(Template recipe) {
    // The name serves as key before the recipe is moved from. A repeated name overwrites the entry
    // in place, so pointers from Find stay valid and show the new recipe.
    Template& shelved = Shelf()[recipe.name];
    shelved = std::move(recipe);
}

const Template* Templates::Find(std::string_view name) {
    const auto found = Shelf().find(name);
    return found == Shelf().end() ? nullptr : &found->second;
}

}  // namespace engine

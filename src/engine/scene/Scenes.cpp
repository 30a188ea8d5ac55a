/*
 * Keeps the registered scenes and swaps the active one. Load only notes the index of a scene that
 * exists; LoadRequested acts on it later, destroying the old scene before it builds the new one.
 */
#include "engine/scene/Scenes.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/World.h"

namespace engine {

void SceneLoader::LoadRequested() {
    if (requested == Scenes::none) return;
    // Cleared first, so that a Load made during the teardown or the build is kept for the next
    // call.
    const int index = std::exchange(requested, Scenes::none);
    World::Current().DestroyScene();

    const Scene& scene = scenes.at(index);
    active = index;
    activeName = scene.name;
    loadTime = Time::Now();
    // Components sleep until build has returned, so an Awake can find objects built after its own.
    const BuildScope scope;
    scene.build();
}

namespace Scenes {
namespace {

SceneLoader& Loader() {
    return Engine::Current().Use<SceneLoader>();
}

}  // namespace

void Register(int index, std::string name, std::function<void()> build) {
    Loader().scenes[index] = {std::move(name), std::move(build)};
}

bool Exists(int index) {
    return Loader().scenes.contains(index);
}

void Load(int index) {
    if (Exists(index)) {
        Loader().requested = index;
    } else {
        Log::Error("There is no scene {}", index);
    }
}

void Load(std::string_view name) {
    // Of scenes that share a name the lowest index wins, as the map is walked in that order.
    for (const auto& [index, scene] : Loader().scenes) {
        if (scene.name == name) return Load(index);
    }
    Log::Error("There is no scene \"{}\"", name);
}

bool IsLoading() {
    return Loader().requested != none;
}

int ActiveIndex() {
    return Loader().active;
}

const std::string& ActiveName() {
    return Loader().activeName;
}

double LoadTime() {
    return Loader().loadTime;
}

}  // namespace Scenes
}  // namespace engine

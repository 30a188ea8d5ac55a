#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/Scenes.h"

namespace engine {

/// The state behind the Scenes functions.
struct SceneLoader final : System {
    struct Scene {
        std::string name;
        std::function<void()> build;
    };

    /// Replaces the active scene when another was asked for.
    void LoadRequested();

    std::map<int, Scene> scenes;
    int requested = Scenes::none;
    int active = Scenes::none;
    std::string activeName;
    double loadTime = 0;
};

}  // namespace engine

#pragma once

#include <memory>

#include "app/Options.h"
#include "engine/core/Engine.h"

namespace app {

/// The whole game but for its window and speakers: the engine, the services and the content, with the first scene
/// loaded. There is one at a time.
class Game {
public:
    /// Throws std::exception, with a message for the player, when the options or the settings cannot be used.
    explicit Game(const Options& options, std::shared_ptr<engine::Clock> clock = nullptr);
    /// Quits in good order.
    ~Game();

    engine::Engine& GetEngine() { return engine_; }

private:
    engine::Engine engine_;
};

/// The settings file that the options name; else the data folder's, if it has one.
engine::Settings LoadSettings(const Options& options);

}  // namespace app

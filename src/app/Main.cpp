/*
 * Runs the game in a window. It reads the options, opens the window, builds the game, adds the
 * speakers, then alternates events, frame and drawing until the engine is asked to quit. A failure
 * on the way is logged and gives exit status 1.
 */
#include <exception>

#include "app/Game.h"
#include "engine/audio/Speakers.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Window.h"

namespace {

constexpr const char* appName = "Orvela";

void Play(app::Options options) {
    engine::Window window(appName, options.width, options.height);
    // Game looks for settings.json under dataDir, so the folder must be settled before it is
    // built.
    if (options.dataDir.empty()) options.dataDir = engine::Window::UserDataFolder(appName);

    app::Game game(options);
    engine::Engine& engine = game.GetEngine();
    engine.openUrl = engine::Window::OpenUrl;
    engine.Install<engine::Speakers>();
    while (!engine.QuitRequested()) {
        window.PumpEvents(engine);
        engine.Frame();
        // A scene that has only just been built still shows whatever its components hide when they start.
        if (engine::Time::SinceSceneLoad() > 0) window.Draw();
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        Play(app::ParseOptions(argc, argv, "Orvela, a sailing simulator and trainer."));
        return 0;
    } catch (const engine::NoDisplayError& error) {
        engine::Log::Error("{}; for a screenshot, run: echo 'shot orvela.png' | build/orvela-drive", error.what());
    } catch (const std::exception& error) {
        engine::Log::Error("{}", error.what());
    }
    return 1;
}

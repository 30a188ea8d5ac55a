/*
 * Brings the game up in a fixed order and shuts it down again. The engine starts first with its
 * settings, seed and clock; then shared state is reset, content registered, the scene number
 * checked, and the services and input stage installed, before the first scene loads and runs one
 * frame.
 */
#include "app/Game.h"

#include <random>
#include <stdexcept>

#include "content/Content.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "game/AppState.h"
#include "services/Install.h"

namespace app {
namespace {

class InputStage final : public engine::System {
public:
    // Both keep static state, which would otherwise carry over from an earlier game in the same
    // process.
    InputStage() {
        engine::Input::ResetStatics();
        engine::ui::ResetStatics();
    }

    void Run(engine::Phase phase) override {
        if (phase == engine::Phase::Input) engine::ui::ProcessInput(engine::Time::Delta());
    }
};

}  // namespace

engine::Settings LoadSettings(const Options& options) {
    // A named file goes to Load() unchecked, while a missing settings.json just yields the
    // defaults.
    if (!options.settingsFile.empty()) return engine::Settings::Load(options.settingsFile);
    const std::filesystem::path usual = options.dataDir / "settings.json";
    return std::filesystem::exists(usual) ? engine::Settings::Load(usual) : engine::Settings{};
}

Game::Game(const Options& options, std::shared_ptr<engine::Clock> clock)
    : engine_({.dataFolder = options.dataDir,
               .settings = LoadSettings(options),
               .seed = options.seed.value_or(std::random_device{}()),
               .clock = std::move(clock)}) {
    if (options.verbose) engine::Log::SetLevel(engine::Log::Level::Debug);
    Kestrane::sail::ResetAppState();
    content::RegisterContent();
    // Scene numbers mean something only after RegisterContent(), so this check cannot move above
    // it.
    if (!engine::Scenes::Exists(options.scene)) {
        throw std::runtime_error(fmt::format("--scene: there is no scene {}", options.scene));
    }

    services::Options services{
        .dataDir = options.dataDir, .seedDir = engine::AssetPath("data"), .server = options.server};
    services.ReadSettings();
    services::Install(engine_, services);
    engine_.Install<InputStage>();
    engine::Screen::SetSize(options.width, options.height);

    engine::Scenes::Load(options.scene);
    engine_.Frame();
}

Game::~Game() {
    engine_.Shutdown();
}

}  // namespace app

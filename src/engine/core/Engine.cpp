/*
 * Drives the game: each frame reads the clock, runs the systems phase by phase, and updates the
 * world between them. Physics advances in fixed steps until it has caught up with the frame, and
 * the interpolator shows poses between the last steps. Systems are held in order of arrival for
 * running and by type for lookup. The engine registers itself as the current one, through which
 * other code finds it.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/PrefStore.h"
#include "engine/scene/Interpolator.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

using std::chrono::microseconds;
using Seconds = std::chrono::duration<float>;

constexpr microseconds stepLength = std::chrono::milliseconds(20);
/// After a stall the game catches up by no more than this, so that a slow frame never breeds a slower one.
constexpr microseconds longestFrame = std::chrono::milliseconds(250);

Engine* current = nullptr;

}  // namespace

// The seed is read from options_, as the parameter has been moved from; this needs options_ to be
// declared before random_.
Engine::Engine(EngineOptions options) : options_(std::move(options)), random_(options_.seed) {
    if (current) throw std::logic_error("there is an engine already");
    if (!options_.clock) options_.clock = std::make_shared<SystemClock>();
    times_.real = options_.clock->Elapsed();

    std::filesystem::path prefsFile;
    if (!options_.dataFolder.empty()) {
        std::filesystem::create_directories(options_.dataFolder);
        prefsFile = options_.dataFolder / "preferences.json";
    }
    // Installed first and therefore destroyed last, so other systems can still reach the
    // preferences while they shut down.
    Install<PrefStore>(prefsFile, options_.clock->IsVirtual());
    world_ = std::make_unique<World>();
    // Set last, so a constructor that throws leaves no current engine. PrefStore and World cannot
    // call Current while they are being made.
    current = this;
}

Engine::~Engine() {
    // Objects go while all systems still exist, but the World itself outlives the systems.
    world_->DestroyAll();
    while (!systems_.empty()) {
        const std::unique_ptr<System> system = std::move(systems_.back());
        systems_.pop_back();
        // Cleared before the system is destroyed at the end of this turn, so Find gives null and
        // not a dying system.
        std::replace(systemsByType_.begin(), systemsByType_.end(), system.get(), static_cast<System*>(nullptr));
    }
    world_.reset();
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current) throw std::logic_error("there is no engine");
    return *current;
}

bool Engine::Exists() {
    return current != nullptr;
}

void Engine::Frame() {
    auto& interpolator = Use<Interpolator>();
    // Undoes the poses shown in the last frame before anything reads or moves them.
    interpolator.RestoreTruePoses();
    AdvanceTime();
    RunSystems(Phase::Deliver);
    world_->StartPending();
    RunSystems(Phase::Input);

    // A 50 ms frame runs two steps and leaves 10 ms, which is shown below as a blend of 0.5. The
    // rest carries over to the next frame.
    while (times_.frame - times_.step >= stepLength) {
        interpolator.BeforeStep();
        PhysicsStep();
        interpolator.AfterStep();
    }

    world_->Update();
    interpolator.ShowBetweenSteps(Seconds(times_.frame - times_.step) / Seconds(stepLength));
    world_->LateUpdate();
    RunSystems(Phase::Finish);

    world_->DestroyDoomed();
    Use<SceneLoader>().LoadRequested();
    world_->FreeDead();
}

void Engine::AdvanceTime() {
    const microseconds now = options_.clock->Elapsed();
    const microseconds length = std::min(now - times_.real, longestFrame);
    // Real time takes the whole gap and game time only the capped part: after a 2 second stall
    // they move by 2 and 0.25 seconds.
    times_.real = now;
    times_.frame += length;
    times_.frameDelta = Seconds(length).count();
    ++times_.frameCount;
}

void Engine::PhysicsStep() {
    // Moved on first, so FixedUpdate and the contacts see the time of the step they belong to.
    times_.step += stepLength;
    ++times_.stepCount;
    times_.inPhysicsStep = true;
    world_->FixedUpdate();
    RunSystems(Phase::Contacts);
    times_.inPhysicsStep = false;
}

void Engine::RunSystems(Phase phase) {
    // By index, since a system may bring another into use.
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->Run(phase);  // NOLINT(modernize-loop-convert)
}

System& Engine::Adopt(TypeId type, std::unique_ptr<System> system) {
    if (type >= systemsByType_.size()) systemsByType_.resize(type + 1);
    // A second system of one type takes over the lookup, while the first stays in the list and
    // keeps running.
    systemsByType_[type] = system.get();
    return *systems_.emplace_back(std::move(system));
}

void Engine::SetInBackground(bool inBackground) {
    // Focus is reported before pause in both directions, on leaving and on coming back.
    world_->Broadcast([&](Component& component) { component.OnApplicationFocus(!inBackground); });
    world_->Broadcast([&](Component& component) { component.OnApplicationPause(inBackground); });
}

void Engine::Shutdown() {
    world_->Broadcast([](Component& component) { component.OnApplicationQuit(); });
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/core/TypeId.h"

namespace engine {

class World;

/// The points of a frame at which systems run, in order.
enum class Phase {
    Deliver,  ///< services hand over their events and completions
    Input,    ///< touches and keys become presses and gestures
    // Zero or more physics steps follow, each FixedUpdate and then:
    Contacts,  ///< trigger events
    // Update and LateUpdate follow, and then:
    Finish,  ///< the frame's state is final: send, lay out, age effects
    // Deferred destruction and a requested scene load end the frame.
};

/// A part of the engine or a service that lives as long as the engine does.
class System {
public:
    virtual ~System() = default;
    virtual void Run(Phase) {}
};

struct EngineOptions {
    /// Where preferences and the install id are kept. When empty, they live in memory only.
    std::filesystem::path dataFolder;
    Settings settings;
    std::uint64_t seed = 1;
    /// The system's clock when null.
    std::shared_ptr<Clock> clock;
};

/// Owns the world, the clocks and the systems, and runs the frame. There is one at a time, on the main thread; the
/// free functions of Time, Random, Prefs, Scenes and Physics speak to it.
class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool Exists();

    /// Runs one frame for the time that the clock has advanced. Drawing is the caller's business, afterwards.
    void Frame();

    /// The system has put the app in the background, or brought it back.
    void SetInBackground(bool inBackground);
    void RequestQuit(bool quit = true) { quitRequested_ = quit; }
    bool QuitRequested() const { return quitRequested_; }
    /// Tells every component that the app is quitting. Call it once, after the last frame.
    void Shutdown();

    /// Adds a system. Within a phase, systems run in the order they were added; they are destroyed in reverse, after
    /// the world.
    template <class T, class... Args>
    T& Install(Args&&... args) {
        return static_cast<T&>(Adopt(TypeIdOf<T>(), std::make_unique<T>(std::forward<Args>(args)...)));
    }
    /// The system of that type, or null.
    template <class T>
    T* Find() const {
        return static_cast<T*>(Find(TypeIdOf<T>()));
    }
    /// The system of that type, made on first use.
    template <class T>
    T& Use() {
        T* system = Find<T>();
        return system ? *system : Install<T>();
    }

    World& GetWorld() const { return *world_; }
    const Clock& GetClock() const { return *options_.clock; }
    const Settings& GetSettings() const { return options_.settings; }
    const std::filesystem::path& DataFolder() const { return options_.dataFolder; }
    RandomStream& GetRandom() { return random_; }

    struct Times {
        std::chrono::microseconds frame{0};  ///< game time of this frame
        std::chrono::microseconds step{0};   ///< game time of the last physics step
        std::chrono::microseconds real{0};
        float frameDelta = 0;
        bool inPhysicsStep = false;
        std::uint64_t frameCount = 0;
        std::uint64_t stepCount = 0;
    };
    const Times& GetTimes() const { return times_; }

    /// How links are opened. The window sets it; without one, links go nowhere.
    std::function<void(const std::string& url)> openUrl;
    /// Whether the device is online. Without one, the system's network interfaces tell.
    std::function<bool()> isOnline;

private:
    System& Adopt(TypeId type, std::unique_ptr<System> system);
    System* Find(TypeId type) const { return type < systemsByType_.size() ? systemsByType_[type] : nullptr; }
    void RunSystems(Phase phase);
    void AdvanceTime();
    void PhysicsStep();

    EngineOptions options_;
    RandomStream random_;
    Times times_;
    bool quitRequested_ = false;
    std::vector<std::unique_ptr<System>> systems_;
    std::vector<System*> systemsByType_;
    std::unique_ptr<World> world_;
};

}  // namespace engine

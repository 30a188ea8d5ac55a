#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/Game.h"
#include "engine/math/Math.h"

namespace engine::ui {
class Control;
}

namespace drive {

/// Why a line of a script could not be carried out.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Plays the real game with no window, through the same touches that a player makes. Time is virtual, at 60 frames a
/// second, unless the game uses a server. Widgets are named by their object or their handler. Whatever cannot be done
/// throws Failure.
class Driver {
public:
    static constexpr float frameSeconds = 1.0f / 60;
    /// How long a widget may take to appear.
    static constexpr float patience = 10;

    explicit Driver(app::Options options);

    void Frame();
    /// Lets virtual time jump, as a device that stalls or sleeps sees it, and runs a frame. The game catches up by no
    /// more than it does after any stall, while network time, which the clock gives, takes the whole jump.
    void Stall(double seconds);
    void Wait(float seconds);
    /// Runs until `done` holds, for at most `seconds`, and says whether it does.
    bool WaitUntil(const std::function<bool()>& done, float seconds = patience);

    /// Whether a touch could reach the widget now, or after scrolling.
    bool CanTap(std::string_view name) const;
    /// Whether a shown label contains the text.
    bool Shows(std::string_view text) const;

    /// Waits for the widget, scrolls it into view and touches it.
    void Tap(std::string_view name);
    /// Raises the widget's handler without a touch, shown or not.
    void Press(std::string_view name);
    /// Drags a stick to `deflection`, each axis in -1..1, holds it and lets go.
    void Hold(std::string_view name, engine::Vec2 deflection, float seconds);
    /// Moves a slider, or chooses a drop-down's entry by its number.
    void Slide(std::string_view name, float value);
    /// Replaces an input's text and submits it.
    void Type(std::string_view name, std::string_view text);
    /// Writes the screen as a PNG.
    void Shot(const std::filesystem::path& file);

    /// Waits until a touch can reach the widget, and gives it with the screen point to touch.
    std::pair<engine::ui::Control*, engine::Vec2> Reach(std::string_view name);
    /// A number for a new touch.
    int NextFinger() { return nextFinger_++; }

    engine::Engine& GetEngine() { return game_.GetEngine(); }

private:
    /// A scene that has only just been built still shows what its components hide when they start. No player sees that.
    static bool SceneHasStarted();

    std::shared_ptr<engine::VirtualClock> virtualClock_;  ///< null in real time
    app::Game game_;
    std::chrono::steady_clock::time_point nextFrameAt_;
    int nextFinger_ = 0;
};

/// A finger on a stick for as long as this lives. Several can be down at once.
class Thumb {
public:
    Thumb(Driver& driver, std::string_view stick);
    ~Thumb();
    Thumb(const Thumb&) = delete;
    Thumb& operator=(const Thumb&) = delete;

    /// Each axis in -1..1. The game sees it in the next frame.
    void Push(engine::Vec2 deflection);

private:
    int finger_;
    engine::Vec2 centre_{0};
    engine::Vec2 position_{0};
    float radius_ = 0;
};

}  // namespace drive

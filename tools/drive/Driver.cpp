/*
 * Runs the game frame by frame and works its on-screen controls by name. Waiting is done by
 * running frames, so the game moves on while a condition is pending, and Reach builds on that to
 * find a control, scroll to it and choose a point to touch. Time comes from a virtual clock that
 * steps one frame length at a time, or from the real clock when the game uses a server.
 */
#include "drive/Driver.h"

#include <fmt/format.h>

#include <algorithm>
#include <thread>

#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Inspect.h"

namespace drive {
namespace {

namespace ui = engine::ui;
using engine::Input;
using engine::Vec2;

constexpr std::chrono::microseconds frameLength{16'667};

/// A server keeps real time, so a game that uses one must too.
std::shared_ptr<engine::VirtualClock> ClockFor(const app::Options& options) {
    const bool usesServer = !options.server.empty() || !app::LoadSettings(options).Text("server").empty();
    return usesServer ? nullptr : std::make_shared<engine::VirtualClock>();
}

app::Options WithFixedSeed(app::Options options) {
    options.seed = options.seed.value_or(1);
    return options;
}

// Meant for after a wait has failed, so it looks the widget up afresh. The first reason that holds
// is the one reported, and the null test has to precede the others.
std::string WhyOutOfReach(std::string_view name) {
    ui::Control* widget = ui::FindWidget(name);
    if (!widget) return "does not exist";
    if (!ui::IsShown(*widget)) return "is hidden";
    if (!widget->Usable()) return "cannot be used now";
    const Vec2 centre = ui::ScreenBox(*widget).Centre();
    if (!ui::Box{Vec2{0}, engine::Screen::Size()}.Contains(centre)) return "is off screen";
    const engine::GameObject* cover = ui::TopmostAt(centre);
    return cover ? "is covered by " + cover->Name() : "is clipped";
}

}  // namespace

// ClockFor must read the options before they are moved from, and the game needs the finished
// clock. Members are initialised in the order the class declares them, not the order written here.
Driver::Driver(app::Options options)
    : virtualClock_(ClockFor(options)), game_(WithFixedSeed(std::move(options)), virtualClock_) {}

void Driver::Frame() {
    if (GetEngine().QuitRequested()) throw Failure("the game has quit");
    if (virtualClock_) {
        virtualClock_->Advance(frameLength);
    } else {
        std::this_thread::sleep_until(nextFrameAt_);
        // Counted from the wake-up, not from the last deadline, so a slow frame is not made up for
        // by a burst of short ones.
        nextFrameAt_ = std::chrono::steady_clock::now() + frameLength;
    }
    GetEngine().Frame();
}

void Driver::Stall(double seconds) {
    if (!virtualClock_) throw Failure("only virtual time can stall");
    // Frame adds its own step to this jump, so after Stall(0.5) the game's next frame comes
    // 0.516667 seconds later.
    virtualClock_->Advance(
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::duration<double>(seconds)));
    Frame();
}

void Driver::Wait(float seconds) {
    // Quitting is the condition here so that it ends the wait quietly; otherwise Frame would
    // throw.
    WaitUntil([this] { return GetEngine().QuitRequested(); }, seconds);
}

bool Driver::WaitUntil(const std::function<bool()>& done, float seconds) {
    const double end = engine::Time::Now() + seconds;
    // Tested before the deadline, so a condition that already holds costs no frame, and one met by
    // the last frame still counts.
    while (!done()) {
        if (engine::Time::Now() >= end) return false;
        Frame();
    }
    return true;
}

bool Driver::SceneHasStarted() {
    return engine::Time::SinceSceneLoad() > 0;
}

bool Driver::CanTap(std::string_view name) const {
    const auto tappable = ui::TappableWidgets();
    return std::find(tappable.begin(), tappable.end(), ui::FindWidget(name)) != tappable.end();
}

bool Driver::Shows(std::string_view text) const {
    const auto texts = ui::ShownTexts();
    return std::any_of(texts.begin(), texts.end(), [&](const auto& shown) { return engine::Contains(shown, text); });
}

std::pair<ui::Control*, Vec2> Driver::Reach(std::string_view name) {
    ui::Control* widget = nullptr;
    std::optional<Vec2> point;
    const bool reached = WaitUntil([&] {
        // Looked up again on each try, since a frame may replace the widget; use the result before
        // running another.
        widget = SceneHasStarted() ? ui::FindWidget(name) : nullptr;
        if (!widget || !ui::IsShown(*widget)) return false;
        ui::ScrollIntoView(*widget);
        point = ui::TapPoint(*widget);
        return point.has_value();
    });
    if (!reached) throw Failure(fmt::format("{} {}", name, WhyOutOfReach(name)));
    return {widget, *point};
}

void Driver::Tap(std::string_view name) {
    const Vec2 point = Reach(name).second;
    const int finger = NextFinger();
    Input::TouchDown(finger, point);
    // Press and release need a frame each, or the game would never run with the finger down.
    Frame();
    Input::TouchUp(finger, point);
    Frame();
}

void Driver::Press(std::string_view name) {
    if (!WaitUntil([&] { return ui::FindWidget(name) != nullptr; }))
        throw Failure(fmt::format("{} does not exist", name));
    ui::RaiseHandler(*ui::FindWidget(name));
    // The handler itself may quit the game, and Frame would then throw.
    if (!GetEngine().QuitRequested()) Frame();
}

void Driver::Hold(std::string_view name, Vec2 deflection, float seconds) {
    {
        Thumb thumb(*this, name);
        thumb.Push(deflection);
        Wait(seconds);
    }
    Frame();
}

void Driver::Slide(std::string_view name, float value) {
    if (!ui::SlideTo(*Reach(name).first, value)) throw Failure(fmt::format("{} is no slider", name));
    Frame();
}

void Driver::Type(std::string_view name, std::string_view text) {
    if (!ui::TypeInto(*Reach(name).first, text)) throw Failure(fmt::format("{} is no text input", name));
    Frame();
}

Thumb::Thumb(Driver& driver, std::string_view stick) : finger_(driver.NextFinger()) {
    const auto [widget, point] = driver.Reach(stick);
    const Vec2 size = ui::ScreenBox(*widget).Size();
    centre_ = position_ = point;
    // Half the mean side: a stick of 200 by 100 gets a radius of 75, and a deflection of 0.5 moves
    // the finger 37.5 from the centre.
    radius_ = (size.x + size.y) / 4;
    Input::TouchDown(finger_, position_);
}

Thumb::~Thumb() {
    Input::TouchUp(finger_, position_);
}

void Thumb::Push(Vec2 deflection) {
    position_ = centre_ + deflection * radius_;
    Input::TouchMove(finger_, position_);
}

}  // namespace drive

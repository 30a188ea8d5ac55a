#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

enum class GestureState { Possible, Began, Executing, Ended, EndPending, Failed };

/// Recognises one kind of movement in the touches that no widget took. All gestures run side by side.
/// A gesture listens from `Gestures::Add` until `Gestures::Remove` or its destruction.
class Gesture {
public:
    Gesture() = default;
    Gesture(const Gesture&) = delete;
    Gesture& operator=(const Gesture&) = delete;
    virtual ~Gesture();

    /// Called at every change of state, and at every report of an executing gesture.
    std::function<void()> stateUpdated;
    /// When set, only touches that land on a screen point it accepts belong to the gesture.
    std::function<bool(Vec2)> mask;
    /// How far fingers travel, in points, before a pan or pinch begins or a tap fails.
    float threshold = 12;
    int maxTouches = 1;

    GestureState State() const { return state_; }
    /// The middle of the tracked touches, in screen pixels.
    Vec2 Focus() const { return focus_; }
    /// Forgets the tracked touches without reporting.
    virtual void Reset();

protected:
    struct Touch {
        int finger;
        Vec2 start;
        Vec2 position;
    };

    virtual void OnTouchAdded() {}
    /// A further finger landed inside the mask while `maxTouches` were already tracked.
    virtual void OnExtraTouch() {}
    virtual void OnTouchMoved() {}
    virtual void OnTouchRemoved(bool cancelled) = 0;
    virtual void OnWheel(float /*steps*/) {}
    virtual void OnTimePassed(float /*seconds*/) {}

    /// Enters `state` and tells the listener.
    void Report(GestureState state);
    const std::vector<Touch>& Touches() const { return touches_; }
    bool MovedPastThreshold() const;

private:
    friend class Gestures;
    std::vector<Touch>::iterator FindTouch(int finger);
    void UpdateFocus();

    GestureState state_ = GestureState::Possible;
    Vec2 focus_{};
    std::vector<Touch> touches_;
};

/// A dragging finger. While it is held it reports `Executing` 60 times a second, moving or not, at any frame rate.
class PanGesture : public Gesture {
public:
    static constexpr float reportInterval = 1.0f / 60;

    /// A second finger ends the pan, which leaves both fingers to a pinch.
    bool yieldsToPinch = false;

private:
    void OnTouchAdded() override;
    void OnExtraTouch() override;
    void OnTouchMoved() override;
    void OnTouchRemoved(bool cancelled) override;
    void OnTimePassed(float seconds) override;
    bool Running() const;

    float sinceReport_ = 0;
};

/// One or more short touches on one spot.
class TapGesture : public Gesture {
public:
    int tapsRequired = 1;
    /// When set, this tap stays `EndPending` until that gesture fails, and fails itself if that one ends.
    const TapGesture* waitsForFailureOf = nullptr;

    void Reset() override;

private:
    void OnTouchAdded() override;
    void OnExtraTouch() override;
    void OnTouchMoved() override;
    void OnTouchRemoved(bool cancelled) override;
    void OnTimePassed(float seconds) override;
    bool Idle() const { return taps_ == 0 && Touches().empty(); }
    void End();

    int taps_ = 0;
    int timesEnded_ = 0;
    int rivalTimesEnded_ = 0;
    float sinceLastChange_ = 0;
    Vec2 firstTap_{};
};

/// Two fingers moving apart or together, or the mouse wheel.
class PinchGesture : public Gesture {
public:
    PinchGesture() { maxTouches = 2; }

    /// The factor by which the viewing distance changes in this report: below 1 while the fingers spread.
    float ScaleMultiplier() const { return multiplier_; }

private:
    void OnTouchAdded() override;
    void OnTouchMoved() override;
    void OnTouchRemoved(bool cancelled) override;
    void OnWheel(float steps) override;
    float Span() const;

    float span_ = 0;
    float multiplier_ = 1;
};

/// The listening gestures, and the touches fed to them.
class Gestures {
public:
    static void Add(Gesture& gesture);
    static void Remove(Gesture& gesture);

    static void TouchDown(int finger, Vec2 position);
    static void TouchMove(int finger, Vec2 position);
    static void TouchUp(int finger, bool cancelled);
    static void Wheel(float steps, Vec2 position);
    /// Once a frame, after the frame's touches.
    static void Advance(float seconds);
};

}  // namespace engine

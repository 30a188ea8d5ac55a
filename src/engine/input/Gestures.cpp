/*
 * Turns touches, wheel steps and passing time into pan, tap and pinch gestures. The Gestures
 * functions visit the listening gestures, update their touches and focus, and then call the
 * gesture's own handler, which decides on a state and passes it to Report. Report tells the
 * listener and clears the gesture once it has ended or failed. Advance has to be called regularly,
 * since tap time limits, pending taps and repeated pan reports depend on it. The list has no lock,
 * so all of this belongs on one thread.
 */
#include "engine/input/Gestures.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace engine {
namespace {

constexpr float longestTap = 0.4f;       // seconds down
constexpr float longestTapGap = 0.35f;   // seconds between the taps of one gesture
constexpr float tapSpotRadius = 48;      // points
constexpr float longestCatchUp = 0.25f;  // seconds of pan reports made up after a stall
constexpr float wheelStepFactor = 0.88f;

// A removed gesture leaves a null, so that a listener may remove gestures while they are being visited.
std::vector<Gesture*> listening;

template <class Visit>
void ForEachGesture(Visit visit) {
    // An index stays valid when adding a gesture makes the vector grow. A gesture appended during
    // the pass is visited in it too.
    for (std::size_t i = 0; i < listening.size(); ++i) {  // NOLINT(modernize-loop-convert): a visit may add one
        if (listening[i]) visit(*listening[i]);
    }
}

}  // namespace

Gesture::~Gesture() {
    // Without this the list would keep a dangling pointer.
    std::replace(listening.begin(), listening.end(), this, static_cast<Gesture*>(nullptr));
}

void Gesture::Reset() {
    touches_.clear();
    state_ = GestureState::Possible;
}

void Gesture::Report(GestureState state) {
    state_ = state;
    if (stateUpdated) stateUpdated();
    // Reads the member again, not the argument, because the listener may have removed and so reset
    // the gesture.
    if (state_ == GestureState::Ended || state_ == GestureState::Failed) Reset();
}

bool Gesture::MovedPastThreshold() const {
    return std::any_of(touches_.begin(), touches_.end(), [this](const Touch& touch) {
        // Thresholds are scaled by screen density: 10 at density 3 asks for a distance of 30. One
        // finger moving that far is enough.
        return glm::distance(touch.start, touch.position) >= threshold * Screen::Density();
    });
}

std::vector<Gesture::Touch>::iterator Gesture::FindTouch(int finger) {
    return std::find_if(touches_.begin(), touches_.end(),
                        [finger](const Touch& touch) { return touch.finger == finger; });
}

// Needs at least one touch, as it divides by their number. TouchUp does not call it, so the focus
// stays where it was when the last finger lifts.
void Gesture::UpdateFocus() {
    Vec2 sum{};
    for (const Touch& touch : touches_) sum += touch.position;
    focus_ = sum / static_cast<float>(touches_.size());
}

bool PanGesture::Running() const {
    return State() == GestureState::Began || State() == GestureState::Executing;
}

void PanGesture::OnTouchAdded() {
    // Lets a pan with a threshold of 0 begin on touch, before any movement.
    OnTouchMoved();
}

void PanGesture::OnExtraTouch() {
    // Ends or fails the pan as a lifted finger would. The reset forgets its touches, so fingers
    // still down no longer move it.
    if (yieldsToPinch) OnTouchRemoved(true);
}

void PanGesture::OnTouchMoved() {
    if (Running() || !MovedPastThreshold()) return;
    sinceReport_ = 0;
    Report(GestureState::Began);
}

void PanGesture::OnTouchRemoved(bool /*cancelled*/) {
    Report(Running() ? GestureState::Ended : GestureState::Failed);
}

void PanGesture::OnTimePassed(float seconds) {
    if (!Running()) return;
    // Frame lengths are whole microseconds, so a 60 Hz frame falls a hair short of the interval.
    constexpr float tolerance = 1e-4f;
    // With a report interval of 0.05, a stall of two seconds adds 0.25 and so about five reports,
    // not forty.
    sinceReport_ += std::min(seconds, longestCatchUp);
    // Running is tested each time because a listener may stop the pan. The interval must be above
    // zero for the loop to end.
    while (Running() && sinceReport_ >= reportInterval - tolerance) {
        // Subtracting keeps the remainder, so the average rate holds when frames and interval do
        // not match.
        sinceReport_ -= reportInterval;
        Report(GestureState::Executing);
    }
}

void TapGesture::Reset() {
    Gesture::Reset();
    taps_ = 0;
}

void TapGesture::OnTouchAdded() {
    const bool sameSpot = glm::distance(Focus(), firstTap_) <= tapSpotRadius * Screen::Density();
    // A touch too far from the first tap starts a new count instead of failing the gesture.
    if (taps_ == 0 || !sameSpot) {
        taps_ = 0;
        firstTap_ = Focus();
        // Noted at the first tap, so that OnTimePassed can tell whether the rival has ended since.
        rivalTimesEnded_ = waitsForFailureOf ? waitsForFailureOf->timesEnded_ : 0;
    }
    sinceLastChange_ = 0;
}

void TapGesture::OnExtraTouch() {
    Report(GestureState::Failed);
}

void TapGesture::OnTouchMoved() {
    if (MovedPastThreshold()) Report(GestureState::Failed);
}

void TapGesture::OnTouchRemoved(bool cancelled) {
    if (cancelled) return Report(GestureState::Failed);
    if (!Touches().empty()) return;
    // From here the clock measures the gap to the next tap instead of the time down.
    sinceLastChange_ = 0;
    if (++taps_ < tapsRequired) return;
    if (waitsForFailureOf) return Report(GestureState::EndPending);
    End();
}

void TapGesture::OnTimePassed(float seconds) {
    if (State() == GestureState::EndPending) {
        // Tested before Idle, because a rival that has just ended is reset as well. If the rival
        // is a double tap, its second tap raises its count from 0 to 1 and this gesture fails.
        if (waitsForFailureOf->timesEnded_ != rivalTimesEnded_) return Report(GestureState::Failed);
        if (waitsForFailureOf->Idle()) End();
        return;
    }
    if (Idle()) return;
    sinceLastChange_ += seconds;
    if (sinceLastChange_ > (Touches().empty() ? longestTapGap : longestTap)) Report(GestureState::Failed);
}

void TapGesture::End() {
    ++timesEnded_;
    Report(GestureState::Ended);
}

float PinchGesture::Span() const {
    // Needs two touches. The minimum of 1 keeps the ratio in OnTouchMoved from dividing by zero.
    return std::max(glm::distance(Touches()[0].position, Touches()[1].position), 1.0f);
}

void PinchGesture::OnTouchAdded() {
    if (Touches().size() == 2) span_ = Span();
}

void PinchGesture::OnTouchMoved() {
    if (Touches().size() < 2) return;
    if (State() == GestureState::Possible) {
        if (!MovedPastThreshold()) return;
        multiplier_ = 1;
        Report(GestureState::Began);
        // The listener may have removed the gesture on Began, which clears the touches that Span
        // reads.
        if (Touches().size() < 2) return;
    }
    // Relative to the previous report: fingers going from 100 to 125 apart give 0.8. The first one
    // covers all movement since the second finger came down.
    multiplier_ = span_ / Span();
    span_ = Span();
    Report(GestureState::Executing);
}

void PinchGesture::OnTouchRemoved(bool /*cancelled*/) {
    // Before the pinch has begun, a lifted finger is not reported, and the one left can pair with
    // a new finger.
    if (State() != GestureState::Possible) Report(GestureState::Ended);
}

void PinchGesture::OnWheel(float steps) {
    // Two steps give 0.88 * 0.88 = 0.7744, and negative steps give a factor above 1. All three
    // reports carry the same factor, so a listener should apply it on just one of them.
    multiplier_ = std::pow(wheelStepFactor, steps);
    for (const auto state : {GestureState::Began, GestureState::Executing, GestureState::Ended}) Report(state);
}

void Gestures::Add(Gesture& gesture) {
    // Adding a gesture twice has no effect, so each one is visited once per event.
    if (std::find(listening.begin(), listening.end(), &gesture) != listening.end()) return;
    const auto gap = std::find(listening.begin(), listening.end(), nullptr);
    if (gap == listening.end()) {
        listening.push_back(&gesture);
    } else {
        *gap = &gesture;
    }
}

void Gestures::Remove(Gesture& gesture) {
    std::replace(listening.begin(), listening.end(), &gesture, static_cast<Gesture*>(nullptr));
    // Resets without a report, so the listener is not told that a running gesture was cut off.
    gesture.Reset();
}

void Gestures::TouchDown(int finger, Vec2 position) {
    // Masks are all asked first, since a gesture that begins may move what another's mask depends on.
    std::vector<Gesture*> accepting;
    ForEachGesture([&](Gesture& gesture) {
        if (!gesture.mask || gesture.mask(position)) accepting.push_back(&gesture);
    });
    ForEachGesture([&](Gesture& gesture) {
        // Pointers in accepting are compared but not dereferenced, so a gesture removed by an
        // earlier listener does no harm here.
        if (std::find(accepting.begin(), accepting.end(), &gesture) == accepting.end()) return;
        if (std::ssize(gesture.touches_) >= gesture.maxTouches) return gesture.OnExtraTouch();
        gesture.touches_.push_back({finger, position, position});
        gesture.UpdateFocus();
        gesture.OnTouchAdded();
    });
}

void Gestures::TouchMove(int finger, Vec2 position) {
    ForEachGesture([&](Gesture& gesture) {
        const auto touch = gesture.FindTouch(finger);
        if (touch == gesture.touches_.end() || touch->position == position) return;
        touch->position = position;
        gesture.UpdateFocus();
        gesture.OnTouchMoved();
    });
}

void Gestures::TouchUp(int finger, bool cancelled) {
    ForEachGesture([&](Gesture& gesture) {
        const auto touch = gesture.FindTouch(finger);
        if (touch == gesture.touches_.end()) return;
        // Erased first, so that the handler sees only the fingers still down.
        gesture.touches_.erase(touch);
        gesture.OnTouchRemoved(cancelled);
    });
}

void Gestures::Wheel(float steps, Vec2 position) {
    ForEachGesture([&](Gesture& gesture) {
        if (!gesture.mask || gesture.mask(position)) gesture.OnWheel(steps);
    });
}

void Gestures::Advance(float seconds) {
    ForEachGesture([&](Gesture& gesture) { gesture.OnTimePassed(seconds); });
}

}  // namespace engine

/*
 * Reports of touches, wheel steps, key presses and text join one queue, which `TakeEvents` hands
 * over whole and leaves empty. The set of held keys changes at once in `KeyDown` and `KeyUp`, so
 * `KeyHeld` never waits for the queue to be taken. Screen size and density are separate state that
 * `ResetStatics` leaves alone.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <set>
#include <utility>

namespace engine {
namespace {

struct InputState {
    std::vector<InputEvent> events;
    std::set<Key> heldKeys;
    bool wantsText = false;
};

InputState input;
Vec2 screenSize{1280, 720};
float screenDensity = 1;

using Kind = InputEvent::Kind;

}  // namespace

void Input::TouchDown(int finger, Vec2 position) {
    input.events.push_back({.kind = Kind::TouchDown, .finger = finger, .position = position});
}

void Input::TouchMove(int finger, Vec2 position) {
    input.events.push_back({.kind = Kind::TouchMove, .finger = finger, .position = position});
}

void Input::TouchUp(int finger, Vec2 position) {
    input.events.push_back({.kind = Kind::TouchUp, .finger = finger, .position = position});
}

void Input::TouchCancel(int finger) {
    input.events.push_back({.kind = Kind::TouchCancel, .finger = finger});
}

void Input::Wheel(float steps, Vec2 position) {
    input.events.push_back({.kind = Kind::Wheel, .position = position, .wheelSteps = steps});
}

void Input::KeyDown(Key key) {
    // A repeat leaves the set as it was but still queues another event.
    input.heldKeys.insert(key);
    input.events.push_back({.kind = Kind::KeyDown, .key = key});
}

void Input::KeyUp(Key key) {
    // Nothing is queued: a release shows only through `KeyHeld`.
    input.heldKeys.erase(key);
}

void Input::Text(std::string text) {
    input.events.push_back({.kind = Kind::Text, .text = std::move(text)});
}

bool Input::KeyHeld(Key key) {
    // Text entry hides the held keys without forgetting them, so a key still down when it ends
    // counts as held again.
    return !input.wantsText && input.heldKeys.contains(key);
}

bool Input::WantsText() {
    return input.wantsText;
}

void Input::SetWantsText(bool wanted) {
    input.wantsText = wanted;
}

std::vector<InputEvent> Input::TakeEvents() {
    return std::exchange(input.events, {});
}

void Input::ResetStatics() {
    input = {};
}

void Screen::SetSize(int widthPixels, int heightPixels, float density) {
    screenSize = Vec2(std::max(widthPixels, 1), std::max(heightPixels, 1));
    // Zero, negative and NaN densities all fail the test and become 1.
    screenDensity = density > 0 ? density : 1;
}

Vec2 Screen::Size() {
    return screenSize;
}

float Screen::Density() {
    return screenDensity;
}

}  // namespace engine

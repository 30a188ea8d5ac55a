/*
 * Translates SDL events into calls on Input, reporting the left mouse button and the fingers alike
 * as touches. Forward sorts events by type, and positions become pixels from the bottom left
 * before they are passed on. fingers_ and mouseDown_ carry state from one event to the next, so
 * events must arrive in the order they happened.
 */
#include "engine/platform/InputEvents.h"

#include <SDL_clipboard.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/input/Input.h"

namespace engine {
namespace {

constexpr std::pair<SDL_Keycode, Key> namedKeys[] = {
    {SDLK_LEFT, Key::Left}, {SDLK_RIGHT, Key::Right}, {SDLK_UP, Key::Up},          {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home}, {SDLK_END, Key::End},     {SDLK_KP_ENTER, Key::Enter}, {SDLK_AC_BACK, Key::Escape},
};

// The table goes first because keys such as the arrows carry the mask bit that the later test
// turns away. SDLK_a, which is 97, becomes the Key of value 97, while F1 has the bit and gives
// nullopt.
std::optional<Key> KeyOf(SDL_Keycode code) {
    for (const auto& [named, key] : namedKeys) {
        if (named == code) return key;
    }
    // The rest of the keys that matter have the code of their character.
    if ((code & SDLK_SCANCODE_MASK) != 0 || code == SDLK_UNKNOWN) return std::nullopt;
    return static_cast<Key>(code);
}

bool IsPaste(const SDL_Keysym& key) {
    return (key.sym == SDLK_v && (key.mod & (KMOD_CTRL | KMOD_GUI)) != 0) ||
           (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT) != 0);
}

// A paste is tested before an ordinary press, since Insert has no Key and Ctrl+V would otherwise
// arrive as a plain V.
void ForwardKey(const SDL_KeyboardEvent& event) {
    const std::optional<Key> key = KeyOf(event.keysym.sym);
    if (event.type == SDL_KEYUP) {
        if (key) Input::KeyUp(*key);
    } else if (IsPaste(event.keysym)) {
        char* text = SDL_GetClipboardText();
        Input::Text(text);
        SDL_free(text);
    } else if (key) {
        Input::KeyDown(*key);
    }
}

}  // namespace

void InputEvents::Forward(const SDL_Event& event) {
    switch (event.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: ForwardFinger(event.tfinger); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: ForwardButton(event.button); break;
        case SDL_MOUSEMOTION:
            // SDL also makes mouse events out of touches. They are dropped here because the finger
            // events already report the same touch.
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            MoveMouse(event.motion.x, event.motion.y);
            if (mouseDown_) Input::TouchMove(Input::mouseFinger, mouse_);
            break;
        case SDL_MOUSEWHEEL: Input::Wheel(event.wheel.preciseY, mouse_); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: ForwardKey(event.key); break;
        case SDL_TEXTINPUT: Input::Text(event.text.text); break;
        case SDL_APP_WILLENTERBACKGROUND:
            // Once the list is emptied, a finger that still moves or lifts is unknown and is
            // ignored until it goes down again.
            for (const Finger& finger : std::exchange(fingers_, {})) Input::TouchCancel(finger.number);
            break;
        default: break;
    }
}

// The system counts points from the top left.
void InputEvents::MoveMouse(int x, int y) {
    // Half a point is added to aim at the point's middle. At a density of 2 on a screen 1200
    // pixels high, (10, 20) becomes (21, 41) and then (21, 1159).
    const Vec2 pixels = (Vec2(x, y) + 0.5f) * Screen::Density();
    mouse_ = {pixels.x, Screen::Size().y - pixels.y};
}

void InputEvents::ForwardButton(const SDL_MouseButtonEvent& button) {
    const bool down = button.type == SDL_MOUSEBUTTONDOWN;
    // A second press while down, or a release without a press, is dropped, so that downs and ups
    // alternate.
    if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT || down == mouseDown_) return;
    MoveMouse(button.x, button.y);
    mouseDown_ = down;
    if (down) {
        Input::TouchDown(Input::mouseFinger, mouse_);
    } else {
        Input::TouchUp(Input::mouseFinger, mouse_);
    }
}

void InputEvents::ForwardFinger(const SDL_TouchFingerEvent& touch) {
    // SDL gives fingers as shares of the window from the top left: (0.25, 0.1) on 1000 by 500
    // pixels is (250, 450).
    const Vec2 position = Vec2(touch.x, 1.0f - touch.y) * Screen::Size();
    const auto known = std::find_if(fingers_.begin(), fingers_.end(), [&](const Finger& finger) {
        return finger.device == touch.touchId && finger.id == touch.fingerId;
    });
    if (known == fingers_.end()) {
        // A laptop's touch pad reports fingers too, but it is the mouse.
        const SDL_TouchDeviceType kind = SDL_GetTouchDeviceType(touch.touchId);
        const bool isPad = kind == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || kind == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
        if (touch.type != SDL_FINGERDOWN || touch.touchId == SDL_MOUSE_TOUCHID || isPad) return;
        fingers_.push_back({touch.touchId, touch.fingerId, nextFinger_++});
        Input::TouchDown(fingers_.back().number, position);
    } else if (touch.type == SDL_FINGERUP) {
        // The number is read before the erase, which invalidates known.
        Input::TouchUp(known->number, position);
        fingers_.erase(known);
    } else {
        Input::TouchMove(known->number, position);
    }
}

}  // namespace engine

#pragma once

#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

/// A key of the keyboard. A printable key has the code of its lower-case character: `Key{'u'}`.
enum class Key : char32_t {
    Backspace = 8,
    Enter = 13,
    Escape = 27,
    Delete = 127,
    Left = 0x110000,
    Right,
    Up,
    Down,
    Home,
    End,
};

struct InputEvent {
    enum class Kind { TouchDown, TouchMove, TouchUp, TouchCancel, Wheel, KeyDown, Text };

    Kind kind = Kind::TouchDown;
    int finger = 0;
    Vec2 position{};
    float wheelSteps = 0;
    Key key{};
    std::string text{};
};

/// What the player does, as fed by the window or the driver. Events queue until the frame's input stage
/// (`ui::ProcessInput`). Positions are screen pixels with the origin at the BOTTOM left and y up.
class Input {
public:
    /// The finger number that a mouse uses.
    static constexpr int mouseFinger = -1;

    static void TouchDown(int finger, Vec2 position);
    static void TouchMove(int finger, Vec2 position);
    static void TouchUp(int finger, Vec2 position);
    /// The system took the touch away: it ends without pressing anything.
    static void TouchCancel(int finger);
    /// Positive steps roll away from the player.
    static void Wheel(float steps, Vec2 position);
    /// Also for each repeat of a held key.
    static void KeyDown(Key key);
    static void KeyUp(Key key);
    /// Typed or pasted UTF-8.
    static void Text(std::string text);

    /// False while a text input has the keyboard, so that typing steers nothing.
    static bool KeyHeld(Key key);
    static bool KeyHeld(char character) { return KeyHeld(static_cast<Key>(character)); }

    /// True while a text input has the keyboard: the window then turns on the system's text entry.
    static bool WantsText();
    static void SetWantsText(bool wanted);

    /// The events since the last call, oldest first.
    static std::vector<InputEvent> TakeEvents();

    static void ResetStatics();
};

/// The surface that the game is drawn on.
class Screen {
public:
    /// `density` is pixels per point: 1 on a plain monitor, 2 or 3 on a phone.
    static void SetSize(int widthPixels, int heightPixels, float density = 1);
    static Vec2 Size();
    static float Density();
};

}  // namespace engine

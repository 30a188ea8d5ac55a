#pragma once

#include <SDL_events.h>

#include <vector>

#include "engine/math/Math.h"

namespace engine {

/// Passes the system's touch, mouse and keyboard events on to Input.
class InputEvents {
public:
    void Forward(const SDL_Event& event);

private:
    void ForwardFinger(const SDL_TouchFingerEvent& touch);
    void ForwardButton(const SDL_MouseButtonEvent& button);
    void MoveMouse(int x, int y);

    struct Finger {
        SDL_TouchID device;
        SDL_FingerID id;
        int number;
    };

    std::vector<Finger> fingers_;
    int nextFinger_ = 0;
    Vec2 mouse_{0.0f};
    bool mouseDown_ = false;
};

}  // namespace engine

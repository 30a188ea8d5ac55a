/*
 * Moves the object by PlayerSpeed times frame time for each key held, so u and k together move it
 * diagonally and opposite keys cancel out.
 */
#include "sailing/course/TestWind.h"

#include "engine/input/Input.h"

namespace Kestrane::rig {

void Wind::Update() {
    constexpr std::pair<char, engine::Vec3> keys[] = {
        {'u', {0, 0, 1}}, {'j', {0, 0, -1}}, {'h', {-1, 0, 0}}, {'k', {1, 0, 0}}};
    for (const auto& [key, direction] : keys) {
        if (engine::Input::KeyHeld(key)) Object().Translate(direction * PlayerSpeed * engine::Time::Delta());
    }
}

}  // namespace Kestrane::rig

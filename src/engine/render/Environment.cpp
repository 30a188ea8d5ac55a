/*
 * Works out the sun's direction from two angles and keeps the one shared weather.
 */
#include "engine/render/Environment.h"

namespace engine {

Vec3 Environment::TowardsSun() const {
    return FromEuler({-sunHeight, sunBearing, 0.0f}) * axisForward;
}

Environment& Environment::Current() {
    static Environment environment;
    return environment;
}

}  // namespace engine

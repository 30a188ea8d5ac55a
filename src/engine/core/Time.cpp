/*
 * Reads the engine's time record and converts its microseconds to seconds. Delta and Now switch to
 * the physics step's values while one runs, so the same game code works in a frame and in a step;
 * Real and the counters do not switch.
 */
#include "engine/core/Time.h"

#include "engine/core/Engine.h"
#include "engine/scene/Scenes.h"

namespace engine::Time {
namespace {

const Engine::Times& Times() {
    return Engine::Current().GetTimes();
}

double Seconds(std::chrono::microseconds time) {
    // A floating-point duration keeps the fraction: 1500000 microseconds give 1.5.
    return std::chrono::duration<double>(time).count();
}

}  // namespace

float Delta() {
    return Times().inPhysicsStep ? fixedDelta : Times().frameDelta;
}

double Now() {
    return Seconds(Times().inPhysicsStep ? Times().step : Times().frame);
}

double SinceSceneLoad() {
    return Now() - Scenes::LoadTime();
}

double Real() {
    return Seconds(Times().real);
}

std::chrono::system_clock::time_point Date() {
    return Engine::Current().GetClock().Date();
}

std::uint64_t FrameCount() {
    return Times().frameCount;
}

std::uint64_t StepCount() {
    return Times().stepCount;
}

}  // namespace engine::Time

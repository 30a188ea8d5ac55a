#pragma once

#include <chrono>
#include <cstdint>

/// The running engine's clocks, in seconds.
namespace engine::Time {

inline constexpr float fixedDelta = 0.02f;

/// The frame's length, or fixedDelta inside a physics step.
float Delta();
/// Game time since the app started: that of the frame, or of the physics step. It falls behind Real() after a stall.
double Now();
double SinceSceneLoad();
/// Time since the app started, stalls included.
double Real();
/// The device's calendar clock.
std::chrono::system_clock::time_point Date();

std::uint64_t FrameCount();
std::uint64_t StepCount();

}  // namespace engine::Time

#pragma once

#include <gtest/gtest.h>

#include "engine/core/Engine.h"

namespace support {

/// A bare engine on virtual time, with preferences in memory.
class EngineTest : public testing::Test {
protected:
    /// One frame. The default length holds exactly one physics step.
    void Frame(std::chrono::microseconds length = std::chrono::milliseconds(20)) {
        clock->Advance(length);
        engine.Frame();
    }
    void Wait(double seconds) {
        for (long frames = std::lround(seconds / 0.02); frames > 0; --frames) Frame();
    }

    std::shared_ptr<engine::VirtualClock> clock = std::make_shared<engine::VirtualClock>();
    engine::Engine engine{{.clock = clock}};
};

}  // namespace support

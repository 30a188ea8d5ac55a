#pragma once

#include "drive/Autopilot.h"
#include "support/play/GameTest.h"

namespace Kestrane::sail {
class GameManager;
class StepControls;
class StepLearner;
class StepSelection;
}  // namespace Kestrane::sail

namespace support {

/// A pupil on the water, who does everything by touch.
class TrainingTest : public GameTest {
public:
    using Condition = drive::Autopilot::Condition;

    drive::Driver& Game() { return *game; }
    drive::Autopilot& Pilot() { return *pilot_; }
    static Kestrane::sail::MyBoatCalcs& Boat() { return drive::Autopilot::Boat(); }
    static Kestrane::sail::GameManager& Hub();
    static Kestrane::sail::StepLearner& Learner();
    static Kestrane::sail::StepControls& Drills();
    static Kestrane::sail::StepSelection& Selection();

    void OpenList();
    /// Picks the step's group from the list, and taps Next until it has the step.
    void OpenLesson(int step);
    /// Taps a lesson button and waits until the step is live.
    void Turn(std::string_view button);
    /// Holds a stick over until `done`, for at most ten seconds.
    void Work(std::string_view stick, engine::Vec2 deflection, const Condition& done);
    void DoubleTapWater();

protected:
    void SetUp() override;
    void TearDown() override;

private:
    std::optional<drive::Autopilot> pilot_;
};

}  // namespace support

/*
 * Plays the lessons by taps and stick pushes, and reaches the live lesson components through the
 * hub. A test starts on the water with an autopilot, opens the list or a lesson, then works a
 * stick until its condition holds.
 */
#include "support/play/TrainingTest.h"

#include "game/hub/GameManager.h"
#include "game/training/StepControls.h"
#include "game/training/StepLearner.h"
#include "game/training/StepSelection.h"

namespace support {

using namespace Kestrane::sail;

GameManager& TrainingTest::Hub() {
    return *GameManager::Instance;
}

StepLearner& TrainingTest::Learner() {
    return *Hub().GetComponent<StepLearner>();
}

StepControls& TrainingTest::Drills() {
    return *Hub().GetComponent<StepControls>();
}

StepSelection& TrainingTest::Selection() {
    return *Hub().GetComponent<StepSelection>();
}

void TrainingTest::SetUp() {
    StartOnWater();
    pilot_.emplace(*game);
}

void TrainingTest::TearDown() {
    // The autopilot was built on `*game`, so it goes before the base class's teardown.
    pilot_.reset();
    GameTest::TearDown();
}

void TrainingTest::OpenList() {
    game->Tap("ButGoMenu");
    game->Tap("GoMenuTrain");
}

void TrainingTest::OpenLesson(int step) {
    OpenList();
    // Searched from the back for the last group that starts at or before the step. This needs
    // groups in ascending order, and a step no lower than the first group's start.
    const auto group = std::find_if(std::rbegin(stepGroups), std::rend(stepGroups),
                                    [&](const StepGroup& entry) { return entry.first <= step; });
    Turn(group->name);
    while (Learner().intStepLearn < step) Turn("LessonNext");
}

void TrainingTest::Turn(std::string_view button) {
    pilot_.emplace(*game);
    game->Tap(button);
    game->Wait(0.6f);
}

void TrainingTest::Work(std::string_view stick, Vec2 deflection, const Condition& done) {
    {
        drive::Thumb thumb(*game, stick);
        thumb.Push(deflection);
        game->WaitUntil(done);
    }
    // One more frame runs after the thumb's block has ended.
    game->Frame();
}

void TrainingTest::DoubleTapWater() {
    game->Tap("JoystickCamera");
    game->Wait(0.05f);
    game->Tap("JoystickCamera");
    game->Wait(0.6f);
}

}  // namespace support

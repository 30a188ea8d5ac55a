/*
 * Shows the list of lesson groups and starts what the player picks from it. Opening and closing
 * both go through ShowStepSelection, which has ShowLocks rebuild colours, ticks and score from the
 * stored flags. A press travels from ButSelected, by the name of the group object, to
 * StepSelectedName, which hands over to StepControls or StepLearner.
 */
#include "game/training/StepSelection.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "game/PrefKeys.h"
#include "game/WidgetAccess.h"
#include "game/hub/GameManager.h"
#include "game/training/ColourMe.h"
#include "game/training/StepControls.h"
#include "game/training/StepLearner.h"
#include "game/training/TrainingSupport.h"

namespace Kestrane::sail {
namespace {

constexpr int drillsGroup = 0;
constexpr float drillsScore = 3;
constexpr float scrollMargin = 50;  // left in view above the group scrolled to

int LessonsPassed(const StepGroup& group) {
    int passed = 0;
    for (int step = group.first; step <= group.last; ++step) passed += LessonIsPassed(step) ? 1 : 0;
    return passed;
}

}  // namespace

void StepSelection::Start() {
    ShowStepSelection(false);
}

void StepSelection::ShowStepSelection(bool showList) {
    showStepSelection = showList;
    SetActive(goStepSelectionPanel, showList);
    ShowLocks();
}

void StepSelection::ShowLocks() {
    // The score is summed afresh on each call, so it has to start from zero or repeated openings
    // would add up.
    stepsCompleted = 0;
    for (int i = 0; i < std::ssize(stepGroups); ++i) {
        Tint(GroupChild(i, pictureChild), GetComponent<ColourMe>()->blueBright);
        SetActive(GroupChild(i, tickChild), false);
    }
    if (Prefs::GetFlag(prefkey::stepControlsFin0)) {
        // Uses MarkCompleted and not StepCompleted, so finished drills are coloured and ticked
        // without moving the scroll position.
        MarkCompleted(drillsGroup);
        StepsCompletedCount(drillsScore);
    }
    // Each scroll replaces the one before, so the view ends at the furthest group with progress.
    // With two of the lessons 5 to 7 passed, the group turns yellow and adds nothing; with all
    // three it turns green and adds 3.
    for (int i = drillsGroup + 1; i < std::ssize(stepGroups); ++i) {
        const int passed = LessonsPassed(stepGroups[i]);
        if (passed == stepGroups[i].last - stepGroups[i].first + 1) {
            StepCompleted(i);
            StepsCompletedCount(static_cast<float>(passed));
        } else if (passed > 0) {
            StepPartDone(i);
        }
    }
}

void StepSelection::StepsCompletedCount(float addToCount) {
    stepsCompleted = std::min(maxScore, stepsCompleted + addToCount);
}

void StepSelection::StepPartDone(int i) {
    Tint(GroupChild(i, pictureChild), GetComponent<ColourMe>()->yellowBright);
    ScrollToLocation(i);
}

void StepSelection::StepCompleted(int i) {
    MarkCompleted(i);
    ScrollToLocation(i);
}

void StepSelection::MarkCompleted(int group) {
    Tint(GroupChild(group, pictureChild), GetComponent<ColourMe>()->greenMid);
    SetActive(GroupChild(group, tickChild), true);
}

// A closed list has no layout to scroll in; it is scrolled when it opens.
void StepSelection::ScrollToLocation(int i) {
    if (!showStepSelection || !goScrollingPanel || i >= std::ssize(allButs)) return;
    // A group at y -400 gives a scroll position of 350.
    ycalc = std::abs(ui::Rect::Of(*allButs[i]).Position().y) - scrollMargin;
    goScrollingPanel->SetLocalPosition({0, ycalc, 0});
}

// An index past the end of allButs gives a null handle, so a list shorter than stepGroups is not
// read out of bounds.
ObjectHandle StepSelection::GroupChild(int group, int child) const {
    return group < std::ssize(allButs) ? allButs[group]->Child(child) : nullptr;
}

void StepSelection::ButSelected() {
    butClickedName = ui::JustPressed()->Parent()->Name();
    ShowStepSelection(false);
    StepSelectedName(butClickedName);
}

void StepSelection::StepSelectedName(std::string_view selectedName) {
    if (selectedName == stepGroups[drillsGroup].name) return GetComponent<StepControls>()->ButStepThroughControls();
    auto& learner = *GetComponent<StepLearner>();
    for (const StepGroup& group : stepGroups) {
        // Set one below the group's first lesson, since StepLearnNext is the call that follows:
        // picking lessons 5 to 7 stores 4.
        if (group.name == selectedName) learner.intStepLearn = group.first - 1;
    }
    learner.StepLearnNext();
}

void StepSelection::ButClosePanel() {
    GetComponent<GameManager>()->ButGoSailing();
}

}  // namespace Kestrane::sail

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/Prelude.h"

namespace Kestrane::sail {

/// One entry of the lesson list: the lessons `first` to `last`, each worth a point once all are passed.
struct StepGroup {
    std::string_view name;
    int first = 0;
    int last = 0;
};

/// The list in order. The first entry is the control drills, which have no lesson numbers.
inline constexpr StepGroup stepGroups[] = {
    {.name = "SelControls"},
    {.name = "SelFindingWind", .first = 1, .last = 3},
    {.name = "SelReaching", .first = 5, .last = 7},
    {.name = "SelTackingGybe", .first = 8, .last = 10},
    {.name = "SelSettingSails", .first = 11, .last = 14},
    {.name = "SelChaseYellowTail", .first = 16, .last = 16},
    {.name = "SelPointsOfSail", .first = 17, .last = 19},
    {.name = "SelWorkingUpwind", .first = 20, .last = 22},
    {.name = "SelTelltales", .first = 23, .last = 26},
    {.name = "SelTelltalesChallenge", .first = 27, .last = 27},
    {.name = "SelHalyardSpeed", .first = 28, .last = 28},
    {.name = "SelMooringReturn", .first = 29, .last = 29},
    {.name = "SelPontoonReturn", .first = 30, .last = 32},
    {.name = "SelCentreboardSlip", .first = 33, .last = 33},
    {.name = "SelBeachLanding", .first = 34, .last = 34},
    {.name = "SelSailorWeightLight", .first = 35, .last = 35},
    {.name = "SelSailorWeightMed", .first = 36, .last = 36},
    {.name = "SelTwist", .first = 37, .last = 41},
};

/// The scrolling list from which the player picks the drills or a group of lessons, coloured by stored progress.
class StepSelection : public Component {
public:
    /// Children of a group object: the button, whose image is tinted, and the tick of a completed group.
    static constexpr int pictureChild = 0;
    static constexpr int tickChild = 4;
    static constexpr float maxScore = 50;

    ObjectHandle goStepSelectionPanel;
    ObjectHandle goScrollingPanel;  // the list's content; its local y is the scroll position
    /// One child of `goScrollingPanel` per entry of `stepGroups`, in that order and under that name. Its button calls
    /// `ButSelected`.
    std::vector<ObjectHandle> allButs;

    bool showStepSelection = false;
    float ycalc = 0;           // the scroll position last computed
    float stepsCompleted = 0;  // the progress score on the player's name tag
    std::string butClickedName;

    void Start() override;

    void ShowStepSelection(bool showList);
    /// Recomputes colours, ticks and the score, and scrolls to the last group with any progress.
    void ShowLocks();
    void StepsCompletedCount(float addToCount);
    void StepPartDone(int i);
    void StepCompleted(int i);
    void ScrollToLocation(int i);
    void ButSelected();
    void StepSelectedName(std::string_view selectedName);
    /// Goes back to free sailing.
    void ButClosePanel();

private:
    ObjectHandle GroupChild(int group, int child) const;
    void MarkCompleted(int group);
};

}  // namespace Kestrane::sail

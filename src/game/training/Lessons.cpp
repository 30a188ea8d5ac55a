/*
 * Holds the constant table that says, for each lesson, which panel, caption and companion panel to
 * show and where to put the boat. `StepLearner` fetches a row by number through `LessonOf` and
 * does the showing itself. A row's position is its lesson number, so the order of the table
 * matters as much as its contents.
 */
#include "game/training/Lessons.h"

#include <iterator>

namespace Kestrane::sail {
namespace {

using P = LessonPanels;
using S = LessonSpawns;

// Lessons 1 to 3 share one panel and label, and differ in caption and starting place.
constexpr Lesson FindWind(std::string_view caption, ObjectHandle S::*spawn) {
    return {&P::goFindWind1, &P::txtFindWind1, caption, &P::panWindDirection, spawn};
}

// Lessons 5 to 10 share one panel and label. Only 5 to 7 name a companion. For the others it stays
// null and nothing extra is shown.
constexpr Lesson Steer(std::string_view caption, ObjectHandle P::*companion = nullptr) {
    return {&P::goStepsLearnSteer, &P::txtStepsLearnSteer, caption, companion};
}

constexpr Lesson Sail(std::string_view caption) {
    return {&P::goStepsLearnSail, &P::txtStepsLearnSail, caption};
}

// Designated initialisers skip the label and the caption, so these panels keep the text they have.
constexpr Lesson AtEndOfReach(ObjectHandle P::*panel) {
    return {.panel = panel, .spawn = &S::spawnEndReachPath};
}

// The numbers in the comments are for the reader only. Inserting or moving a row renumbers the
// lessons after it, and the step constants in `StepLearner.cpp`, such as 15 for the bar
// demonstration, must then move too.
constexpr Lesson lessons[] = {
    /*  1 */ FindWind("1 of 3 ... Where is Wind\n Coming FROM? \n Hint: moored boats", &S::spawnTut400),
    /*  2 */ FindWind("2 of 3 ... Find the Wind\n coming FROM? \n Hint: flags", &S::spawnNearIsland),
    /*  3 */ FindWind("3 of 3 ... Where is Wind \n coming FROM? \n Hint: water curves", &S::spawnInWater),
    /*  4 */ {&P::goStepsLearnButs},
    /*  5 */ Steer("Steer so wind over side \n called 'Reaching'", &P::goStepsLearnInfo2),
    /*  6 */ Steer("Point up (towards wind) \n to a 'Reach'", &P::goStepsLearnInfo2),
    /*  7 */ Steer("Bear away (from wind) \n to a 'Reach'", &P::goStepsLearnInfo2),
    /*  8 */ Steer("Turn boat towards wind \n to go opposite direction \n 'tacking'"),
    /*  9 */ Steer("Tack again ... \n Turn boat towards wind"),
    /* 10 */ Steer("Try 'Gybing' \n Turn boat away from wind"),
    /* 11 */ Sail("'Reaching' \n Drag sail to halfway \n (approx)"),
    /* 12 */ Sail("ease sail out to slow down \n or prevent capsize"),
    /* 13 */ Sail("pull sail on to stop 'luffing' \n NOT an 's' curve"),
    /* 14 */ Sail("Sail control \n If in doubt, let it out"),
    /* 15 */ {&P::goStepsLearnProgressBar},
    /* 16 */ AtEndOfReach(&P::goStepsLearnFollowYellow),
    /* 17 */ AtEndOfReach(&P::goStepsDownwind),
    /* 18 */ AtEndOfReach(&P::goStepsReaching),
    /* 19 */ AtEndOfReach(&P::goStepsCloseHauled),
    /* 20 */ AtEndOfReach(&P::goStepsLookForWind),
    /* 21 */ {&P::goStepsUpwind21},
    /* 22 */ {&P::goStepsUpwind22},
    /* 23 */ {&P::goStepsTelltalesTut},
    /* 24 */ {&P::goStepsTelltalesReach},
    /* 25 */ {&P::goStepsTelltalesDownwind},
    /* 26 */ {&P::goStepsTelltalesUpwind},
    /* 27 */ {&P::goStepsTelltalesUpwindFlick},
    /* 28 */ {&P::goStepsDropHalyard},
    /* 29 */ {&P::goStepsMooringArrive},
    /* 30 */ {&P::goStepsPontoonArriveLong},
    /* 31 */ {&P::goStepsPontoonArriveNormal},
    /* 32 */ {&P::goStepsPontoonArriveShort},
    /* 33 */ {&P::goStepsCentreboardSlip},
    /* 34 */ {&P::goStepsBeachArrive},
    /* 35 */ {&P::goStepsBalanceTrimLight},
    /* 36 */ {&P::goStepsBalanceTrimMed},
    /* 37 */ {&P::goVangInstructions},
    /* 38 */ {&P::goVang2},
    /* 39 */ {&P::goVang3},
    /* 40 */ {&P::goVang4},
    /* 41 */ {&P::goVang5},
};
// Stops the build when a row is added or removed without a change of `lastStep`, since loops up to
// `lastStep` would read past the table.
static_assert(std::size(lessons) == StepLearner::lastStep);

}  // namespace

const Lesson& LessonOf(int step) {
    // Lesson 1 is row 0. The step is not checked, so callers must rule out free sailing and the
    // step after the last first.
    return lessons[step - 1];
}

}  // namespace Kestrane::sail

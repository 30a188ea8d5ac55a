// What each race, drill and lesson sets up. Every row starts from the hub's reset and the boat type's overrides.

#include <span>

#include "game/hub/DisplayController.h"
#include "game/hub/SetupSteps.h"

namespace Kestrane::sail {

namespace {

using S = SetupSteps;
using namespace stick;

/// Applies to the drills or steps from `first` to `last`. Rows add up, in table order.
struct NumberedRow {
    // Both ends are included: {4, 41} covers lessons 4 and 41 as well as those between, and {7, 7}
    // is a single lesson.
    int first;
    int last;
    S::Row apply;
};

// Does not stop at the first match. Lesson 27 runs four rows in turn: 4 to 41, 5 to 41, 26 to 27,
// and its own. A number without a row, such as drill 6, keeps just the caller's common settings.
void ApplyRows(S& s, std::span<const NumberedRow> rows, int number) {
    for (const NumberedRow& row : rows) {
        if (number >= row.first && number <= row.last) row.apply(s);
    }
}

void ShiftyWind(MyBoatCalcs& boat) {
    boat.flickOn = true;
}

void WindShiftsOfTenDegrees(MyBoatCalcs& boat) {
    // Switched on here too, so a row that uses this does not need ShiftyWind as well.
    boat.flickOn = true;
    boat.SetFlickVars(2.5f, 2.5f, 10, 0);
}

void HideSailorForHalfAMinute(MyBoatCalcs& boat) {
    SetActive(boat.goMySailor, false);
    boat.goMySailorTimer = 30;
}

void BoardFullyDown(MyBoatCalcs& boat) {
    // One large movement through the stick's handler, not a position, so where the board ends up
    // is decided by the handler. The halyard and vang helpers below work the same way.
    boat.CentreboardJoystickMoved(0, -100);
}

void HalyardFullyUp(MyBoatCalcs& boat) {
    boat.MainHalJoystickMoved(0, 100);
}

void VangFullyOff(MyBoatCalcs& boat) {
    boat.VangOutJoystickMoved(0, 100);
}

void FreeSailing(S& s) {
    s.Place("SpawnTutarea", -80).AutoMainAvailable(true).On({rudder});
    // Heading ignores relocate, so without this check a player who keeps their place would still
    // be turned. With relocation the boat is placed at -80 and then turned to -90.
    if (s.relocate) s.Heading(-90);
    s.Panels(true).On({halyard, centreboard, vang}).MinSpeed(2).Instruments(true);
}

/// The boat stays put while the player looks for the wind.
void BeginnerHold(S& s) {
    s.AutoMainAvailable(false).Off({mainsheet}).AutoWeight(true).HideWeightButton().Sheet(0.1f).Camera(4);
    // Moving and turning are separate flags, so both go off. No row switches them on again; later
    // lessons depend on the hub's reset for that.
    s.Boat([](MyBoatCalcs& boat) { boat.allowMove = boat.allowRotate = false; });
}

/// The player only steers.
void EveryLessonUnderWay(S& s) {
    // Runs before the narrower rows, which may replace its heading and its automatic mainsheet.
    // AutoMain(true) has to follow AutoMainAvailable(false), since that step also switches the aid
    // off; the other way round the sail would be left untended.
    s.Coach({topic::basic}).Place("SpawnStepLearn", -150).On({rudder}).AutoMainAvailable(false).AutoMain(true);
    // Repeats the heading of the placing step, which is skipped when the boat is not to be
    // relocated.
    s.AutoWeight(true).HideWeightButton().Heading(-150);
}

// Ends the automatic mainsheet that EveryLessonUnderWay switched on, and only then sets the sheet,
// so the player starts from this value.
S& TrimByHand(S& s, float sheet) {
    return s.AutoMainAvailable(false).Sheet(sheet);
}

S& Telltales(S& s, float heading, float sheet) {
    // The heading is an argument of TrimByHand, so the boat turns before its sheet is set.
    return TrimByHand(s.Heading(heading), sheet).Camera(2).Coach({topic::telltales});
}

S& Mooring(S& s, float heading) {
    // The heading is part of the placing step. Without relocation the boat therefore keeps its
    // earlier course, while the sheet, the camera and the speed grade still apply.
    return TrimByHand(s.PlaceExactly("SpawnMooringArea", heading), 0.8f).Camera(3).MinSpeed(2);
}

void SailorWeight(S& s) {
    // The sheet of 0.98 replaces the 0.8 that Mooring has just set.
    Mooring(s, 35).Sheet(0.98f).Halyard(1).Coach({topic::trim, topic::balance});
    s.Boat([](MyBoatCalcs& boat) { boat.boatSpeedF = 0.1f; }).On({mainsheet, rudder, sailor}).SailorRange(3);
}

void Twist(S& s) {
    // The vang is set first, as part of the argument, and the sheet stays at Mooring's 0.8.
    Mooring(s.Vang(0.4f), 35).Halyard(1).On({mainsheet, rudder, vang, sailor}).SailorRange(3).AutoWeight(true);
}

// clang-format off
constexpr NumberedRow drillRows[] = {
    { 1,  1, [](S& s) { s.On({rudder}).Heading(-90); }},
    { 2,  2, [](S& s) { s.On({balance}).Heading(-90); }},
    { 3,  3, [](S& s) { s.On({sailor}); }},
    { 4,  4, [](S& s) { s.On({mainsheet}).Heading(-90).NudgeSheet(0.4f); }},
    { 5,  5, [](S& s) { s.AutoMainAvailable(true).AutoMain(false).Heading(-60).NudgeSheet(0.2f); }},
    { 7,  7, [](S& s) { s.Coach({topic::basic}).Heading(-90).On({rudder, sailor})
                         .AutoMainAvailable(true).AutoWeight(true).Camera(3); }},
    { 8,  8, [](S& s) { s.On({centreboard}).Heading(-120).NudgeSheet(0.1f).Boat(HideSailorForHalfAMinute).Camera(1); }},
    { 9,  9, [](S& s) { s.Boat(BoardFullyDown).Heading(-10).On({halyard}).Camera(3); }},
    {10, 10, [](S& s) { s.Boat(HalyardFullyUp).On({vang}).Camera(3).Heading(45).NudgeSheet(0.9f); }},
    {11, 11, [](S& s) { s.Boat(VangFullyOff); }},
};

// Table order matters: the broad rows come first and the narrow ones refine them. Lesson 9 is
// first headed to -150 by the row for 4 to 41 and then to 100 by its own; with the rows swapped it
// would end at -150. Lessons such as 6, 15 and 23 match only the two broad rows.
constexpr NumberedRow lessonRows[] = {
    { 0,  0, FreeSailing},
    // Finding the wind
    { 1,  1, [](S& s) { BeginnerHold(s.Place("SpawnTutarea", -80)); }},
    { 2,  2, [](S& s) { BeginnerHold(s.PlaceUnturned("SpawnIsland")); }},
    { 3,  3, [](S& s) { BeginnerHold(s.Place("SpawnStepLearn", -60)); }},
    // Steering
    { 4, 41, EveryLessonUnderWay},
    { 5, 41, [](S& s) { s.Show(s.hub.Partner<DisplayController>().goCourseInfoPanel); }},
    { 7,  7, [](S& s) { s.Heading(-20); }},
    { 8,  8, [](S& s) { s.Heading(-50); }},
    { 9,  9, [](S& s) { s.Heading(100); }},
    {10, 10, [](S& s) { s.Heading(100).AutoMainAvailable(true); }},
    // Setting the sail, and the points of sail
    {11, 11, [](S& s) { TrimByHand(s, 0.3f).Heading(-90); }},
    {12, 12, [](S& s) { TrimByHand(s, 0.6f).Heading(-90); }},
    {13, 13, [](S& s) { TrimByHand(s, 0.1f).Heading(-90); }},
    {14, 14, [](S& s) { TrimByHand(s, 0.8f).Heading(-120); }},
    {16, 16, [](S& s) { TrimByHand(s, 0.8f).Show(s.hub.goPathBeginnerReach).Place("SpawnEndReachPath", -90); }},
    {17, 17, [](S& s) { TrimByHand(s, 0.8f).Heading(-90); }},
    {18, 18, [](S& s) { TrimByHand(s, 0.1f).Heading(-140); }},
    {19, 19, [](S& s) { TrimByHand(s, 0.5f).Heading(-90); }},
    // Upwind, and the telltales
    {20, 21, [](S& s) { s.Heading(-90).AutoMainAvailable(true).Sheet(0.5f); }},
    {22, 22, [](S& s) { TrimByHand(s, 0.5f).Heading(-90); }},
    {24, 24, [](S& s) { Telltales(s, -90, 0.1f); }},
    {25, 25, [](S& s) { Telltales(s, -140, 0.2f); }},
    {26, 27, [](S& s) { Telltales(s, -70, 0.2f); }},
    {27, 27, [](S& s) { s.Boat(WindShiftsOfTenDegrees); }},
    // Coming home
    {28, 28, [](S& s) { TrimByHand(s, 0.8f).Heading(-60).Camera(3).On({halyard}).MinSpeed(2); }},
    {29, 32, [](S& s) { Mooring(s, -60).On({halyard}); }},
    {29, 29, [](S& s) { s.Show(s.hub.trackToPinkMark); }},
    {30, 30, [](S& s) { s.Show(s.hub.pontoonTrack).PontoonLength(3); }},
    {32, 32, [](S& s) { s.PontoonLength(0.5f); }},
    {33, 33, [](S& s) { Mooring(s, 60).On({centreboard}); }},
    {34, 34, [](S& s) { Mooring(s, 30).On({halyard, centreboard}).Show(s.hub.trackToBeach); }},
    // Going faster
    {35, 36, SailorWeight},
    {37, 41, Twist},
};
// clang-format on

}  // namespace

// Every race gets the same set-up, without a table. The difficulty is set on the hub alone, so the
// player's stored choice is not overwritten.
void SetUpRace(SetupSteps& s) {
    s.Coach({topic::basic}).Boat(ShiftyWind).Instruments(true).Ident("race");
    // The inset view is the stored one, or viewUpwind if none has been stored.
    s.hub.ViewportUpdated(Prefs::GetInt(prefkey::camViewport, GameManager::viewUpwind), false);
    // Races are sailed at the hardest level: every control and no limits, with the automatic aids on offer.
    s.hub.boatDifficulty = 3;
    s.On({camera, rudder, vang, centreboard, halyard}).Off({balance}).SailorRange(3).MinSpeed(3).WindLimits(3);
    // AutoMainAvailable(true) also switches the aid on, so a race starts with the automatic
    // mainsheet working.
    s.AutoMainAvailable(true).AutoWeight(true).Halyard(1);
}

// Lays down a bare start and then lets the drill's row add to it. Drill 4, for example, begins
// with its sticks off and gets back the mainsheet stick, a heading of -90 and a sheet of 0.4.
void SetUpDrill(SetupSteps& s, int drill) {
    s.AutoWeight(false).HideWeightButton().Panels(false).SailorRange(3).MinSpeed(1).WindLimits(1);
    s.AutoMainAvailable(false).Halyard(0.7f).Off({rudder, sailor, halyard, centreboard, vang, mainsheet}).On({camera});
    // The boat is placed before the rows run, so a Heading in a row turns it where it then lies.
    // Drills without one keep the course they had.
    s.Instruments(false).HoldCourse(false).PlaceUnturned("SpawnStepControls");
    ApplyRows(s, drillRows, drill);
    s.Ident("con_" + NumberText(drill));
}

void SetUpLesson(SetupSteps& s, int step) {
    // These are starting values that a row may replace: lesson 24 ends with camera 2 in place of
    // 3, and lesson 28 with a speed grade of 2 in place of 1.
    s.NormalWind().On({camera}).AutoWeight(true).MinSpeed(1).WindLimits(1);
    s.AutoMainAvailable(false).Halyard(1).Camera(3).HoldCourse(false);
    ApplyRows(s, lessonRows, step);
    // Step 0 gives "explore" and step 12 gives "stp_12".
    s.Ident(step == 0 ? "explore" : "stp_" + NumberText(step));
}

}  // namespace Kestrane::sail

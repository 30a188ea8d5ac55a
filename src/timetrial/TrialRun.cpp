/*
 * Runs the trial clock and moves the boats by it. Update derives the running time from the
 * engine's time, and FixedUpdate turns that into whole seconds, recording the own boat and aiming
 * the others when the second changes and easing them in between. The stop, play, pause and jump
 * actions work on the same state: runClock, tTClock in seconds, and intTClock, the path entry that
 * belongs to it.
 */
#include <algorithm>

#include "engine/ui/Label.h"
#include "game/hub/DisplayController.h"
#include "game/hub/GameManager.h"
#include "sailing/boat/MyBoatCalcs.h"
#include "sailing/funcAngVec.h"
#include "timetrial/TimeTrial.h"

namespace Kestrane::sail {

namespace {

constexpr double tTClockTick = 0.1;
constexpr int jumpSeconds = 10;

}  // namespace

void TimeTrial::FixedUpdate() {
    // Done before the runClock check, so a requested reset also happens while the clock stands.
    if (stopClockThenReset) {
        stopClockThenReset = false;
        ResetTTObjectsFinal();
    }
    if (!runClock) return;

    const int wholeSeconds = engine::TruncateToInt(tTClock);
    // The entry that the boats are heading for, one ahead of the second shown: at 12.4 s the
    // display says 12 and entry 13 is recorded and aimed at.
    intTClock = wholeSeconds + 1;
    if (intTClock != intTClockLast) {
        RecordSample();
        AimOtherBoats();
        intTClockLast = intTClock;
    }
    txtClockDisplay->SetText("Sec " + NumberText(wholeSeconds));

    // Time since the last aim, so it runs from 0 to about 1 within a clock second. Without
    // smoothing, Ease is given 1 from the first step.
    smoothTT += Time::fixedDelta;
    for (OtherBoat& boat : otherBoats) {
        if (boat.object) boat.Ease(doSmoothing ? smoothTT : 1);
    }
}

void TimeTrial::AimOtherBoats() {
    smoothTT = 0;
    for (OtherBoat& boat : otherBoats) {
        if (boat.object && !boat.AimAt(intTClock)) Hub().Announce("*** Other Boat Sunk! *** ");
    }
}

void TimeTrial::Update() {
    if (!runClock || Time::Now() <= tTClockNext) return;
    // Taken from the start time, not summed up from frames, so uneven frames add no drift.
    tTClock = static_cast<float>(Time::Now() - tTClockStart);
    tTClockNext = Time::Now() + tTClockTick;
    clockDisplay->SetText(NumberText(funcAngVec::Rounded(tTClock)));
}

void TimeTrial::AfterPathDownload() {
    ActionStop();
    Hub().gameIdent = "TT-" + tTID;
    Display().ShowTTDescription(true);
    Display().ShowHelperPointers(false, false);
}

void TimeTrial::ActionStop() {
    ResetClock();
    passedGateNumber = -1;
    SetActive(goWaiting, false);
    // Through the settings bus this also brings the own boat to the spawn point.
    Hub().GoTimeTrial();

    // Must follow GoTimeTrial, or the new recording would begin where the boat was stopped. This
    // sample becomes entry 0, and the running clock appends from entry 1.
    const PathSample start = MyBoatSample();
    myPath = {{.position = start.position, .heading = start.heading}};

    // Paths of other boats are relative to the spawn point, hence the subtraction; a boat starting
    // exactly there gives x = -5. The attitude angles hold the offset alone, which stands for 0
    // degrees.
    const PathSample alongside{.position = start.position - spawnTTOffset - Vec3{5, 0, 0},
                               .heading = start.heading,
                               .pitch = attitudeOffset,
                               .heel = attitudeOffset,
                               .boom = attitudeOffset,
                               .apparentWind = attitudeOffset};
    for (OtherBoat& boat : otherBoats) {
        if (!boat.object) continue;
        if (boat.path.empty()) boat.path = {alongside};
        boat.PlaceAtStart();
        boat.object->SetActive(true);
    }

    HoldMyBoat(true);
    Display().ShowTTControlsDataBase();
}

void TimeTrial::ResetClock() {
    runClock = false;
    tTClock = 0;
    intTClock = 0;
    txtClockDisplay->SetText("Stop 0");
    clockDisplay->SetText("");
}

void TimeTrial::HoldMyBoat(bool hold) {
    if (MyBoatCalcs* boat = Hub().MyBoat()) boat->allowMove = !hold;
}

void TimeTrial::ActionPlay() {
    HoldMyBoat(false);
    Display().showPointerTTPlay = false;
    SetActive(Display().goPointerTTPlay, false);
    runClock = true;
    // Sets the start back by the time already run, so a paused clock goes on: paused at 12.5 and
    // played at time 100, it starts from 87.5.
    tTClockStart = Time::Now() - tTClock;
}

void TimeTrial::ActionPause() {
    runClock = false;
    HoldMyBoat(true);
}

void TimeTrial::ActionRePlay() {
    ResetClock();
    SetupExistingTrial(tTID);
}

void TimeTrial::ActionRewind() {
    intTClock = std::max(intTClock - jumpSeconds, 0);
    JumpToPosition();
}

void TimeTrial::ActionForward() {
    std::size_t longest = myPath.size();
    for (const OtherBoat& boat : otherBoats) longest = std::max(longest, boat.path.size());

    intTClock += jumpSeconds;
    // The limit is the size, one past the last entry: with a longest path of 40, going forward
    // from 35 stops at 40.
    if (intTClock > static_cast<int>(longest)) {
        intTClock = static_cast<int>(longest);
        Hub().Announce(" *** Max Path reached *** ");
    }
    JumpToPosition();
}

void TimeTrial::JumpToPosition() {
    txtClockDisplay->SetText("S " + NumberText(intTClock - 1));
    // Keeps the distance of one that FixedUpdate expects: entry 15 gives 14 s, from which it
    // computes 15 again.
    tTClock = static_cast<float>(std::max(intTClock - 1, 0));
    clockDisplay->SetText(NumberText(tTClock));

    const ObjectHandle myBoat = Hub().myBoatInstance;
    // Past the end of the recording the own boat stays where it is. Its path holds local positions
    // with the spawn point still included, so they are applied unchanged.
    if (myBoat && intTClock < static_cast<int>(myPath.size())) {
        myBoat->SetLocalPosition(myPath[intTClock].position);
        myBoat->SetLocalEuler({0, myPath[intTClock].heading, 0});
    }
    for (OtherBoat& boat : otherBoats) {
        if (boat.object && !boat.JumpTo(intTClock)) Hub().Announce(" *** No valid data *** ");
    }
}

void TimeTrial::TTGateContact(std::string_view gateNumber) {
    const std::optional<int> number = ParseInt(gateNumber);
    // Gates may be skipped but not taken backwards: after 0 and 3, gate 2 is ignored. The start
    // value of -1 lets gate 0 count.
    if (!number || *number <= passedGateNumber) return;
    passedGateNumber = *number;
    Hub().Announce("Congrats passed gate: ");
}

}  // namespace Kestrane::sail

/*
 * Matches the triggers that the own boat's hull enters against a fixed sequence, and reports the
 * start, marks and finish with the race clock. Stage updates arm the sequence, and each expected
 * trigger moves it on by one; others are ignored. Start must have found the scripts object before
 * a report can be sent.
 */
#include "online/race/RaceProgress.h"

#include "game/hub/GameManager.h"
#include "online/race/RaceControl.h"
#include "online/race/RaceReport.h"
#include "sailing/boat/MyBoatCalcs.h"
#include "timetrial/TimeTrial.h"

namespace Kestrane::sail {

namespace {

constexpr float didNotFinishTime = 9999;

}  // namespace

void RaceProgress::Start() {
    const GameObject* scripts = GameObject::Find(scriptsObjectName);
    if (!IsMine() || !scripts) return;
    _raceControl = scripts->GetComponent<RaceControl>();
    _gameManager = scripts->GetComponent<GameManager>();
    _raceReport = scripts->GetComponent<RaceReport>();
    _timeTrial = scripts->GetComponent<TimeTrial>();
}

void RaceProgress::PrepareForNewRace(float /*newWindDirection*/) {
    Log::Debug("RaceProgress: PrepareForNewRace");
    raceStage = racestage::waiting;
    courseIndex = 0;
}

void RaceProgress::RaceStageUpdate(int inRaceStage) {
    raceStage = inRaceStage;
    // A boat that gets the racing stage without the pre-start one still has index 0, whose trigger
    // is "none", and would never advance. One already at `startLine` keeps its place at the gun.
    const bool missedPreStart = raceStage == racestage::racing && courseIndex <= 0;
    if (raceStage == racestage::preStart || missedPreStart) courseIndex = behindLine;
    Log::Debug("race stage: {} index {}", raceStage, courseIndex);
}

void RaceProgress::CourseItem(std::string_view courseItemName) {
    if (!IsMine() || raceStage <= racestage::waiting) return;
    // Coming from the pre-start side counts before the gun too.
    if (courseIndex == behindLine && courseItemName == courseTriggers[behindLine]) courseIndex = startLine;
    // Before the gun, "start" leaves the index at 2, so the start is reported only on entering
    // that trigger once racing.
    if (raceStage != racestage::racing || courseItemName != courseTriggers[static_cast<std::size_t>(courseIndex)])
        return;

    // Reported before the index moves on, since the switch there reads the trigger just hit.
    ReportProgress();
    Log::Debug("race progress hit: {}", courseItemName);
    ++courseIndex;
}

void RaceProgress::ReportProgress() {
    const std::string name = View()->Owner().nickName;
    switch (courseIndex) {
        case startLine:
            _raceReport->ReportRaceProgressStart(name, TakeSnapshot());
            Log::Debug("race progress started at: {}", raceClockSnapshot);
            break;
        case mark1: _raceReport->ReportRaceProgressMark1(name, TakeSnapshot()); break;
        case mark2: _raceReport->ReportRaceProgressMark2(name, TakeSnapshot()); break;
        case mark3: _raceReport->ReportRaceProgressMark3(name, TakeSnapshot()); break;
        case finishLine: ReportFinish(name); break;
        // The first trigger of each mark and the "start" passed again at index 9 advance the
        // course without a report.
        default: break;
    }
}

void RaceProgress::ReportFinish(const std::string& name) {
    if (GetComponent<MyBoatCalcs>()->motorUsedThisRace) {
        _raceReport->ReportRaceProgressFin(name + std::string(RaceReport::motorUsedSuffix), didNotFinishTime);
    } else {
        _raceReport->ReportRaceProgressFin(name, TakeSnapshot());
    }
    Log::Debug("race progress finished at: {}", raceClockSnapshot);
    // Ends the matching in `CourseItem` until a later stage update sets racing again.
    raceStage = racestage::finished;
}

float RaceProgress::TakeSnapshot() {
    raceClockSnapshot = _raceControl->raceClock;
    return raceClockSnapshot;
}

void RaceProgress::GateContact(const std::string& gateNumber) {
    // Unset on other players' boats, because `Start` returns early there.
    if (_timeTrial) _timeTrial->TTGateContact(gateNumber);
}

}  // namespace Kestrane::sail

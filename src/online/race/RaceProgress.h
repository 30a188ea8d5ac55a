#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/Prelude.h"
#include "online/race/RaceStage.h"
#include "services/rooms/NetworkComponent.h"

namespace Kestrane::sail {

class GameManager;
class RaceControl;
class RaceReport;
class TimeTrial;

/// Follows the own boat round the course and reports its start, roundings and finish to the room. Every boat carries
/// one; on other players' boats it does nothing.
class RaceProgress : public services::NetworkComponent {
public:
    /// The course triggers by name, in the order in which they are passed. The finish line lies just on the pre-start
    /// side of the start line, so the order of the two tells which way the line was crossed.
    static constexpr std::array<std::string_view, 13> courseTriggers = {
        "none",       "finish",      "start", "mark1First", "mark1Second", "mark2First", "mark2Second",
        "mark1First", "mark1Second", "start", "finish",     "finished",    "retired"};

    /// The entries of `courseTriggers` at which something happens.
    enum CourseIndex { behindLine = 1, startLine = 2, mark1 = 4, mark2 = 6, mark3 = 8, finishLine = 10 };

    int raceStage = racestage::waiting;
    int courseIndex = 0;             ///< The trigger to pass next.
    float raceClockSnapshot = -999;  ///< Race clock of the last report.

    Handle<RaceControl> _raceControl;
    Handle<GameManager> _gameManager;
    Handle<RaceReport> _raceReport;
    Handle<TimeTrial> _timeTrial;

    void Start() override;

    void PrepareForNewRace(float newWindDirection);
    void RaceStageUpdate(int inRaceStage);
    /// The hull has entered the course trigger of that name.
    void CourseItem(std::string_view courseItemName);
    /// The hull has entered the time trial's gate of that name.
    void GateContact(const std::string& gateNumber);

private:
    void ReportProgress();
    void ReportFinish(const std::string& name);
    float TakeSnapshot();
};

}  // namespace Kestrane::sail

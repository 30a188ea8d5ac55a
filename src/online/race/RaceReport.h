#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/Prelude.h"
#include "sailing/environment/RaceCourse.h"
#include "services/rooms/NetworkComponent.h"

namespace Kestrane::sail {

class GameManager;

/// The results board. It hears every boat's start, roundings and finish in the server's order, which decides the
/// places, and prints a line for each in the feed. It counts only what a boat could have sailed.
class RaceReport : public services::NetworkComponent {
public:
    using Checkpoint = courseplan::Checkpoint;
    static constexpr Checkpoint start = courseplan::start, mark1 = courseplan::mark1, mark2 = courseplan::mark2,
                                mark3 = courseplan::mark3, finish = courseplan::finish;
    static constexpr std::size_t checkpointCount = courseplan::checkpointCount;
    /// Follows the nickname of a boat that finished under motor.
    static constexpr std::string_view motorUsedSuffix = " DNF (motor Used)";

    /// What is known about one checkpoint. Times are race-clock seconds.
    struct Standing {
        int achieved = 0;  ///< Reports counted.
        std::string firstBoat;
        float firstTime = 0;
        float myTime = 0;
        int myPosition = 0;  ///< 0 until the own boat has passed.
    };

    Handle<GameManager> gameManager;

    bool loadedRaceBeforeStart = false;  ///< Reports are counted only while set.
    std::array<Standing, checkpointCount> standings;
    std::string myBoatNickName;

    void Awake() override;

    // The own boat's reports, sent to everybody
    void ReportRaceProgressStart(const std::string& playerName, float raceClockSnapshot);
    void ReportRaceProgressMark1(const std::string& playerName, float raceClockSnapshot);
    void ReportRaceProgressMark2(const std::string& playerName, float raceClockSnapshot);
    void ReportRaceProgressMark3(const std::string& playerName, float raceClockSnapshot);
    void ReportRaceProgressFin(const std::string& playerName, float raceClockSnapshot);

    void NewJoinedRaceSetup(float raceClockSnapshot);
    void ResetRaceVars() {
        standings = {};
        senders_.clear();
        boatTypes_.clear();
    }
    void MyBoatNickName(std::string myNickname) { myBoatNickName = std::move(myNickname); }
    void PrefsUpdated(int upAction);

private:
    /// A report names its boat, but the board takes the sender's nickname as the room knows it, so that nobody
    /// reports for another.
    template <Checkpoint checkpoint>
    void ReceiveAt(const std::string& playerName, float raceClockSnapshot, const services::MessageInfo& info) {
        const bool underMotor = checkpoint == finish && playerName.ends_with(motorUsedSuffix);
        if (!Sailable(checkpoint, info.sender.number, underMotor, raceClockSnapshot)) {
            Log::Debug("Race report not counted: {} at {} from {}", static_cast<int>(checkpoint), raceClockSnapshot,
                       info.sender.nickName);
            return;
        }
        Receive(checkpoint, ReportedName(playerName, info.sender.nickName), raceClockSnapshot);
    }
    static std::string ReportedName(std::string_view claimed, const std::string& senderNickname);

    void Send(Checkpoint checkpoint, const std::string& playerName, float raceClockSnapshot);
    void Receive(Checkpoint checkpoint, const std::string& playerName, float raceClockSnapshot);
    std::string RaceLine(Checkpoint checkpoint, const std::string& playerName, float raceClockSnapshot) const;
    void Print(const std::string& line, bool clearFeed = false);

    /// Whether a boat of the sender could have reached the checkpoint when it says. Notes the report either way.
    bool Sailable(Checkpoint checkpoint, int sender, bool underMotor, float raceClockSnapshot);
    void NoteBoatTypes();

    /// One sender's way round the course in this race, as far as this board has heard it.
    struct Course {
        std::size_t next = start;  ///< The checkpoint that it reports next, in order.
        Checkpoint from = start;   ///< The last checkpoint of its that counted, and its time: its next is sailed from
        float fromTime = 0;        ///< there. Its first is sailed from the gun.
    };
    std::unordered_map<int, Course> senders_;  ///< By the number that the room gives each player.
    std::vector<int> boatTypes_;               ///< Of every boat seen in this race.
    /// Set up after the gun, this board may have missed boats' first checkpoints, and so takes any as a boat's first.
    bool setUpAfterGun_ = false;
};

}  // namespace Kestrane::sail

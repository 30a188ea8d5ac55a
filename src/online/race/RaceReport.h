#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "game/Prelude.h"
#include "services/rooms/NetworkComponent.h"

namespace Kestrane::sail {

class GameManager;

/// The results board. It hears every boat's start, roundings and finish in the server's order, which decides the
/// places, and prints a line for each in the feed.
class RaceReport : public services::NetworkComponent {
public:
    enum Checkpoint : std::size_t { start, mark1, mark2, mark3, finish, checkpointCount };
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
    void ResetRaceVars() { standings = {}; }
    void MyBoatNickName(std::string myNickname) { myBoatNickName = std::move(myNickname); }
    void PrefsUpdated(int upAction);

private:
    /// A report names its boat, but the board takes the sender's nickname as the room knows it, so that nobody
    /// reports for another.
    template <Checkpoint checkpoint>
    void ReceiveAt(const std::string& playerName, float raceClockSnapshot, const services::MessageInfo& info) {
        Receive(checkpoint, ReportedName(playerName, info.sender.nickName), raceClockSnapshot);
    }
    static std::string ReportedName(std::string_view claimed, const std::string& senderNickname);

    void Send(Checkpoint checkpoint, const std::string& playerName, float raceClockSnapshot);
    void Receive(Checkpoint checkpoint, const std::string& playerName, float raceClockSnapshot);
    std::string RaceLine(Checkpoint checkpoint, const std::string& playerName, float raceClockSnapshot) const;
    void Print(const std::string& line, bool clearFeed = false);
};

}  // namespace Kestrane::sail

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "drive/Autopilot.h"
#include "game/hub/GameManager.h"
#include "online/race/RaceControl.h"
#include "online/race/RaceProgress.h"
#include "online/race/RaceReport.h"
#include "sailing/boat/MyBoatCalcs.h"
#include "sailing/environment/EnviromentWindEtc.h"
#include "services/rooms/RoomClient.h"
#include "support/play/GameTest.h"

namespace support {

namespace sail = Kestrane::sail;

/// The real game in a public room, with a rival who has no scene and says whatever the test likes.
class RaceTest : public GameTest {
protected:
    /// Starts the game and waits until it has read the room's first race.
    void EnterRoom();
    /// The same in the friends room "CLUB".
    void EnterFriendsRoom();
    /// Picks the race from the menu.
    void GoRacing();
    /// Runs until the race of that number is in force and its clock has ticked.
    [[nodiscard]] bool AwaitRace(int number, float seconds = 3);
    /// Moves the gun of the race in force, as if the race had been on for that long, and picks the race afresh.
    void RaceFrom(float raceClock);
    [[nodiscard]] bool AwaitClock(float raceClock);

    // The legs of the course, sailed by the sticks.
    [[nodiscard]] static bool CrossStartLine(drive::Autopilot& pilot);
    [[nodiscard]] static bool RoundTopMark(drive::Autopilot& pilot);
    [[nodiscard]] static bool RoundBottomMark(drive::Autopilot& pilot);
    [[nodiscard]] static bool Finish(drive::Autopilot& pilot);

    void InviteRival();
    /// Another player in the game's room, who has no scene either.
    services::RoomClient& InviteGuest(std::string nickname);
    /// Sends a remote call of the scripts object to everybody, and lets it arrive.
    void RivalCalls(std::string name, std::vector<services::Value> arguments = {});
    void GuestCalls(services::RoomClient& guest, std::string name, std::vector<services::Value> arguments = {});
    void RivalPublishes(services::Table properties);
    /// The room's properties for a race numbered `number` that the race options could make, published now.
    static services::Table RaceTable(int number);
    void RivalLeaves();

    static sail::GameManager& Hub() { return *sail::GameManager::Instance; }
    static sail::MyBoatCalcs& Boat() { return *Hub().MyBoat(); }
    static sail::EnviromentWindEtc& Environment() { return Hub().Partner<sail::EnviromentWindEtc>(); }
    static sail::RaceControl& Control() { return Hub().Partner<sail::RaceControl>(); }
    static sail::RaceReport& Report() { return Hub().Partner<sail::RaceReport>(); }
    static sail::RaceProgress& Progress() { return *Hub().OnMyBoat<sail::RaceProgress>(); }

    void TearDown() override;

    std::unique_ptr<services::RoomClient> rival;
    std::vector<std::unique_ptr<services::RoomClient>> guests;

private:
    /// Sails through points given in the course's own space, and says whether that took the race further.
    static bool Sail(drive::Autopilot& pilot, engine::Vec3 origin, std::initializer_list<engine::Vec2> offsets);
    /// Lets the rival, the guests and the game hear from each other.
    void Exchange();
    std::vector<services::RoomClient*> Guests() const;
    std::unique_ptr<services::RoomClient> JoinAs(std::string nickname);
};

}  // namespace support

#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace services {
class Table;
}

/// Who in a room may send each remote call that acts for others, and what a room's master client may load for
/// everybody. The host judges by these before it passes a request on; a call that is not named here is a player's own
/// business and goes to whoever it is meant for.
namespace services::rights {

enum class Sender : std::uint8_t {
    Nobody,
    Anyone,
    MasterClient,
    /// The player who last published a whole race (see `PublishesRace`); the master client while nobody in the room
    /// has, or once that player has left.
    RaceCreator,
};

struct CallRule {
    std::string_view call;
    /// A friends room is one that a random join never finds.
    Sender inFriendsRoom;
    Sender inPublicRoom;
    /// Passed once for each race published, and refused from then until the next.
    bool oncePerRace = false;
};

/// A boat's report of its finish, which cuts the race short on the master client's clock.
inline constexpr std::string_view finishReportCall = "ReportRaceProgressFinRPC";

/// The one scene that a master client loads for its room: the sailing scene.
inline constexpr int roomScene = 3;

std::span<const CallRule> CallRules();
/// Null for a call that anyone may send.
const CallRule* RuleFor(std::string_view call);

/// Whether a change of the room's properties publishes a whole race (every key of `race::RaceKeys`), rather than
/// changing a part of the one in force.
bool PublishesRace(const Table& changes);
/// Whether a change of the room's properties writes any key of a race.
bool TouchesRace(const Table& changes);

}  // namespace services::rights

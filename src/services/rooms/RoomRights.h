#pragma once

#include <cstdint>
#include <span>
#include <string_view>

/// Who in a room may send each remote call that acts for others, and what a room's master client may load for
/// everybody. The host judges by these before it passes a request on; a call that is not named here is a player's own
/// business and goes to whoever it is meant for.
namespace services::rights {

enum class Sender : std::uint8_t {
    Nobody,
    Anyone,
    MasterClient,
    /// The player who published the race in force, that is who last wrote `raceKey`; the master client while nobody
    /// in the room has.
    RaceCreator,
};

struct CallRule {
    std::string_view call;
    /// A friends room is one that a random join never finds.
    Sender inFriendsRoom;
    Sender inPublicRoom;
};

/// The room property whose writer created the race in force.
inline constexpr std::string_view raceKey = "raceBaseNumber";

/// The one scene that a master client loads for its room: the sailing scene.
inline constexpr int roomScene = 3;

std::span<const CallRule> CallRules();
/// Null for a call that anyone may send.
const CallRule* RuleFor(std::string_view call);

}  // namespace services::rights

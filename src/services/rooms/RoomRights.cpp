#include "services/rooms/RoomRights.h"

#include <algorithm>

namespace services::rights {
namespace {

// Dropping and popping marks, chat, lines to everybody's feed and race reports are left to anyone: each speaks for
// its sender only, and the receiver shows it under the sender's own nickname. Room properties are anyone's too,
// since any player may publish the next race.
// clang-format off
constexpr CallRule rules[] = {
    // The coach's tools of a friends room: stopping everybody, and gathering the boats. A race's creator may also
    // gather the boats of a public race.
    {"FreezeRoom",         Sender::Anyone,       Sender::Nobody},
    {"RPCRelocateOthers",  Sender::Anyone,       Sender::RaceCreator},
    // Gusts come from the master client's gust timer.
    {"CreateRoomGustIn",   Sender::MasterClient, Sender::MasterClient},
    // Sent 2 s after publishing a race, to set it up everywhere.
    {"NewJoinedRaceSetup", Sender::RaceCreator,  Sender::RaceCreator},
};
// clang-format on

}  // namespace

std::span<const CallRule> CallRules() {
    return rules;
}

const CallRule* RuleFor(std::string_view call) {
    const auto found =
        std::find_if(std::begin(rules), std::end(rules), [&](const CallRule& rule) { return rule.call == call; });
    return found == std::end(rules) ? nullptr : found;
}

}  // namespace services::rights

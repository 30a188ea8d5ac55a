#include "services/rooms/RoomRights.h"

#include <algorithm>

#include "services/Value.h"
#include "services/rooms/RaceRules.h"

namespace services::rights {
namespace {

// The room's own requests keep to the same idea in `HostedRoom`: only the master client hands on its role and loads
// `roomScene`, and only an object's owner destroys it or streams for it.
//
// Dropping and popping marks, chat, lines to everybody's feed and race reports are left to anyone: each is its
// sender's own act, and a receiver shows words and reports under the sender's stamped nickname only. Room properties
// are anyone's too, since any player may publish the next race: `HostedRoom` holds it to `race::RaceKeys` and, in a
// public room, to the race in force having timed out.
// clang-format off
constexpr CallRule rules[] = {
    // The coach's tools of a friends room: stopping everybody, and gathering the boats. A race's creator may also
    // gather the boats of a public race.
    {"FreezeRoom",         Sender::Anyone,       Sender::Nobody},
    {"RPCRelocateOthers",  Sender::Anyone,       Sender::RaceCreator},
    // Gusts come from the master client's gust timer.
    {"CreateRoomGustIn",   Sender::MasterClient, Sender::MasterClient},
    // Sent 2 s after publishing a race, to set it up everywhere. Every set-up puts the racers back at the start.
    {"NewJoinedRaceSetup", Sender::RaceCreator,  Sender::RaceCreator,  true},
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

bool PublishesRace(const Table& changes) {
    // A null value takes its key away.
    return std::ranges::all_of(race::RaceKeys(),
                               [&](const race::RaceKey& key) { return !changes.At(key.name).IsNull(); });
}

bool TouchesRace(const Table& changes) {
    // Older games leave the long island out, but it is part of a race too.
    return changes.Has("islandTRLong") ||
           std::ranges::any_of(race::RaceKeys(), [&](const race::RaceKey& key) { return changes.Has(key.name); });
}

}  // namespace services::rights

/*
 * Fills the game's room with rivals that copy its boat. The constructor connects one guest client
 * per rival and fixes its place in the formation. In each Finish phase every client is serviced
 * and its waiting messages answered: a welcome by joining, a join by spawning a boat, and the
 * game's own streams and progress reports by sending them back under the rival's identity.
 */
#include "bench/Fleet.h"

#include <fmt/core.h>

#include "game/hub/GameManager.h"
#include "sailing/environment/EnviromentWindEtc.h"
#include "services/Overloaded.h"
#include "services/rooms/NetworkSession.h"

namespace bench {
namespace {

namespace sail = Kestrane::sail;
using namespace services::protocol;
using engine::Vec3;
using services::NetworkSession;

constexpr int boatsAbreast = 5;
constexpr float boatSpacing = 9;

// A boat's streams by their order in its template, and two items of the occasional one.
constexpr int occasionalStream = 1;
constexpr int oftenStream = 2;
constexpr std::size_t windDirectionItem = 3;
constexpr std::size_t windSpeedItem = 4;

sail::GameManager& Hub() {
    return *sail::GameManager::Instance;
}

/// Place 0, the game's own, is the middle of the last row.
Vec3 PlaceInFormation(int place) {
    // Columns run from -2 to 2, with the row's first place in the middle: places 0 to 4 get 0, 1,
    // 2, -2, -1. Place 5 starts the next row at (0, 0, 9), before the course turns it.
    const int column = (place + boatsAbreast / 2) % boatsAbreast - boatsAbreast / 2;
    const int row = place / boatsAbreast;
    return Vec3(column, 0, row) * boatSpacing;
}

}  // namespace

// The game's player number is taken once, here, so the session must already have it.
Fleet::Fleet(engine::Quat course) : leader_(NetworkSession::Current().Client().LocalNumber()) {
    for (int place = 1; place <= rivalCount; ++place) {
        rivals_.push_back({.client = NetworkSession::Current().ConnectGuest(),
                           .name = fmt::format("Rival{}", place),
                           .offset = course * PlaceInFormation(place)});
    }
}

void Fleet::Run(engine::Phase phase) {
    if (phase != engine::Phase::Finish) return;
    for (const Rival& rival : rivals_) {
        rival.client->Service();
        while (std::optional<Message> event = rival.client->Next()) Answer(rival, *event);
        rival.client->Flush();
    }
}

// The event is not const because streams and calls are altered in place and sent on.
void Fleet::Answer(const Rival& rival, Message& event) const {
    services::RoomClient& client = *rival.client;
    std::visit(services::Overloaded{
                   [&](Welcome&) { client.Join({.nickName = rival.name}); },
                   [&](Joined&) {
                       // Spawned at the bare offset; the game's position is added only once its
                       // streams are repeated.
                       client.Send(Spawn{rival.Boat(), Hub().boatTemplate, rival.offset});
                   },
                   [&](Streams& streams) { RepeatStreams(rival, streams); },
                   [&](Call& call) {
                       // Only the game's own reports are repeated. Without the check on the
                       // sender, rivals would also repeat one another's.
                       if (call.sender != leader_ || !call.name.starts_with("ReportRaceProgress")) return;
                       call.arguments.front() = rival.name;
                       client.Send(call);
                   },
                   [](auto&) {},
               },
               event);
}

void Fleet::RepeatStreams(const Rival& rival, Streams& streams) const {
    // Drops what other rivals stream, for the same reason as with calls.
    std::erase_if(streams.updates, [this](const StreamUpdate& update) { return update.view.owner != leader_; });
    for (StreamUpdate& update : streams.updates) {
        // The same view as in the spawn message, so the update belongs to this rival's boat.
        update.view = rival.Boat();
        if (update.component == oftenStream) {
            // The first item is moved by the offset if it reads as a position, and otherwise goes
            // on as it came. With the game at (100, 0, 50) and an offset of (0, 0, 9), the rival
            // is at (100, 0, 59).
            Vec3 position;
            if (update.items.front().Read(position)) update.items.front() = position + rival.offset;
        } else if (update.component == occasionalStream) {
            // Rivals report clear air. The game's boat sails in their shadows, and would feed on its own dirty wind.
            const auto& race = Hub().Partner<sail::EnviromentWindEtc>();
            // `at` throws if the stream has too few items, so a changed boat template stops the
            // run instead of writing past the end.
            update.items.at(windDirectionItem) = race.baseWindDir;
            update.items.at(windSpeedItem) = race.baseWindSpeed;
        }
    }
    // Nothing is sent when the message held no stream of the game's.
    if (!streams.updates.empty()) rival.client->Send(streams);
}

}  // namespace bench

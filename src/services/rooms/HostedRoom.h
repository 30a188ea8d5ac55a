#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/rooms/RoomRights.h"
#include "services/rooms/Transport.h"

namespace services {

/// Why a request was not acted on; null when it was.
using Refusal = const char*;

/// One room on the host: its members, properties and objects, and who may do what to them.
class HostedRoom {
public:
    HostedRoom(Outlet& outlet, std::string name, RoomOptions options, double now);

    const Room& State() const { return room_; }
    bool IsFull() const { return static_cast<int>(room_.players.size()) >= room_.options.maxPlayers; }

    /// Tells the newcomer all about the room, and the room about the newcomer. Returns the player's number.
    int Add(PeerId peer, std::string nickName, double now);
    void Remove(int number);

    /// Carries out a request of the member `sender`.
    Refusal Handle(int sender, protocol::Message& request, double now);

    /// Sends the streams gathered so far, once they have waited long enough for company.
    void FlushStreams(double now);

private:
    struct GatheredUpdate {
        int sender;
        wire::Bytes encoded;
    };

    Refusal SetProperties(int sender, const protocol::SetProperties& request, double now);
    /// Why a whole race may not be published now.
    Refusal RaceRefusal(int sender, const Table& race, double now) const;
    Refusal SetMaster(int sender, const protocol::SetMaster& request);
    Refusal LoadScene(int sender, const protocol::LoadScene& request);
    Refusal Spawn(int sender, const protocol::Spawn& request);
    Refusal Despawn(int sender, const protocol::Despawn& request);
    Refusal Call(int sender, protocol::Call& request, double now);
    /// Whether the room's rights let that player send that call.
    Refusal CallRefusal(int sender, std::string_view call) const;
    Refusal RoleRefusal(int sender, const rights::CallRule& rule) const;
    /// The player who published the race in force, while they are in the room; otherwise the master client.
    int RaceCreator() const;
    Refusal GatherStreams(int sender, const protocol::Streams& request, double now);

    void Broadcast(const protocol::Message& message, int except = 0);

    Outlet& outlet_;
    Room room_;
    double createdAt_;
    int lastNumber_ = 0;
    std::map<int, PeerId> peers_;
    /// In the order of their creation.
    std::vector<protocol::Spawn> objects_;
    std::map<std::string, int> propertyWriters_;
    /// Who published the race in force, as a whole; 0 before anybody has.
    int raceCreator_ = 0;
    /// The calls of `rights::CallRule::oncePerRace` that have passed since then.
    std::vector<std::string_view> passedForRace_;
    /// The race in force, in room time: its gun, and when the master client's clock may time it out, in race-clock
    /// seconds, as the reports that have passed since it was published would have it. No gun before the first race.
    std::optional<double> raceGun_;
    float raceTimeout_ = 0;
    std::vector<GatheredUpdate> gathered_;
    double flushAt_ = 0;
};

}  // namespace services

#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "services/ServerAddress.h"
#include "services/rooms/RoomClient.h"

namespace harness {

/// A member of a public room who spoils its races within every rule that the host enforces on a room client: it speaks
/// the bare protocol, under a name that its own install holds, so the host takes it for a real signed-in game. It
/// knows the room's races only from what the room tells every member.
///
///     RaceSpoiler spoiler({.server = address, .appId = id, .appVersion = version});
///     spoiler.Run(600, RaceSpoiler::everything);
class RaceSpoiler {
public:
    enum Attack : unsigned {
        /// A whole race that the race options could make, copied from the room's with a new number and its gun 30 s
        /// on, and its set-up, every second.
        raceAfterRace = 1U << 0U,
        /// A race with a tide of a million knots, which no game takes, and its set-up, three times a second.
        refusedRaces = 1U << 1U,
        /// Start and finish reports before each gun, a finish as the answer to each of the master client's set-ups,
        /// and a start, roundings and a finish at 0.5 s and 1.25 s after the gun.
        forgedReports = 1U << 2U,
        /// Its own boat streamed far off the course, at `rack`, and the fleet gathered there right after each race of
        /// its own, and every second.
        rackOffCourse = 1U << 3U,
        /// Every mark that another member drops, popped by its name as soon as it is heard of.
        popMarks = 1U << 4U,
        everything = (1U << 5U) - 1,
    };

    struct Settings {
        services::ServerAddress server;
        std::string appId;
        std::string appVersion;
        std::string name = "Mallory";
        std::string boatTemplate = "Boat";
        engine::Vec2 rack{1500, -1500};
    };

    /// A mark that another member dropped, and that it named to pop when it pops marks.
    struct Drop {
        std::string mark;
        std::string dropper;
        int lastRace = 0;  ///< As the drop gave it.
        double at = 0;     ///< Steady seconds.
    };

    /// Signs in, connects and joins a public room at random. Throws `std::runtime_error` when it cannot.
    explicit RaceSpoiler(Settings settings);

    /// Does the attacks of `attacks` at once for that long, or until the host ends its connection.
    void Run(double seconds, unsigned attacks);

    const services::RoomClient& Client() const { return client_; }

    std::map<std::string, int> sent;     ///< Messages sent, by kind.
    std::map<std::string, int> refused;  ///< The host's refusals, by reason.
    std::vector<Drop> drops;
    bool thrownOut = false;  ///< The host has ended its connection.

private:
    void Hear(unsigned attacks);
    void Heard(const services::protocol::Call& call, unsigned attacks);
    void Heard(const services::Table& properties);
    void PublishRace(const char* kind, const services::Table& changes = {});
    void Report(const char* stage, float raceClock);
    void Call(const char* kind, std::string name, std::vector<services::Value> arguments,
              services::Target target = services::Target::All);
    void StreamBoat();
    void Rack();
    template <class Holds>
    void Await(Holds holds, const char* what);

    Settings settings_;
    services::RoomClient client_;
    int latestRace_ = 0;
    std::set<float> ownGuns_;
    /// The room's race as the other members published it, and the room time of its gun.
    services::Table honestRace_;
    float honestGun_ = 0;
    /// Room times of the forged reports that wait for the honest gun: each stage and the time that it claims.
    std::vector<std::pair<double, std::pair<const char*, float>>> dueReports_;
    bool boatOut_ = false;
};

}  // namespace harness

#pragma once

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "services/rooms/RoomClient.h"

namespace bench {

/// Rivals in the game's room, each a client of the room service with a boat of its own. They sail in formation with the
/// game's boat, upwind of it, by sending whatever it streams and reports as their own. So the whole fleet stays close
/// all the way round, which is the most that a race can ask of the game.
class Fleet final : public engine::System {
public:
    static constexpr int rivalCount = 19;

    /// `course` turns the formation, whose +z is upwind.
    explicit Fleet(engine::Quat course);

    void Run(engine::Phase phase) override;

private:
    struct Rival {
        std::unique_ptr<services::RoomClient> client;
        std::string name;
        engine::Vec3 offset;

        services::ViewId Boat() const { return {client->LocalNumber(), 1}; }
    };

    void Answer(const Rival& rival, services::protocol::Message& event) const;
    void RepeatStreams(const Rival& rival, services::protocol::Streams& streams) const;

    int leader_;  ///< the game's player number
    std::vector<Rival> rivals_;
};

}  // namespace bench

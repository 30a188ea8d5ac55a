#pragma once

#include <limits>

#include "game/Prelude.h"

namespace Kestrane::sail {

/// What one player may drop, which every receiver holds the dropper to whatever the drop says: a course of their own
/// with a few to spare, out for the race in force and a few more. So a room's marks are few and go with their races.
namespace droppedmarks {
inline constexpr int perPlayer = 10;
inline constexpr int mostMoreRaces = 9;
}  // namespace droppedmarks

/// A mark that a player dropped, or a lollipop of a time trial. Its collider is on a child tagged "addedMark".
class MarkMaster : public Component {
public:
    bool initComplete = false;  ///< Set for a dropped mark, which goes once its last race is over.
    bool markPopable = true;    ///< It bursts when a sailing boat hits it.
    float raceBaseNumber = 0;   ///< The last race in which it stays.
    std::string droppedBy;      ///< The nickname under which the room passed on its drop.

    void FixedUpdate() override;

    void InitialiseMark();
    void DestroyMe();
    /// Another player than its dropper says that a hull popped it. It goes if this game shows a hull reaching it
    /// about then.
    void PopAsked();
    /// This game shows another player's hull reaching it, as would pop it.
    void Reached();

private:
    float tTrig01 = 0;
    ObjectHandle scripts;
    double askedAt_ = -std::numeric_limits<double>::infinity();    ///< Game time of the last word that it popped.
    double reachedAt_ = -std::numeric_limits<double>::infinity();  ///< Game time at which a hull last reached it.
};

/// On a dropped mark's body: finds the hulls of other players' boats that reach it, as this game shows them. It looks
/// for them itself at each physics step, rather than listening for triggers, since marks that lie together would
/// otherwise all hear each other.
class MarkReach : public Component {
public:
    void FixedUpdate() override;
};

}  // namespace Kestrane::sail

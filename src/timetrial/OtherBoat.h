#pragma once

#include "game/Prelude.h"
#include "timetrial/formats/TrialPath.h"

namespace Kestrane::sail {

/// One of a trial's three recorded boats: a path, and the model that follows it.
class OtherBoat {
public:
    /// Relative to the spawn point, with the attitude offset.
    TrialPath path;
    /// Null until it is spawned for the loaded trial.
    ObjectHandle object;

    /// Takes over a copy of the display boat, which has no rig.
    void AdoptMotorBoat(GameObject& copy);
    /// Takes over a copy of a sailing template and gives it its number, colour and sail. Missing parts are skipped.
    void AdoptSailingBoat(GameObject& copy, int number, Color colour, bool solid);

    /// Stands the boat at the start of its path.
    void PlaceAtStart();
    /// Heads for the sample of a new clock second. False, and the boat sinks, when the path has ended.
    bool AimAt(int second);
    /// Stands the boat on that sample at once. False, and the boat stays, when there is none.
    bool JumpTo(int second);
    /// Shows the boat part of the way from the previous sample (0) to the current one (1).
    void Ease(float t);

private:
    void Adopt(GameObject& copy);
    bool HasSample(int second) const { return second >= 0 && static_cast<std::size_t>(second) < path.size(); }

    ObjectHandle body_;      // What the own boat runs into.
    ObjectHandle onBoard_;   // Carries pitch and heel.
    ObjectHandle mainsail_;  // Turned by the boom angle.
    PathSample current_;
    PathSample previous_;
};

}  // namespace Kestrane::sail

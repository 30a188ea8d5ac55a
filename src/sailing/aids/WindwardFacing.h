#pragma once

#include "game/Prelude.h"

namespace Kestrane::sail {

/// The upwind aid around a boat: the no-go zone, the close-hauled arrows, the targets and the finish marker.
class WindwardFacing : public Component {
public:
    // Set by the boat template
    ObjectHandle myAround;
    Template chequeredMarker;

    bool showUpwindAlways = false;
    bool showUpwindRelevant = false;  ///< Show the aid while the boat is head to wind or luffing.

    ObjectHandle goWindwardFacing;
    ObjectHandle goArrowPort;
    ObjectHandle goArrowStar;
    ObjectHandle goNoGoZone;  ///< The aid is on while this shows.
    ObjectHandle targetUpwindStar;
    ObjectHandle targetUpwindPort;
    ObjectHandle spawnUpwindStar;
    ObjectHandle spawnUpwindStarFar;
    ObjectHandle chequeredMarkerLaid;

    void SetBoatTypeParts();
    void Every01();
    void RotateUpwind();
    void HideAll();
    void ShowTargetStar(bool showTarget);
    void ShowTargetPort(bool showTarget);
    /// Lays the finish marker, in place of any earlier one.
    void SpawnUpwindMarkerStar(bool closeBy, bool farAway);

private:
    void ShowZone(bool show);
};

}  // namespace Kestrane::sail

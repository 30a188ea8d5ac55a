/*
 * Shows the upwind aid around the boat and keeps it lined up with the wind. SetBoatTypeParts finds
 * the parts first, and Every01 then either turns the aid to the wind or hides it. Whether the
 * no-go zone is active serves as the on/off state for both paths. The targets and the finish
 * marker are switched by their own calls.
 */
#include "sailing/aids/WindwardFacing.h"

#include "sailing/boat/ModelParts.h"
#include "sailing/boat/MyBoatCalcs.h"
#include "sailing/contact/ContactTags.h"

namespace Kestrane::sail {

void WindwardFacing::SetBoatTypeParts() {
    goWindwardFacing = FindPart(ModelIn(myAround), "goUpwind");
    goArrowPort = FindPart(goWindwardFacing, "goCloseHauledPort");
    goArrowStar = FindPart(goWindwardFacing, "goCloseHauledStar");
    goNoGoZone = FindPart(goWindwardFacing, "goNoGoZone");
    targetUpwindStar = FindPart(goWindwardFacing, "TargetUpwindStar");
    targetUpwindPort = FindPart(goWindwardFacing, "TargetUpwindPort");
    spawnUpwindStar = FindPart(goWindwardFacing, "spawnUpwindStar");
    spawnUpwindStarFar = FindPart(goWindwardFacing, "spawnUpwindStarFar");
}

void WindwardFacing::Every01() {
    if (showUpwindAlways || (showUpwindRelevant && GetComponent<MyBoatCalcs>()->PointsTooHigh())) {
        RotateUpwind();
    } else {
        HideAll();
    }
}

void WindwardFacing::RotateUpwind() {
    if (!IsActive(goNoGoZone)) ShowZone(true);
    // Set on each call, since both the wind and the boat may have turned since the last one.
    if (goWindwardFacing) goWindwardFacing->SetEuler({0, GetComponent<MyBoatCalcs>()->windDirectionG, 0});
}

void WindwardFacing::HideAll() {
    // A hidden aid returns here, so the marker is removed only when the aid goes off; one laid
    // while it is hidden stays.
    if (!IsActive(goNoGoZone)) return;
    ShowZone(false);
    if (chequeredMarkerLaid) chequeredMarkerLaid->Destroy();
}

void WindwardFacing::ShowZone(bool show) {
    SetActive(goNoGoZone, show);
    SetActive(goArrowPort, show);
    SetActive(goArrowStar, show);
}

void WindwardFacing::ShowTargetStar(bool showTarget) {
    SetActive(targetUpwindStar, showTarget);
}

void WindwardFacing::ShowTargetPort(bool showTarget) {
    SetActive(targetUpwindPort, showTarget);
}

void WindwardFacing::SpawnUpwindMarkerStar(bool closeBy, bool farAway) {
    Log::Debug("spawned upwind finish +++++++++++");
    if (chequeredMarkerLaid) chequeredMarkerLaid->DestroyImmediate();
    // The near spot wins if both flags are set. With neither, the earlier marker is still removed
    // and no new one is laid.
    const ObjectHandle& spawn = closeBy ? spawnUpwindStar : spawnUpwindStarFar;
    if (!(closeBy || farAway) || !spawn || !chequeredMarker) return;
    chequeredMarkerLaid = chequeredMarker.Instantiate(spawn->Position(), spawn->Rotation());
    chequeredMarkerLaid->SetTag(tag::upwindFinish);
}

}  // namespace Kestrane::sail

/*
 * Adds speed times frame time to a distance each frame, and sets the object's position and
 * rotation from that distance on the path.
 */
#include "sailing/course/PathFollowerT.h"

namespace Kestrane::sail {

void PathFollowerT::Start() {
    if (!pathCreator) return;
    // The callback takes the distance afresh from the path point nearest to where the object is
    // now.
    pathCreator->Subscribe(*this, [this] { distanceTravelled = pathCreator->ClosestDistance(Object().Position()); });
}

void PathFollowerT::Update() {
    if (resetPath) ResetPathDistance();
    if (!pathCreator) return;

    distanceTravelled += speed * Time::Delta();
    Object().SetPosition(pathCreator->PointAt(distanceTravelled, endOfPathInstruction));
    Object().SetRotation(pathCreator->RotationAt(distanceTravelled, endOfPathInstruction));
    if (distanceTravelled >= pathCreator->Length()) SetActive(pathFollower, false);
}

void PathFollowerT::ResetPathDistance() {
    distanceTravelled = 0;
    SetActive(pathFollower, true);
}

}  // namespace Kestrane::sail

/*
 * Looks up the nearest `ColBoatMaster` in the parents on each trigger event and hands it the event
 * along with this volume's `boatCollider`; with no master found, the event is dropped.
 */
#include "sailing/contact/ColBoat.h"

#include "sailing/contact/ColBoatMaster.h"

namespace Kestrane::sail {

void ColBoat::OnTriggerEnter(Collider& other) {
    if (auto* master = Object().GetComponentInParent<ColBoatMaster>())
        master->OnTriggerEnterMaster(boatCollider, other);
}

void ColBoat::OnTriggerStay(Collider& other) {
    if (auto* master = Object().GetComponentInParent<ColBoatMaster>()) master->OnTriggerStayMaster(boatCollider, other);
}

void ColBoat::OnTriggerExit(Collider& other) {
    if (auto* master = Object().GetComponentInParent<ColBoatMaster>()) master->OnTriggerExitMaster(boatCollider, other);
}

}  // namespace Kestrane::sail

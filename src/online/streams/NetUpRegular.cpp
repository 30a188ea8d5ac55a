/*
 * Carries four yaw angles from the owner and turns the matching parts of the copy's model, once
 * SetBoatTypeParts has found them.
 */
#include "online/streams/NetUpRegular.h"

#include "game/boat/BoatManager.h"
#include "sailing/boat/ModelParts.h"

namespace Kestrane::sail {

// The handles belong to the model that is on board now, so a newly loaded model needs this again.
void NetUpRegular::SetBoatTypeParts() {
    const ObjectHandle onBoard = ModelIn(myAllOnboard);
    rudder = FindPart(onBoard, "Rudder");
    mastMainsail = FindPart(onBoard, "Rig/MainsailMastBoom");
    jib = FindPart(onBoard, "Jib/jib11");
    windIndicators_ = {FindPart(onBoard, "Rig/WindIndicator"), FindPart(onBoard, "WindIndicatorDP"),
                       FindPart(onBoard, "WindIndicatorDS")};
}

void NetUpRegular::OnSerializeView(services::Stream& stream, const services::MessageInfo& info) {
    stream.Serialize(m_sailRotation, m_jibRotation, m_rudderRotation, m_windApp);
    if (Received(stream, info)) DisplayItems();
}

void NetUpRegular::DisplayItems() {
    const BoatManager& boat = Manager();
    // An update that comes while the model loads stays in the fields undrawn, and a later call
    // shows it.
    if (IsMine() || boat.loadingNewBoatType) return;
    if (IsFleetBoat(boat.boatType)) {
        for (const ObjectHandle& indicator : windIndicators_) TurnPart(indicator, m_windApp);
        TurnPart(rudder, m_rudderRotation);
    }
    if (boat.hasMainsail) TurnPart(mastMainsail, m_sailRotation);
    if (boat.hasJib) TurnPart(jib, m_jibRotation);
}

}  // namespace Kestrane::sail

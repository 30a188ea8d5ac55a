#pragma once

#include <array>

#include "online/streams/BoatStream.h"

namespace Kestrane::sail {

/// The regular boat stream: the yaw of the boom, the jib, the rudder and the wind indicators.
class NetUpRegular : public BoatStream {
public:
    ObjectHandle myAllOnboard;  ///< Set by the boat template.

    float m_sailRotation = 0;
    float m_jibRotation = 0;
    float m_rudderRotation = 0;
    float m_windApp = 0;

    NetUpRegular() : BoatStream("NetUpRegular") {}
    void OnSerializeView(services::Stream& stream, const services::MessageInfo& info) override;

    void SetBoatTypeParts();
    void UpdateStreamSailRotation(float degrees) { m_sailRotation = degrees; }
    void UpdateStreamJibRotation(float degrees) { m_jibRotation = degrees; }
    void UpdateStreamRudder(float degrees) { m_rudderRotation = degrees; }
    void UpdateStreamWindApp(float degrees) { m_windApp = degrees; }
    /// Turns a remote boat's rig as its owner's stands.
    void DisplayItems();

private:
    ObjectHandle mastMainsail;
    ObjectHandle jib;
    ObjectHandle rudder;
    std::array<ObjectHandle, 3> windIndicators_;
};

}  // namespace Kestrane::sail

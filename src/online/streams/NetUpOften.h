#pragma once

#include "online/streams/BoatStream.h"
#include "online/streams/SailedTrack.h"

namespace Kestrane::sail {

/// The frequent boat stream: where the boat is and how it moves. A remote boat sails on from its last report by dead
/// reckoning, and eases into the heading and tilt that it was sent.
class NetUpOften : public BoatStream {
public:
    ObjectHandle myAllOnboard;  ///< Set by the boat template.

    Vec3 m_networkPosition{0};
    Vec3 m_networkDirection{0};  ///< Over the ground; of unit length, or zero at rest.
    float m_speed = 0;
    Quat m_correctBoatRot = engine::noRotation;
    Quat m_AllOnBoardRot = engine::noRotation;

    float SmoothingDelay = 5;  ///< The share of a remaining turn that is made per second.
    bool doSmoothing = true;
    /// How another player's boat has moved here.
    SailedTrack track;

    NetUpOften() : BoatStream("NetUpOften") {}
    void Awake() override;
    void FixedUpdate() override;
    void OnSerializeView(services::Stream& stream, const services::MessageInfo& info) override;

    /// Takes the values from the own boat.
    void ValueUpdates();

private:
    void UpdateNetworkedPosition();
};

}  // namespace Kestrane::sail

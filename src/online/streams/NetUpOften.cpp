#include "online/streams/NetUpOften.h"

#include <algorithm>

#include "game/boat/BoatManager.h"
#include "sailing/boat/BoatMath.h"
#include "sailing/boat/MyBoatCalcs.h"
#include "services/rooms/Network.h"

namespace Kestrane::sail {
namespace {

/// Further off than this, a boat is put in its place instead of sailing there.
constexpr float jumpDistance = 2;
constexpr float creepSpeed = 0.1f;
/// A boat whose owner has fallen silent stops after this many seconds, instead of sailing off over the horizon.
constexpr float longestReckoning = 5;

Quat UnitOrNoRotation(Quat rotation) {
    const float length = glm::length(rotation);
    return std::isfinite(length) && length > 0.001f ? rotation / length : engine::noRotation;
}

/// Normalised interpolation, the short way round.
Quat Eased(Quat from, Quat to, float fraction) {
    if (glm::dot(from, to) < 0) to = -to;
    return UnitOrNoRotation(from * (1 - fraction) + to * fraction);
}

}  // namespace

void NetUpOften::Awake() {
    BoatStream::Awake();
    // A copy is created wherever its owner says.
    m_networkPosition = WithinWorld(Object().Position());
    Object().SetPosition(m_networkPosition);
}

void NetUpOften::ValueUpdates() {
    // Receivers reckon with direction times speed, so both describe the real motion: with the tide, and none if held.
    const auto& boat = *GetComponent<MyBoatCalcs>();
    const Vec3 velocity = boat.FreeToMove() ? boat.v_boatMoveG : Vec3{0};
    m_networkPosition = Object().Position();
    m_networkDirection = engine::NormalizedOrZero(velocity);
    m_speed = glm::length(velocity);
    m_correctBoatRot = Object().Rotation();
    m_AllOnBoardRot = myAllOnboard->LocalRotation();
}

void NetUpOften::OnSerializeView(services::Stream& stream, const services::MessageInfo& info) {
    stream.Serialize(m_networkPosition, m_networkDirection, m_speed, m_correctBoatRot, m_AllOnBoardRot);
    if (stream.IsWriting()) return;
    Received(stream, info);
    // Also after a read that broke off, whose first items are kept.
    m_networkPosition = WithinWorld(m_networkPosition);
    m_networkDirection = glm::clamp(m_networkDirection, -1.0f, 1.0f);
    m_speed = Bounded(m_speed, 2 * maxKnots);
    m_correctBoatRot = UnitOrNoRotation(m_correctBoatRot);
    m_AllOnBoardRot = UnitOrNoRotation(m_AllOnBoardRot);
}

void NetUpOften::FixedUpdate() {
    if (IsMine()) return;
    if (!Manager().loadingNewBoatType) {
        if (doSmoothing) {
            UpdateNetworkedPosition();
        } else {
            Object().SetPosition(m_networkPosition);
        }
        const float fraction = Clamp01(Time::fixedDelta * SmoothingDelay);
        Object().SetRotation(Eased(Object().Rotation(), m_correctBoatRot, fraction));
        myAllOnboard->SetLocalRotation(Eased(myAllOnboard->LocalRotation(), m_AllOnBoardRot, fraction));
    }
    const Vec3 shown = Object().Position();
    track.See({shown.x, shown.z}, services::Network::Time());
}

void NetUpOften::UpdateNetworkedPosition() {
    const float pingInSeconds = static_cast<float>(services::Network::Ping()) * 0.001f;
    const auto timeSinceLastUpdate = static_cast<float>(services::Network::Time() - m_LastNetworkDataReceivedTime);
    const float totalTimePassed = Clamp(pingInSeconds + timeSinceLastUpdate, 0, longestReckoning);
    m_speed = std::max(m_speed, creepSpeed);
    const Vec3 exterpolatedTargetPosition = m_networkPosition + m_networkDirection * m_speed * totalTimePassed;

    const Vec3 position = Object().Position();
    const bool lost = glm::distance(position, exterpolatedTargetPosition) > jumpDistance;
    Object().SetPosition(lost ? exterpolatedTargetPosition
                              : MoveTowards(position, exterpolatedTargetPosition, m_speed * Time::fixedDelta));
}

}  // namespace Kestrane::sail

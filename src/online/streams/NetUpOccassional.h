#pragma once

#include <array>

#include "online/streams/BoatStream.h"

namespace Kestrane::sail {

/// The occasional boat stream: the boat's type, its sailor, hoist and centreboard, and the wind that its shadow
/// is made from.
class NetUpOccassional : public BoatStream {
public:
    // Set by the boat template
    ObjectHandle myAround;
    ObjectHandle myOnBoard;

    float m_sailorSide = 0;
    float m_sailorFore = 0;
    float m_windApp = 0;
    float m_windDirG = 0;
    float m_windSpeedG = 0;
    float m_windDirVar = 0;   ///< -1 with the boom to port, +1 to starboard.
    float m_centreboard = 0;  ///< How far it is raised.
    float m_mainsailScaleY = 2;
    int m_boatType = 1;
    int m_boatTypeRec = 1;

    ObjectHandle windShadowGraphics;

    NetUpOccassional() : BoatStream("NetUpOccassional") {}
    void OnSerializeView(services::Stream& stream, const services::MessageInfo& info) override;

    void SetBoatTypeParts();
    void UpdateStreamSailorSideFor(float side, float fore);
    void UpdateStreamCentreboard(float raised) { m_centreboard = raised; }
    void UpdateStreamMainsailScale(float height) { m_mainsailScaleY = height; }

    /// Lays the four patches of slower, bent air downwind of the boat.
    void UpdateWindShadows();
    void ShowWindShadow(bool show) { SetActive(windShadowGraphics, show); }
    bool WindShadowShown() const { return IsActive(windShadowGraphics); }

private:
    void ShowReceived();

    ObjectHandle sailor;
    ObjectHandle centreboard;
    ObjectHandle mainsailScale;
    ObjectHandle windShadowGroup;
    std::array<ObjectHandle, 4> windshadows_;
};

}  // namespace Kestrane::sail

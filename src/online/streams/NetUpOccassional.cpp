#include "online/streams/NetUpOccassional.h"

#include "game/boat/BoatManager.h"
#include "online/front/NewsScene.h"
#include "sailing/boat/BoatMath.h"
#include "sailing/boat/ModelParts.h"
#include "sailing/funcAngVec.h"
#include "sailing/wind/Wind.h"

namespace Kestrane::sail {
namespace {

struct ShadowPatch {
    const char* name;
    float bend;   ///< Degrees by which it heads a boat on the same tack.
    float share;  ///< Of the true wind's speed.
};
constexpr std::array<ShadowPatch, 4> shadowPatches{{
    {"windShadow (1)", 10, 0.95f},
    {"windShadow (2)", 8, 0.9f},
    {"windShadow (3)", 6, 0.9f},
    {"windShadow (4)", 4, 0.8f},
}};

// The versions of the app from which the stream has its last three items, and the real type in the last of them.
constexpr bool carriesRig = NewsScene::flMyVersion >= 6;
constexpr bool carriesType = NewsScene::flMyVersion > 6.3f;

// No boat is longer, and no sail taller, than these allow.
constexpr float sailorReach = 100;
constexpr float tallestHoist = 10;

// An unknown type is settled here: the boat manager would start over at every packet that named it.
BoatType TypeToBuild(int received) {
    const auto type = static_cast<BoatType>(received);
    return type == BoatType::None ? BoatType::YachtWheel : KnownOrDinghy(type);
}

}  // namespace

void NetUpOccassional::SetBoatTypeParts() {
    const ObjectHandle onBoard = ModelIn(myOnBoard);
    sailor = FindPart(onBoard, "Sailor");
    centreboard = FindPart(onBoard, "Centreboard");
    mainsailScale = FindPart(onBoard, "Rig/MainsailMastBoom/ScaledMainSail");
    windShadowGroup = FindPart(ModelIn(myAround), "windShadow");
    for (std::size_t i = 0; i < windshadows_.size(); ++i) {
        windshadows_[i] = FindPart(windShadowGroup, shadowPatches[i].name);
    }
    windShadowGraphics = FindPart(windShadowGroup, "HelpWindBoatShadow");
}

void NetUpOccassional::UpdateStreamSailorSideFor(float side, float fore) {
    m_sailorSide = side;
    m_sailorFore = fore;
}

void NetUpOccassional::OnSerializeView(services::Stream& stream, const services::MessageInfo& info) {
    stream.Serialize(m_sailorSide, m_sailorFore, m_windApp, m_windDirG, m_windSpeedG, m_windDirVar);
    if (carriesRig) {
        int typeSent = carriesType ? m_boatType : static_cast<int>(BoatType::None);
        stream.Serialize(m_centreboard, m_mainsailScaleY, stream.IsWriting() ? typeSent : m_boatTypeRec);
    }
    if (stream.IsWriting()) UpdateWindShadows();
    if (!Received(stream, info)) return;
    Manager().SetBoatType(TypeToBuild(m_boatTypeRec));
    if (!Manager().loadingNewBoatType) ShowReceived();
}

void NetUpOccassional::ShowReceived() {
    const BoatManager& boat = Manager();
    if (boat.moveCrewWeight) {
        PlacePart(sailor, {Bounded(m_sailorSide, sailorReach), 0, Bounded(m_sailorFore, sailorReach)});
    }
    if (boat.hasMainsail) HoistMainsail(mainsailScale, Clamp(m_mainsailScaleY, 0.01f, tallestHoist));
    if (IsFleetBoat(boat.boatType)) {
        PlacePart(centreboard, {0, Bounded(m_centreboard, 1), 0});
        UpdateWindShadows();
    }
}

void NetUpOccassional::UpdateWindShadows() {
    if (!Manager().hasMainsail && Manager().boatType != BoatType::Ship) return;
    TurnPart(windShadowGroup, funcAngVec::ChangeWithin0To360(m_windApp));
    for (std::size_t i = 0; i < windshadows_.size(); ++i) {
        Wind* wind = ComponentOf<Wind>(windshadows_[i]);
        if (!wind) continue;
        const float bend = Bounded(m_windDirVar, 1) * shadowPatches[i].bend;
        wind->Blow(funcAngVec::ChangeWithin0To360(m_windDirG + bend),
                   Clamp(m_windSpeedG, 0, maxKnots) * shadowPatches[i].share);
    }
}

}  // namespace Kestrane::sail

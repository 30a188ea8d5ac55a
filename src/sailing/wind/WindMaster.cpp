/*
 * Builds a wind object from its table, then lets it drift, turn and expire. InitialiseWind needs
 * the table filled in, lays out the patches and sets initComplete, without which Update does
 * nothing. From then on Update moves a gust every frame and calls ReAim at intervals for expiry,
 * rotation and the teaching graphics. UpdatePatch stands apart from this cycle and writes straight
 * to a single patch.
 */
#include "sailing/wind/WindMaster.h"

#include "engine/render/MeshRenderer.h"
#include "engine/ui/Toggle.h"
#include "game/Countdown.h"
#include "game/hub/GameManager.h"
#include "sailing/environment/EnviromentWindEtc.h"
#include "sailing/funcAngVec.h"
#include "sailing/wind/Wind.h"

namespace Kestrane::sail {

namespace {

constexpr float reAimPeriod = 0.14f;
constexpr float edgeSpacing = 1.4f;        // gust widths from the centre
constexpr float edgeLagPerDegree = 0.25f;  // units upwind for each degree of lift

Wind& WindOf(const GameObject& patch) {
    return *patch.GetComponentInChildren<Wind>();
}

}  // namespace

void WindMaster::InitialiseWind() {
    Log::Debug(" +++++++++++++++++++ wind init started: {}", WindTypeName(windTypeRaw));
    lifeExpire = Time::Now() + windLifetime;
    spawnPosition.y = windSpawnHeight;
    Object().SetPosition(spawnPosition);

    if (windTypeRaw == WindType::BaseWind) {
        BuildBaseWind();
    } else if (windTypeRaw != WindType::Windshadow) {
        BuildGust();
    }

    ShowWindDirection(false);
    ShowSuggestedTrack(false);
    scripts = GameObject::Find(scriptsObjectName);
    initComplete = true;
}

void WindMaster::BuildBaseWind() {
    Object().SetName(baseWindName);
    moveSpeed = 0;
    gustRight->Destroy();
    gustLeft->Destroy();
    BuildPatch(*gustMiddle, windPri);
    gustMiddle->GetComponentInChildren<engine::MeshRenderer>()->SetEnabled(false);
}

void WindMaster::BuildGust() {
    // The three patches blow at one speed, so only rank can favour the centre where they overlap:
    // with a windPri of 1, the centre of a combo gets 2 and the edges keep 1.
    BuildPatch(*gustMiddle, windTypeRaw == WindType::GustCombo ? windPri + 1 : windPri);

    // Left and right are as seen looking downwind, which is along -z.
    for (const auto& [edge, side] : {std::pair{gustLeft, 1.0f}, std::pair{gustRight, -1.0f}}) {
        BuildPatch(*edge, windPri);
        // With a windSize.x of 10 and a lift of 30 degrees, the edges sit 14 units to either side
        // and 7.5 units upwind of the centre.
        edge->Translate({side * windSize.x * edgeSpacing, 0, edgeLiftDeg * edgeLagPerDegree});
        edge->SetLocalEuler({0, funcAngVec::ChangeWithin0To360(-side * edgeLiftDeg), 0});
    }
    // Must follow BuildPatch, which gave the edges the same direction as the centre. For a wind
    // from 0 and a lift of 30, the left edge now gets 330 and the right edge 30.
    AimPatches();

    // Turned before it is moved, because the offset is sideways and upwind in the gust's own axes.
    // ReAim later replaces this heading with windDirectionRaw.
    Object().SetEuler({0, windDirectionBase, 0});
    Object().Translate({spawnPositionOff.x, 0, spawnPositionOff.y});
}

void WindMaster::BuildPatch(GameObject& patch, int priority) const {
    patch.SetLocalScale(windSize);
    Wind& wind = WindOf(patch);
    wind.Blow(windDirectionRaw, windSpeedRaw);
    wind.windPri = priority;
}

void WindMaster::AimPatches() const {
    WindOf(*gustMiddle).windDirectionRaw = windDirectionRaw;
    WindOf(*gustLeft).windDirectionRaw = funcAngVec::ChangeWithin0To360(windDirectionRaw - edgeLiftDeg);
    WindOf(*gustRight).windDirectionRaw = funcAngVec::ChangeWithin0To360(windDirectionRaw + edgeLiftDeg);
}

void WindMaster::Update() {
    if (!initComplete || windTypeRaw == WindType::Windshadow) return;
    // The forward axis points to where the wind comes from.
    if (windTypeRaw != WindType::BaseWind) Object().Translate({0, 0, -moveSpeed * Time::Delta()});
    if (FallsOverdue(tTrig01, Time::Delta(), reAimPeriod)) ReAim();
}

void WindMaster::ReAim() {
    // Expiry and a change of environment are tested here and not in Update, so either takes effect
    // at the next re-aim.
    if (TimeLeft() < 0) DestroyWind();
    const auto* environment = EnviromentWindEtc::On(scripts);
    if (environment && environment->myEnviroStr != myEnviroStr) {
        Log::Debug(" ddddddd .myEnviroStr != myEnviroStr: {} , {}", environment->myEnviroStr, myEnviroStr);
        DestroyWind();
    }
    // A base wind has to stop here: BuildBaseWind destroyed the edges that AimPatches writes to.
    if (windTypeRaw == WindType::BaseWind) return;

    // At 0.2 degrees every 0.14 seconds the wind turns by about 1.4 degrees a second. Update
    // drifts along the object's own axis, so the gust's path bends with it.
    windDirectionRaw += rotateDeg;
    Object().SetEuler({0, windDirectionRaw, 0});
    AimPatches();

    const auto* hub = scripts ? scripts->GetComponent<GameManager>() : nullptr;
    if (!hub) return;
    if (boShowWindPath != hub->togWindDirections->IsOn()) ShowWindDirection(!boShowWindPath);
    if (boShowTrack != hub->togSuggestedTracks->IsOn()) ShowSuggestedTrack(!boShowTrack);
}

float WindMaster::TimeLeft() const {
    return static_cast<float>(lifeExpire - Time::Now());
}

void WindMaster::UpdatePatch(float direction, float strength, int priority) {
    direction = funcAngVec::ChangeWithin0To360(direction);
    Wind& wind = WindOf(*patchWind);
    wind.Blow(direction, strength);
    wind.windPri = priority;

    // The graphic keeps its width whatever the object's scale, and grows by a fifth of its length for each knot.
    constexpr float graphicSize = 4;
    // At 10 knots and a scale.z of 2, the local length is (10 / 5 + 1) * 4 / 2 = 6, which the
    // object's scale brings to 12. A zero scale would divide by zero, so the graphic then keeps
    // its size.
    const Vec3 scale = Object().LocalScale();
    if (scale.x != 0 && scale.z != 0) {
        patchGraphic->SetLocalScale({graphicSize / scale.x, 1, (strength / 5 + 1) * graphicSize / scale.z});
    }
    subGraphic->SetEuler({0, direction, 0});
}

void WindMaster::ShowWindDirection(bool showWindPath) {
    boShowWindPath = showWindPath;
    for (const auto& graphic : {goGustWindCentre, goGustWindRight, goGustWindLeft}) SetActive(graphic, showWindPath);
}

void WindMaster::ShowSuggestedTrack(bool showGustTrack) {
    boShowTrack = showGustTrack;
    for (const auto& graphic : {goGustTrackCentre, goGustTrackRight, goGustTrackLeft})
        SetActive(graphic, showGustTrack);
}

void WindMaster::DestroyWind() {
    Log::Debug(" +++++++++++++++++++ wind destroyed type: {} named: {}", WindTypeName(windTypeRaw), Object().Name());
    Object().Destroy();
}

}  // namespace Kestrane::sail

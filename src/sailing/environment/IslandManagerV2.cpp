/*
 * Turns an island's wind and tide patches to suit the race and sets how strongly each one blows or
 * flows. ShowIslandFeatures picks the parts that fit a sandy or tall island and marks it as ready.
 * Until then the periodic check and the help toggles do nothing. From then on the island compares
 * its race number with the environment's and removes itself when they differ.
 */
#include "sailing/environment/IslandManagerV2.h"

#include "engine/render/WorldLabel.h"
#include "engine/ui/Toggle.h"
#include "game/Countdown.h"
#include "sailing/environment/EnviromentWindEtc.h"
#include "sailing/funcAngVec.h"
#include "sailing/wind/Tide.h"
#include "sailing/wind/Wind.h"

namespace Kestrane::sail {

void IslandManagerV2::Start() {
    scriptsScene = GameObject::Find(scriptsObjectName);
}

void IslandManagerV2::FixedUpdate() {
    if (!isInitialised || !FallsDue(tTrig01, Time::fixedDelta, 0.1f)) return;
    const auto* environment = EnviromentWindEtc::On(scriptsScene);
    if (environment && static_cast<float>(environment->raceBaseNumber) != raceBaseNumber) DestroyIsland();
}

void IslandManagerV2::SetWindGroup(float windSpeed, float degWind) {
    goWindGroup->SetEuler({0, degWind, 0});
    if (liGoWind.empty()) liGoWind.assign(goWindColliders->Children().begin(), goWindColliders->Children().end());

    for (const ObjectHandle& patch : liGoWind) {
        GameObject& marker = *patch->Child(0);
        const float modWindDir = marker.Child(0)->LocalEuler().y;
        const auto modWindPerc = ParseFloat(marker.Child(1)->GetComponent<engine::WorldLabel>()->text);
        if (!modWindPerc) return;
        // The arrow's yaw is added to the wind's and brought back into the circle: 350 and 20 give
        // 10, not 370. A label of 40 in a wind of 10 leaves 4.
        patch->GetComponent<Wind>()->Blow(funcAngVec::ChangeWithin0To360(modWindDir + degWind),
                                          *modWindPerc * windSpeed / 100);
        marker.SetActive(false);
    }
    FollowLearnToggle(goHelpWind);
}

void IslandManagerV2::SetTideGroup(float tideSpeed, float degTide) {
    // Half a turn is added because the group faces the tide's source while the angle says where it
    // flows: 90 turns the group to 270.
    goTidalGroup->SetEuler({0, degTide + 180, 0});
    const std::pair<ObjectHandle, float> shares[] = {
        {goTide0, 0}, {goTide20, 0.2f}, {goTide50, 0.5f}, {goTide80, 0.8f}};
    for (const auto& [patch, share] : shares) patch->GetComponent<Tide>()->Flow(degTide, tideSpeed * share);
    FollowLearnToggle(goHelpTide);
}

void IslandManagerV2::FollowLearnToggle(const ObjectHandle& help) const {
    const auto* environment = EnviromentWindEtc::On(scriptsScene);
    if (isInitialised && environment) SetActive(help, environment->inTogLearn->IsOn());
}

void IslandManagerV2::ShowIslandFeatures(bool islandSand, bool islandTall, bool showTideHelp, bool showWindHelp,
                                         bool showBestTracks) {
    const bool present = islandSand || islandTall;
    SetActive(goTidalGroup, present);
    SetActive(goWindGroup, islandTall);
    if (present) {
        Object().SetActive(true);
        SetActive(goHelpTide, showTideHelp);
    }
    if (islandTall) {
        SetActive(goHelpWind, showWindHelp);
        SetActive(goHelpTracks, showBestTracks);
    }
    // Set last, once the parts are chosen, as it lets FixedUpdate remove the island.
    isInitialised = true;
}

void IslandManagerV2::DestroyIsland() {
    Object().Destroy();
}

}  // namespace Kestrane::sail

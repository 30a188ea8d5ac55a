// Building the base wind, the course and the islands for the activity in force.

#include <cmath>

#include "engine/ui/Toggle.h"
#include "game/hub/GameManager.h"
#include "online/race/RaceControl.h"
#include "sailing/environment/EnviromentWindEtc.h"
#include "sailing/environment/IslandManagerV2.h"
#include "sailing/environment/RaceCourse.h"
#include "sailing/funcAngVec.h"
#include "sailing/wind/Tide.h"
#include "sailing/wind/WindMaster.h"
#include "services/rooms/Network.h"
#include "timetrial/TimeTrial.h"

namespace Kestrane::sail {

namespace {

constexpr const char* plainSailing = "vanilla";
constexpr float plainSailingWind = 6;  // knots, from 0 degrees

// On a course of size 1
constexpr float topMarkHeight = 0.3f;
constexpr Vec3 courseCameraPlace{0, 230, 70};

}  // namespace

/// One of the places where an island may stand, and what the race in force wants there.
struct EnviromentWindEtc::IslandSite {
    const char* spawnName;
    ObjectHandle& instance;
    const Template& prefab;
    // Either flag alone is enough to place an island; with both false, ShowIslands removes the one
    // that stands there.
    bool sand;
    bool tall;
};

void EnviromentWindEtc::CreateLocalWindAndObjects() {
    // Set before the check below, which compares the standing base wind with this name. When they
    // match, nothing is rebuilt, so calling this again for the same environment changes only the
    // name.
    myEnviroStr = EnvironmentOfActivity();
    if (KeepOrRemoveBaseWind()) return;
    // The tide stops before any of the returns below, so a trial, or a race whose table cannot be
    // read, is left with no tide on the course.
    StopCourseTide();

    const Activity activity = GetComponent<GameManager>()->mode;
    // The plain wind is the default that a race or a trial then overwrites. If the race cannot be
    // read, no base wind is made, so the next call finds none and tries again.
    WriteVanillaToHashWindLocal();
    if (activity == Activity::Race && !BuildWindFromNetwork()) return;
    if (activity == Activity::TimeTrial) WriteTrialToHashWindLocal();
    CreateWindLocally(hashWindLocal);
    ShowDroppedMarks();
    if (activity == Activity::TimeTrial) {
        // A trial is the same for everybody, whatever the room's race has in the water.
        ForEachComponent<IslandManagerV2>([](IslandManagerV2& island) { island.DestroyIsland(); });
        return;
    }

    CreateMyRoomObjects();
    // CreateMyRoomObjects has just set the tide from baseTide whatever the activity, so outside a
    // race it has to be stopped a second time.
    if (activity != Activity::Race) StopCourseTide();
    GetComponent<RaceControl>()->NewJoinedRaceSetupBoat();
}

// The text must differ between any two environments that need separate winds. Going from race 12
// to race 13 changes it, and that is what makes KeepOrRemoveBaseWind drop the old base wind.
std::string EnviromentWindEtc::EnvironmentOfActivity() const {
    switch (GetComponent<GameManager>()->mode) {
        case Activity::Race: return NumberText(raceBaseNumber);
        case Activity::TimeTrial: return "TT" + GetComponent<TimeTrial>()->tTID;
        default: return plainSailing;
    }
}

// True when the base wind is that of the environment in force. Any other goes at once.
bool EnviromentWindEtc::KeepOrRemoveBaseWind() {
    GameObject* baseWind = GameObject::Find(WindMaster::baseWindName);
    if (!baseWind) return false;
    if (baseWind->GetComponent<WindMaster>()->myEnviroStr == myEnviroStr) return true;
    // Removed at once rather than later, since the caller goes on to create the new base wind, and
    // a search by name should not find the old one.
    baseWind->DestroyImmediate();
    Log::Debug("%%%%%%%%%%%%%%%%% CreateLocalWindAndObjects destroy WindBase");
    return false;
}

void EnviromentWindEtc::WriteVanillaToHashWindLocal() {
    hashWindLocal = WindTable::Base(0, plainSailingWind, plainSailing);
}

void EnviromentWindEtc::WriteTrialToHashWindLocal() {
    auto& trial = *GetComponent<TimeTrial>();
    hashWindLocal =
        WindTable::Base(trial.GetTrialFloatFor("TTWindBaseDir"), trial.GetTrialFloatFor("TTWindBaseKn"), myEnviroStr);
}

bool EnviromentWindEtc::BuildWindFromNetwork() {
    const services::Table& table = services::Network::RoomProperties();
    if (!HoldsRace(table)) {
        Log::Debug(" noooooooooo should not be here");
        return false;
    }
    const auto published = ReadRoomTable(table, services::Network::Time());
    // Only the base wind is taken from the table here. The tide, course size and islands used
    // afterwards are the members already in force.
    if (published) hashWindLocal = published->baseWind;
    return published.has_value();
}

void EnviromentWindEtc::CreateWindLocally(const WindTable& table) {
    auto& wind = *gustPrefab.Instantiate().GetComponent<WindMaster>();
    // Copies just the WindTable part of the new WindMaster. This has to come before
    // InitialiseWind, which is given no table of its own.
    static_cast<WindTable&>(wind) = table;
    wind.InitialiseWind();

    // Gusts are built through this method too, but islands shelter from the base wind alone, so a
    // gust leaves them as they are.
    if (table.windTypeRaw != WindType::BaseWind) return;
    for (const auto& island : {goIslandMR, goIslandTR, goIslandTL}) {
        if (IsActive(island)) SetIslandWind(*island->GetComponent<IslandManagerV2>());
    }
}

void EnviromentWindEtc::SetIslandTide(IslandManagerV2& island) const {
    if (GetComponent<GameManager>()->mode == Activity::Race) {
        island.SetTideGroup(std::abs(baseTide), baseTideDir);
    } else {
        island.SetTideGroup(0, 0);
    }
}

void EnviromentWindEtc::SetIslandWind(IslandManagerV2& island) const {
    if (GetComponent<GameManager>()->mode == Activity::Race) {
        island.SetWindGroup(baseWindSpeed, std::abs(baseWindDir));
    } else {
        // Outside a race this is the trial's wind or the plain one, whichever
        // CreateLocalWindAndObjects wrote last.
        island.SetWindGroup(hashWindLocal.windSpeedRaw, hashWindLocal.windDirectionRaw);
    }
}

void EnviromentWindEtc::StopCourseTide() const {
    goTideOnCourse->GetComponentInChildren<Tide>()->tideSpeedRaw = 0;
}

void EnviromentWindEtc::CreateMyRoomObjects() {
    // The top mark and the camera are placed while the course points north, and then turn with it.
    goCourseAll->SetEuler({0, 0, 0});
    goCourseTopMark->SetPosition({0, topMarkHeight, courseplan::topMarkDistance * courseSize});
    // The place is given for size 1 and grows with the course: at size 2 the camera stands at 0,
    // 460, 140.
    goCourseCamera->SetPosition(courseCameraPlace * courseSize);

    // The sum can leave the circle: a wind of 350 and a course angle of 20 add up to 370, which is
    // the same heading as 10.
    const float heading = funcAngVec::ChangeWithin0To360(baseWindDir + baseCourseAngle);
    goCourseAll->SetEuler({0, heading, 0});
    goCourseCamera->SetEuler({90, heading, 0});
    goStartLine->SetEuler({0, funcAngVec::ChangeWithin0To360(heading + baseStartAngle), 0});

    // The sign of baseTide holds the direction and its size the speed: -1.5 becomes 1.5 at 180. It
    // is worked out before ShowIslands runs, because SetIslandTide reads baseTideDir.
    baseTideDir = baseTide < 0 ? 180 : 0;
    goTideOnCourse->GetComponentInChildren<Tide>()->Flow(baseTideDir, std::abs(baseTide));

    const auto& hub = *GetComponent<GameManager>();
    const bool showTideHelp = hub.togTideShadow->IsOn();
    const bool showWindHelp = hub.togWindDirections->IsOn();
    const bool showBestTracks = hub.togSuggestedTracks->IsOn();
    Log::Debug("Island: {} {} {}", showTideHelp, showWindHelp, showBestTracks);
    ShowIslands(showTideHelp, showWindHelp, showBestTracks);
    Log::Debug("new wind race:{}", raceBaseNumber);
}

void EnviromentWindEtc::ShowIslands(bool showTideHelp, bool showWindHelp, bool showBestTracks) {
    Log::Debug("+++ Islands: {} {} {} {} {}", islandMRSand, islandMR, showTideHelp, showWindHelp, showBestTracks);
    // Each site refers to the member that holds its island, so an island made in PlaceIsland is
    // remembered for the next call. The round and the long island at the top right share one spawn
    // point.
    const IslandSite sites[] = {
        {"SpawnIsMiddleRight", goIslandMR, islandRoundPrefab, islandMRSand, islandMR},
        {"SpawnIsTopRight", goIslandTR, islandRoundPrefab, islandTRSand, islandTR},
        {"SpawnIsTopLeft", goIslandTL, islandRoundPrefab, islandTLSand, islandTL},
        {"SpawnIsTopRight", goIslandTRLong, islandLongPrefab, false, islandTRLong},
    };
    for (const IslandSite& site : sites) {
        if (site.sand || site.tall) {
            PlaceIsland(site, showTideHelp, showWindHelp, showBestTracks);
        } else if (site.instance) {
            site.instance->GetComponent<IslandManagerV2>()->DestroyIsland();
        }
    }
}

void EnviromentWindEtc::PlaceIsland(const IslandSite& site, bool showTideHelp, bool showWindHelp, bool showBestTracks) {
    const GameObject* spawnPoint = GameObject::Find(site.spawnName);
    // Without its spawn point a site is passed over, and an island already standing there is
    // neither moved nor updated.
    if (!spawnPoint) {
        Log::Debug(" null {} ", site.spawnName);
        return;
    }
    if (!site.instance) site.instance = site.prefab.Instantiate(spawnPoint->Position());
    // An island from an earlier race is used again, so it has to be moved in case its spawn point
    // has shifted since.
    site.instance->SetPosition(spawnPoint->Position());

    auto& island = *site.instance->GetComponent<IslandManagerV2>();
    island.raceBaseNumber = static_cast<float>(raceBaseNumber);
    SetIslandWind(island);
    SetIslandTide(island);
    island.ShowIslandFeatures(site.sand, site.tall, showTideHelp, showWindHelp, showBestTracks);
}

}  // namespace Kestrane::sail

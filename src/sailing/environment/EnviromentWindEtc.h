#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "game/Prelude.h"
#include "sailing/environment/RaceOptions.h"
#include "sailing/environment/RaceSettings.h"
#include "sailing/wind/WindTable.h"
#include "services/rooms/NetworkComponent.h"

namespace Kestrane::sail {

class IslandManagerV2;

/// The templates and course objects that the environment works with, which the scene sets.
struct EnvironmentParts {
    Template gustPrefab;  ///< Every base wind and gust is a copy of it.
    Template islandRoundPrefab;
    Template islandLongPrefab;
    Template markPrefab;

    ObjectHandle goCourseAll;  ///< Turned to the course's heading, with the top mark and the camera inside it.
    ObjectHandle goCourseTopMark;
    ObjectHandle goCourseCamera;
    ObjectHandle goStartLine;
    ObjectHandle goTideOnCourse;  ///< Holds a `Tide`, in itself or a child.
    ObjectHandle goGustSpawn;
    ObjectHandle goCelebration;
};

/// The world around the boats. It publishes races in the room's properties and reads them back, builds the wind, the
/// course and the islands for the activity in force, draws the gusts on the master client, drops and pops marks, and
/// runs the race-options panel.
class EnviromentWindEtc : public services::NetworkComponent,
                          public RaceInForce,
                          public NextRace,
                          public EnvironmentParts,
                          public RaceOptionsWidgets {
public:
    /// Names the environment in force: the race number, "TT" and a trial's id, or "vanilla".
    std::string myEnviroStr = "new";
    int myEnviroNumber = 0;
    float baseTideDir = 0;     ///< Where the course's tide flows: 0 or 180.
    bool frozenRoom = false;   ///< A coach has stopped everybody, and the race clock.
    bool frozenLocal = false;  ///< This player's boat is held still.
    int frozenBy = 0;          ///< The room's number of the player who froze the room; 0 when it is not frozen.
    double gustNextTimer = 0;  ///< Game time at which the master client draws the next gust.
    ObjectHandle goIslandMR, goIslandTR, goIslandTL, goIslandTRLong;

    /// The environment on a scripts object; null when either is missing.
    static EnviromentWindEtc* On(const ObjectHandle& scripts) {
        return scripts ? scripts->GetComponent<EnviromentWindEtc>() : nullptr;
    }

    void Awake() override;
    void Update() override;

    // The room's race (EnvironmentRoom.cpp)
    void CreateNewRandomRoomProperties();
    /// Publishes the next race, its number raised by `addRaceNum`.
    void SetRoomProperties(int addRaceNum);
    /// Makes the room's race the race in force, and lifts a freeze. Changes nothing without a sound table.
    void ReadRoomProperties();
    /// The same for a table as the room holds it.
    void ReadRoomProperties(const services::Table& table);
    void ReadRoomAndCreateWind();
    /// Sets up the room's race, or publishes one when there is none.
    void TryReadRoomProperties();
    /// Replaces the race by a random one.
    void RaceTimedOut();
    void FreezeRoomSend(bool freezeRoomSend);
    void FreezeRoom(bool freezeRoomNow, const services::MessageInfo& info);
    /// A freeze ends with its coach's leaving, since nobody else may be able to lift it.
    void PlayerLeft(const services::Player& player);

    // Wind, course and islands (EnvironmentBuild.cpp)
    /// Builds the environment of the activity in force, unless it stands already.
    void CreateLocalWindAndObjects();
    void CreateWindLocally(const WindTable& table);
    void CreateMyRoomObjects();
    void ShowIslands(bool showTideHelp, bool showWindHelp, bool showBestTracks);

    // Gusts (EnvironmentGusts.cpp)
    void BuildNewNetworkGust();
    void CreateRoomGustIn(const services::Table& table);

    // Dropped marks (EnvironmentMarks.cpp)
    void ButDropMarkHere();
    void DropMarkRPC(const services::Table& table, const services::MessageInfo& info);
    void DestroyMarkCelebrate(const std::string& markName, float x, float y, float z, int typeCeleb);
    void DestroyMark(const std::string& markName);
    void DestroyDropMarkRPC(const std::string& markName, const services::MessageInfo& info);

    // The race-options panel (EnvironmentOptions.cpp, EnvironmentPresets.cpp)
    void ButNewRaceOpt();
    void ButCreateNewRace();
    /// Puts right what is out of range, and makes the labels, inputs and toggles show the next race.
    void UpdateRaceOptionsPanel();
    void UpdateSlidersFromRandom();
    void SetVarsFromOptions();
    /// 0 when the text is no number.
    static float StringToFloat(std::string_view inString);

    void ButSetOptions0() { ApplyCoursePreset(0); }
    void ButSetOptions1() { ApplyCoursePreset(1); }
    void ButSetOptions2() { ApplyCoursePreset(2); }
    void ButSetOptions3() { ApplyCoursePreset(3); }
    void ButSetOptions4() { ApplyCoursePreset(4); }
    void ButSetGusts1() { ApplyGustPreset(0); }
    void ButSetGusts2() { ApplyGustPreset(1); }
    void ButSetGusts3() { ApplyGustPreset(2); }
    void ButSetGusts4() { ApplyGustPreset(3); }
    void ButSetGusts5() { ApplyGustPreset(4); }
    void ButSetFlickNone();
    void ButSetFlickNormal();
    void ButSetFlickExtreme();
    void ButCourseSizeSmall() { SetCourseSize(0.5f); }
    void ButCourseSizeNormal() { SetCourseSize(1); }
    void ButCourseSizeLarge() { SetCourseSize(2); }

    void TogIslandMR();
    void TogIslandMRSand();
    void TogIslandTR();
    void TogIslandTRSand();
    void TogIslandTRLong();
    void TogIslandTL();
    void TogIslandTLSand();

    void ChangedFlickSecsMin();
    void ChangedFlickSecsMax();
    void ChangedFlickSpeedMax();
    void ChangedFlickDirMax();
    void ChangedCourseSize();

private:
    struct IslandSite;

    void BeginNextRace();
    /// Why a race created on the panel now would not be taken; empty when it would.
    std::string WhyNoNewRace() const;
    void PublishAndStart();
    void SetFrozen(bool frozen);

    std::string EnvironmentOfActivity() const;
    void WriteVanillaToHashWindLocal();
    void WriteTrialToHashWindLocal();
    bool KeepOrRemoveBaseWind();
    bool BuildWindFromNetwork();
    void StopCourseTide() const;
    void PlaceIsland(const IslandSite& site, bool showTideHelp, bool showWindHelp, bool showBestTracks);
    /// An island shelters from the wind in force: the race's in a race, and this client's base wind elsewhere.
    void SetIslandWind(IslandManagerV2& island) const;
    /// Only a race has a tide; it runs by the islands as on the course.
    void SetIslandTide(IslandManagerV2& island) const;

    bool DroppedMarksShown() const;
    void ShowDroppedMarks() const;

    float DrawGustDirection() const;
    void CreateRoomGust(const WindTable& gust) const;

    void SetRange(RaceRange which, FloatRange range);
    FloatRange Range(RaceRange which);
    void SetWindDirRange(FloatRange inFriendsRoom);
    void SetCourseSize(float size);
    void SetFlicks(FloatRange seconds, float largest);
    void ChooseIsland(const ui::Toggle& toggle, bool& island, std::initializer_list<bool*> rivals);
    void ApplyCoursePreset(std::size_t index);
    void ApplyGustPreset(std::size_t index);

    WindTable hashWindLocal;   ///< This client's base wind.
    std::string refusedRace_;  ///< The number and gun of the last race that this game refused.
    float windDir = 0;         ///< Direction of the previous gust.
};

}  // namespace Kestrane::sail

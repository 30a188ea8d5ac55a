#include "content/harbour/Harbour.h"

#include "content/harbour/Chart.h"
#include "content/harbour/HarbourWeather.h"
#include "content/harbour/Scenery.h"
#include "content/harbour/TrainingArea.h"
#include "sailing/wind/WindDetection.h"

namespace content {
namespace {

// Players start side by side along the right axis of a spawn point, so each has a long clear lane to either side.
GameObject& AddSpawn(const char* name, Vec3 position, float heading) {
    GameObject& spawn = GameObject::Create(name);
    spawn.SetPosition(position);
    spawn.SetEuler({0, heading, 0});
    return spawn;
}

void AddSpawnPoints(Harbour& harbour) {
    constexpr float towardsFlags = 238;
    const Vec3 offIsland = chart::flagIsland - engine::FromYaw(towardsFlags) * Vec3{0, 0, 44};
    harbour.spawnTut400 = AddSpawn("SpawnTutarea", chart::freeSailing, 0);
    harbour.spawnNearIsland = AddSpawn("SpawnIsland", offIsland, towardsFlags);
    harbour.spawnInWater = AddSpawn("SpawnStepLearn", chart::lessons, 0);
    harbour.spawnEndReachPath = AddSpawn("SpawnEndReachPath", chart::reachPathStart, 0);
    AddSpawn("SpawnMooringArea", chart::mooringApproach, 0);
    AddSpawn("SpawnStepControls", chart::drills, 270);
    AddSpawn("SpawnShipArea", chart::shipChannel, 0);
    AddSpawn("SpawnTimeTrial", {}, 0);
}

// It samples by the shore, where gusts and wind shadows do not reach.
HarbourWeather& AddWeather() {
    GameObject& station = GameObject::Create("WeatherStation");
    station.SetPosition(chart::beach + Vec3{0, 10, 60});
    auto& weather = station.AddComponent<HarbourWeather>();
    weather.wind = station.AddComponent<WindDetection>();
    weather.wind->WindRayStart = station;
    weather.wind->WindEffectOn = station;
    return weather;
}

}  // namespace

Harbour BuildHarbour() {
    Harbour harbour;
    HarbourWeather& weather = AddWeather();
    GameObject& scenery = GameObject::Create("Harbour");
    harbour.goHarbour = scenery;
    BuildScenery(scenery, weather);
    BuildMoorings(scenery, weather);
    harbour.goBigShip = BuildBigShip(scenery);
    BuildTrainingArea(harbour);
    AddSpawnPoints(harbour);
    return harbour;
}

}  // namespace content

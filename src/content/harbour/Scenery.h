#pragma once

#include "game/Prelude.h"

// The pieces of the harbour. Each is built under `parent`, which stands at the origin.
namespace content {

class Coast;
class HarbourWeather;

/// All that the sailing scene and the front screens share: the shores and everything that stands on them.
void BuildScenery(GameObject& parent, HarbourWeather& weather);

void BuildCity(GameObject& parent, const Coast& coast);
void BuildBridge(GameObject& parent);
void BuildLighthouse(GameObject& parent);
void BuildPort(GameObject& parent);
void BuildFlagIsland(GameObject& parent, HarbourWeather& weather);
void BuildSailingClub(GameObject& parent, HarbourWeather& weather);

GameObject& BuildBigShip(GameObject& parent);
void BuildMoorings(GameObject& parent, HarbourWeather& weather);

}  // namespace content

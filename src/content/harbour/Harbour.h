#pragma once

#include "game/Prelude.h"

namespace content {

/// The parts of the harbour that the game's components refer to, under the names of their fields.
struct Harbour {
    // GameManager
    ObjectHandle goTrainingArea;
    ObjectHandle goPathBeginnerReach, goPathBeginnerUpwind;
    ObjectHandle trackToPinkMark, trackToBeach, pontoonTrack;
    ObjectHandle pontoon;
    // StepLearner
    ObjectHandle spawnTut400, spawnNearIsland, spawnInWater, spawnEndReachPath;
    // CutDownVer
    ObjectHandle goBigShip, go400Learning, go400Mooring, go400Tide, goCanvasWorld, goHarbour;
};

/// The sailing scene's world but for the race course: the land and its landmarks, the training area, and the spawn
/// points of every activity but the race.
Harbour BuildHarbour();

}  // namespace content

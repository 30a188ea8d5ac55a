#pragma once

#include "game/Prelude.h"
#include "sailing/wind/WindTable.h"

namespace Kestrane::sail {

/// A wind object: the base wind, or a gust that drifts down the course. Its creator fills in the `WindTable` and calls
/// `InitialiseWind`; it removes itself when its time is up or another environment takes over.
///
/// The wind object of a time trial is never initialised. It has one still patch, which `UpdatePatch` sets.
class WindMaster : public Component, public WindTable {
public:
    /// What the base wind calls its object.
    static constexpr const char* baseWindName = "WindBase";

    // Each patch holds a `Wind`, in itself or a child, and a mesh renderer.
    ObjectHandle gustMiddle, gustLeft, gustRight;
    // Teaching graphics, which follow the options panel.
    ObjectHandle goGustWindCentre, goGustWindRight, goGustWindLeft;
    ObjectHandle goGustTrackCentre, goGustTrackRight, goGustTrackLeft;
    // Time trials: the patch, its area graphic and its arrow.
    ObjectHandle patchWind, patchGraphic, subGraphic;

    bool initComplete = false;
    bool boShowWindPath = false;
    bool boShowTrack = false;

    void Update() override;

    void InitialiseWind();
    void UpdatePatch(float direction, float strength, int priority);
    void ShowWindDirection(bool showWindPath);
    void ShowSuggestedTrack(bool showGustTrack);
    void DestroyWind();

    /// Seconds until it expires.
    float TimeLeft() const;

private:
    void BuildBaseWind();
    void BuildGust();
    void BuildPatch(GameObject& patch, int priority) const;
    void AimPatches() const;
    void ReAim();

    double lifeExpire = 0;
    float tTrig01 = 0;
    ObjectHandle scripts;
};

}  // namespace Kestrane::sail

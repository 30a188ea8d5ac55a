#pragma once

#include <vector>

#include "game/Prelude.h"

namespace Kestrane::sail {

/// An optional island of a race. It slows the tide around it and, when it is tall, bends and shades the wind in its
/// lee. It removes itself when the race number changes.
class IslandManagerV2 : public Component {
public:
    ObjectHandle goTidalGroup;  ///< Its forward axis is turned to where the tide comes from.
    ObjectHandle goWindGroup;   ///< Its forward axis is turned to where the wind comes from.
    ObjectHandle goHelpTide, goHelpWind, goHelpTracks;
    /// Its children are the wind shadows. The first child of each is a marker, which holds an arrow whose yaw bends
    /// the wind, then a label with the percentage of the base wind that is left.
    ObjectHandle goWindColliders;
    /// Tide patches, by their percentage of the base tide.
    ObjectHandle goTide0, goTide20, goTide50, goTide80;

    bool isInitialised = false;
    float raceBaseNumber = 0;
    std::vector<ObjectHandle> liGoWind;
    ObjectHandle scriptsScene;

    void Start() override;
    void FixedUpdate() override;

    void SetWindGroup(float windSpeed, float degWind);
    /// `degTide` is where the water flows to.
    void SetTideGroup(float tideSpeed, float degTide);
    void ShowIslandFeatures(bool islandSand, bool islandTall, bool showTideHelp, bool showWindHelp,
                            bool showBestTracks);
    void DestroyIsland();

private:
    void FollowLearnToggle(const ObjectHandle& help) const;

    float tTrig01 = 0;
};

}  // namespace Kestrane::sail

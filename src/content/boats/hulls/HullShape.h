#pragma once

#include "content/boats/Materials.h"

namespace content {

/// The lines of a hull, with the waterline at y = 0 and the bow towards +z.
struct HullShape {
    float stern, bow;  ///< z of the deck's ends
    float beam;
    float transom = 0.7f;    ///< width of the stern, as a share of the beam
    float widestAt = 0.4f;   ///< as a share of the length, from the stern
    float bluntness = 2.0f;  ///< 2 gives a fine bow; more carries the beam further forward
    float sternHeight, bowHeight;
    float draught;
    float overhang;  ///< how far the bow reaches beyond the waterline

    float Length() const { return bow - stern; }
    float Middle() const { return (bow + stern) / 2; }
    float HalfWidthAt(float z) const;
    float DeckHeightAt(float z) const;
    /// The edge of the deck to starboard, or `inset` inboard of it.
    Vec3 Gunwale(float z, float inset = 0) const;
};

/// A well in the deck.
struct Cockpit {
    float aft, fore;
    float sideDeck;  ///< width left outside it
    float floor;     ///< height above the water
    Color floorColor;
};

/// The outside, in shades of white for the material to tint.
void LoftShell(MeshBuilder& b, const HullShape& hull, Detail detail);
/// The deck with its rubbing strake, and the cockpit when there is one.
void LayDeck(MeshBuilder& b, const HullShape& hull, Detail detail, Color color, const Cockpit* cockpit = nullptr);
/// A lid over the cockpit, for the mask that keeps the sea out of it.
void CoverCockpit(MeshBuilder& b, const HullShape& hull, const Cockpit& cockpit);
/// Stanchions and a lifeline on both sides.
void AddGuardRail(MeshBuilder& b, const HullShape& hull, float from, float height, int posts);

}  // namespace content

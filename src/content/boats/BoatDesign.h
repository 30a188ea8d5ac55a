#pragma once

#include <optional>
#include <span>

#include "content/boats/hulls/HullShape.h"
#include "game/camera/CameraFraming.h"
#include "sailing/boat/BoatType.h"

namespace content {

/// Where the mast stands. The rig is modelled at a dinghy's size and scaled.
struct RigPlan {
    Vec3 mastFoot;
    float scale = 1;
    Color trim;  ///< of the sails
    /// The foot of the forestay, on boats with a jib.
    std::optional<Vec3> jibTack;
};

/// Where the sailor is shown for the place that the boat model gives.
struct CrewPlan {
    bool shown = true;
    bool seated = false;
    float height = 0;  ///< of the seat, or of the floor
    float seatEdge = 0;
    float shiftForward = 0;
};

enum class Steering { Hidden, Tiller, Wheel, Outboard };

struct BoatDesign {
    BoatType type;
    /// Also the outline for contacts, wakes and the shadow of a craft that has no hull to show.
    HullShape hull;
    /// 0 for none; a catamaran's two lie `hullSpacing` apart.
    int hullCount = 1;
    float hullSpacing = 0;
    Color topsides;
    std::optional<Cockpit> cockpit;
    /// Builds the deck and everything else that is fixed to the hull.
    void (*fitOut)(MeshBuilder& b, const BoatDesign& design, Detail detail);
    std::optional<RigPlan> rig;
    CrewPlan crew;
    Steering steering = Steering::Hidden;
    Vec3 wheel{0};  ///< the foot of its pedestal
    /// The three largest are sailed from on deck, so their sterns are left out.
    Subject subject;

    float OverallBeam() const { return hull.beam + hullSpacing; }
};

/// The ten models. The three yacht types share one.
std::span<const BoatDesign> BoatDesigns();
const BoatDesign& DesignOf(BoatType type);

/// The hulls' outsides, to be tinted with the colour of the topsides.
MeshPtr ShellMesh(const BoatDesign& design, Detail detail);
MeshPtr FitOutMesh(const BoatDesign& design, Detail detail);
/// Shell, fit-out and the mask that keeps the sea out, as a child of `parent`.
GameObject& AddHull(GameObject& parent, std::string name, const BoatDesign& design, Detail detail, Color topsides);

}  // namespace content

#include "content/boats/Curves.h"

#include "sailing/boat/BoatTuning.h"
#include "sailing/sails/JibShape.h"

// Recorded trial paths and the lessons' pass marks rest on these keys. BoatSpeedTest holds them to the speeds of real
// boats.
namespace content::curves {
namespace {

using Key = Curve::Key;

// The share of the mainsail's area that still draws

/// By heel loss: 0 running flat, otherwise 0.1. This also sets the rig's power, and the hull's drag is matched to it.
/// With more, the dinghy would capsize in an ordinary racing tack before the automatic weight had crossed the boat.
constexpr Key loseMainSailAreaHeeling[] = {{0, 0.7f}, {0.1f, 0.63f}, {1, 0.2f}};
/// By luffing depth: 0 full, 1 flapping.
constexpr Key loseMainSailAreaLuffing[] = {{0, 1}, {0.3f, 0.8f}, {0.7f, 0.3f}, {1, 0}};
/// By over-sheeting: 0.1 is the edge of the groove, and a dead run with the sheet right out is 0.85.
constexpr Key loseMainSailAreaOversheet[] = {{0, 1}, {0.11f, 0.98f}, {0.3f, 0.84f}, {0.85f, 0.68f}, {1, 0.55f}};

// Drag, as a share of the boat's largest force

/// By speed as a share of the top speed in the present wind. The wall near 1 is the hull's own wave.
constexpr Key frictionSpeedToHullF[] = {{0, 0},           {0.2f, 0.004f}, {0.4f, 0.012f}, {0.56f, 0.0212f},
                                        {0.76f, 0.0375f}, {0.85f, 0.07f}, {0.93f, 0.15f}, {1, 0.4f}};
/// By sideways speed as a share of 5 kn.
constexpr Key frictionSpeedToHullS[] = {{0, 0},          {0.03f, 0.0014f}, {0.1f, 0.008f},
                                        {0.25f, 0.075f}, {0.45f, 0.3f},    {1, 1}};
/// By speed as a share of 100 kn: a hump at 8 kn, then the easier running of a planing hull.
constexpr Key frictionSpeedToMotorBoat[] = {{0, 0},         {0.05f, 0.025f}, {0.08f, 0.06f}, {0.12f, 0.085f},
                                            {0.22f, 0.18f}, {0.35f, 0.55f},  {0.5f, 1}};

// Controls

/// How much of its travel a full stick gives the rudder, by speed as a share of 100 kn. It rises again beyond the
/// speeds that boats reach, because that is where the auto-helm reads its gain.
constexpr Key rudderSensitivitySpeedNorm[] = {{0, 0.75f},     {0.03f, 0.5f}, {0.06f, 0.42f}, {0.15f, 0.28f},
                                              {0.23f, 0.26f}, {0.32f, 0.8f}, {1, 0.8f}};
/// The middle of the vang's range leaves the leech ribbons on the edge of stalling, as a sailor would set them.
constexpr Key vangSailCorrection[] = {{0, 0}, {0.5f, 0.72f}, {1, 1}};
/// A gear engages at 20, and a motor hull starts to move at about 43.
constexpr Key throttle[] = {{0, 0}, {0.08f, 18}, {0.15f, 50}, {0.5f, 100}, {0.75f, 230}, {1, 520}};
constexpr Key shipThrottle[] = {{0, 0}, {0.08f, 18}, {0.15f, 60}, {0.5f, 150}, {1, 360}};

// The jib's section, as shares of its depth

constexpr Key jibLuff[] = {{0, 0}, {0.25f, 0.42f}, {0.5f, 0.74f}, {0.75f, 0.94f}, {1, 1}};
constexpr Key jibLeech[] = {{0, 1}, {0.3f, 0.88f}, {0.65f, 0.52f}, {1, 0}};
/// Two whole turns of the phase, since the last bone runs nearly a turn ahead of the first.
constexpr Key jibFlap[] = {{0, 0.5f},      {0.25f, -0.5f}, {0.5f, 0.35f},   {0.75f, -0.35f}, {1, 0.5f},
                           {1.25f, -0.5f}, {1.5f, 0.35f},  {1.75f, -0.35f}, {2, 0.5f}};

}  // namespace

void Fit(BoatTuning& boat) {
    boat.loseMainSailAreaHeeling = Curve(loseMainSailAreaHeeling);
    boat.loseMainSailAreaLuffing = Curve(loseMainSailAreaLuffing);
    boat.loseMainSailAreaOversheet = Curve(loseMainSailAreaOversheet);
    boat.frictionSpeedToHullF = Curve(frictionSpeedToHullF);
    boat.frictionSpeedToHullS = Curve(frictionSpeedToHullS);
    boat.frictionSpeedToMotorBoat = Curve(frictionSpeedToMotorBoat);
    boat.rudderSensitivitySpeedNorm = Curve(rudderSensitivitySpeedNorm);
}

void Fit(JibShape& jib) {
    jib.jibLuffCurve = Curve(jibLuff);
    jib.jibLeechCurve = Curve(jibLeech);
}

Curve VangSailCorrection() {
    return Curve(vangSailCorrection);
}

Curve JibFlap() {
    return Curve(jibFlap);
}

Curve Throttle() {
    return Curve(throttle);
}

Curve ShipThrottle() {
    return Curve(shipThrottle);
}

}  // namespace content::curves

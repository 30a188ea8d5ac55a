#pragma once

#include "game/Prelude.h"

namespace Kestrane::sail {

/// The point of sail.
enum class BoatCourseDescription {
    Capsized,
    HeadToWind,
    Luffing,
    CloseHauled,
    CloseReach,
    Reach,
    BroadReach,
    Run,
    ByTheLee,
};

/// The side that the wind comes from; the boom is on the other one.
enum class WindwardSide { WindwardUnClear, StarboardSide, PortSide };

/// What the mainsail asks of the automatic sheet.
enum class SheetTrim { Ease, Hold, Trim };

/// The location codes of the four hull triggers.
enum HullSide : int { HullBow = 0, HullPort = 1, HullStern = 2, HullStarboard = 3 };

/// Level, in the 360-based form of heel and pitch. More is heeled to port, or bow down.
inline constexpr float upright = 360;

/// What the boat is doing, for instruments, streams, lessons and trials to read.
/// Speeds are knots, which equal world units a second. Boat axes are x to starboard and z ahead.
struct BoatState {
    // Motion
    float boatHeadingWorld = 0;  ///< Compass degrees.
    float boatSpeedF = 0;        ///< Through the water, negative astern.
    float boatSpeedS = 0;        ///< Through the water, positive to starboard.
    Vec3 v_boatMoveL{0};         ///< Through the water, in boat axes.
    Vec3 v_boatMoveG{0};         ///< Over the ground, in world axes.
    float earthSpeedF = 0;
    float earthSpeedS = 0;
    float earthSpeedVal = 0;
    float yawAngleChTime = 0;  ///< Degrees turned in this physics step, positive to starboard.
    bool allowMove = true;
    bool allowRotate = true;

    // Wind is named by where it comes from, tide by where it flows to.
    float windSpeedG = 0;
    float windDirectionG = 0;
    float windSpeedApp = 0;
    float windDirectionApp = 0;  ///< From the bow: 90 is the starboard beam, 270 the port beam.
    float windAppDirectionLocal = 0;
    float windAppDirectionLocalPlusMinus = 0;
    float tideSpeedG = 0;
    float tideDirectionG = 0;
    Vec3 v_tideG{0};

    // Attitude: A is the raw angle in [0, 360), Ab the form that is continuous around `upright`.
    float heelAngleA = 0;
    float heelAngleAb = upright;
    float pitchAngleA = 0;
    float pitchAngleAb = upright;
    float heelTarget = upright;
    float pitchAnglePerfect = upright;
    bool capsized = false;

    // Boom and mainsail
    float myMainsailAngle = 0;     ///< Positive with the boom to port.
    float myMainSailAngleL = 180;  ///< Where the boom points, from the bow.
    bool boomOnPortSide = true;
    bool nowGybing = false;
    bool goingDownwind = false;
    bool byTheLee = false;
    bool mainSailFlapping = false;
    bool mainSailLuffing = false;
    float loseMainsailEffectiveLuffing = 0;
    float loseMainSailEffectiveOversheet = 0;
    SheetTrim autoMainsheet = SheetTrim::Hold;
    BoatCourseDescription boatCourse = BoatCourseDescription::CloseHauled;
    WindwardSide windwardSide = WindwardSide::WindwardUnClear;
    bool telltalesPerfect = false;

    // Controls
    float myRudderAngle = 0;  ///< Positive turns the bow to port when moving ahead.
    float myMainsheet = 0;    ///< 0 eased to 0.99 trimmed.
    float myVang = 0.5f;
    float myVangIncMainsheet = 0;  ///< The vang that a full mainsheet holds.
    float myVangAfterWindEffect = 0.5f;
    float myOuthaul = 0.5f;
    float myMainCunno = 0;
    float myMainCunnoAfterWind = 0;
    float myMainsailHal = 1;          ///< 1 is fully hoisted.
    float myCentreboardPosition = 1;  ///< 0 raised to 0.7 fully down.
    float mySailorAcross = 0;
    float mySailorForeAft = 0;
    float mySailorHeight = 1.3f;
    float boatSpeedThrottle = 0;
    int propInGear = 0;  ///< +1 ahead, 0 neutral, -1 astern.
    bool motorUsedThisRace = false;

    // Contacts
    bool onMooring = false;
    bool nearMooringRope = false;
    bool nearPontoon = false;
    bool nearBeach = false;
    bool nearYellowTail = false;
    bool hitHardBow = false;
    bool hitHardStern = false;
    bool hitHardPort = false;
    bool hitHardStarboard = false;
    float hitHardTimer = 0;

    bool InHardContact() const { return HitBowOrStern() || hitHardPort || hitHardStarboard; }
    bool HitBowOrStern() const { return hitHardBow || hitHardStern; }
    /// Head to wind, or luffing.
    bool PointsTooHigh() const {
        return boatCourse == BoatCourseDescription::HeadToWind || boatCourse == BoatCourseDescription::Luffing;
    }
    bool BeatsWell() const { return telltalesPerfect && boatCourse == BoatCourseDescription::CloseHauled; }
    /// The apparent wind's angle from the bow round the windward side, so that it passes 180 by the lee.
    float WindRoundWindwardSide() const { return boomOnPortSide ? windDirectionApp : 360 - windDirectionApp; }
};

}  // namespace Kestrane::sail

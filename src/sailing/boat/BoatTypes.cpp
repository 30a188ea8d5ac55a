// What differs between the types of boat, and the graded limits that activities put on them.

#include <algorithm>
#include <optional>

#include "game/boat/BoatManager.h"
#include "game/hub/DisplayController.h"
#include "game/hub/GameManager.h"
#include "sailing/boat/ModelParts.h"
#include "sailing/boat/MyBoatCalcs.h"

namespace Kestrane::sail {
namespace {

/// The value of the boat before stays in force.
constexpr std::nullopt_t keep = std::nullopt;

// Gives a boat the character of its type and the limits of its activity, both mostly from tables.
// SetBoatTypeValues first clears what the last model left behind, then copies the row of the type
// into the tuning, and last applies the extras that few types need. That order matters, because
// the extras overwrite values from the two steps before. The setters at the end look up a grade,
// and a grade with no row leaves the present limits alone.
struct TypeValues {
    BoatType type;
    float sailorMass, keelMass, heelCapsizeAngle, heelTargetMax, heelMomentum, forwardSpeedMomentum;
    float pitchMomentum, pitchForceSailAdj, pitchForceHullAdj, pitchAngleSlow, pitchAngleFast;
    // An empty value makes the result depend on the boat before: a PowerCruiser built after a Rib
    // keeps its 100 for boatSpeedMaxPropToWind, and after a Ship it keeps 10.
    std::optional<float> mainSailArea, jibSailArea, boatSpeedMaxPropToWind;
};

// The first row also serves unknown types.
// clang-format off
constexpr TypeValues typeValues[] = {
    //                       masses       heel              ahead  pitch                         sails       top
    {BoatType::None,          70,    0,    50, 20, 1,        5,    1,    0.7f,   5, 363, 350,    8,    0,    keep},
    {BoatType::Person,         1,    0,   100,  1, 1,        1,    0.1f, 0.1f,   5, 360, 360,    keep, keep, keep},
    {BoatType::Dinghy,        70,    0,    50, 20, 1,        5,    1,    0.7f,   5, 363, 350,    8,    0,    1},
    {BoatType::Rib,           50,    1,    50, 20, 1,        5,    1,    0.7f,   5, 363, 350,    8,    0,    100},
    {BoatType::YachtWheel,    20,  500,    90,  5, 0.5f,    15,    0.1f, 0.5f,  20, 360, 355,    15,   5,    1.1f},
    {BoatType::YachtTiller,   20,  500,    90,  5, 0.5f,    15,    0.1f, 0.5f,  20, 360, 355,    15,   5,    1.1f},
    {BoatType::YachtForces,  200,  500,    90,  5, 0.5f,    15,    0.1f, 0.5f,  20, 360, 355,    15,   5,    1.1f},
    {BoatType::SuperYacht,    10, 1000,    90,  5, 0.1f,    50,    0.1f, 0.5f, 100, 360, 355,    25,   12,   1.3f},
    {BoatType::Catamaran,     10, 3000,    90,  5, 0.01f,   15,    0.1f, 0.1f, 500, 360, 360,    35,   0,    1.8f},
    {BoatType::Ship,          10, 3000,    90,  5, 0.01f,  100,    0.1f, 0.1f, 500, 360, 360,    0.1f, 0,    10},
    {BoatType::SpeedMachine,  70,    0,    50, 20, 1,        5,    1,    0.7f,   5, 363, 350,    0,    0,    keep},
    {BoatType::PowerCruiser,  70,    0,    50, 20, 1,        5,    1,    0.7f,   5, 363, 350,    0,    0,    keep},
    {BoatType::Helicopter,    70,    0,    50, 20, 1,        5,    1,    0.7f,   5, 363, 350,    0,    0,    keep},
};
// clang-format on

// Grades 1 to 3 run from easy to hard; 13 to 17 fit the yachts, the super yacht, the catamaran and the ship.
struct SpeedFloor {
    int grade;
    float knots;
};
constexpr SpeedFloor speedFloors[] = {{0, 0},   {1, MyBoatCalcs::minBoatSpeedEasy}, {2, -10}, {3, -10}, {16, 2},
                                      {17, -10}};

struct WindLimits {
    int grade;
    float least, most;
};
// Columns are the grade, then the least and most wind in knots.
constexpr WindLimits windLimits[] = {{1, 5, 9}, {2, 3, 20}, {3, 1, 30}};

struct SailorRange {
    int grade;
    float across, fore, aft;
};
constexpr int shipGrade = 17;
// One table serves two lookups: across is taken by one grade, fore and aft by another. Positions
// are measured from the model's origin with forward positive, so both of the ship's limits are
// negative and its foremost one, -32, is where ResetSailorPosition puts the sailor.
constexpr SailorRange sailorRanges[] = {
    {0, 0, 3, 3},           {1, 0.6f, 0.3f, -0.3f},      {2, 0.8f, 0.6f, -0.6f},
    {3, 1.3f, 2.2f, -1.4f}, {13, 1.1f, 1.8f, -2.7f},     {15, 2, 10, -8},
    {16, 3.5f, 11, -5},     {shipGrade, 9.7f, -32, -70},
};

constexpr float eyeHeight = 1.3f;
// Shared by ResetSailorPosition and SetSailorMoveMax, so that a rebuild and a change of limits
// agree on the height.
constexpr float shipBridgeHeight = 12;

// Works for any row type with a grade member and returns the first match. The result is null for a
// grade that is not listed, so callers must test it.
template <class Row, std::size_t count>
const Row* RowOfGrade(const Row (&rows)[count], int grade) {
    const Row* row = std::ranges::find(rows, grade, &Row::grade);
    return row == std::end(rows) ? nullptr : row;
}

// ResetDynamics does not touch these three, so a type that needs its own values has to call this
// in ApplyTypeExtras.
void SetPropPitch(BoatTuning& boat, float upRate, float flattenSpeed, float flattenRate) {
    boat.propPitchUpRate = upRate;
    boat.propPitchUpFlattenSpeed = flattenSpeed;
    boat.propPitchUpFlattenRate = flattenRate;
}

void Apply(const TypeValues& row, BoatTuning& boat) {
    boat.sailorMass = row.sailorMass;
    boat.keelMass = row.keelMass;
    boat.heelCapsizeAngle = row.heelCapsizeAngle;
    boat.heelTargetMax = row.heelTargetMax;
    boat.heelMomentum = row.heelMomentum;
    boat.forwardSpeedMomentum = row.forwardSpeedMomentum;
    boat.pitchMomentum = row.pitchMomentum;
    boat.pitchForceSailAdj = row.pitchForceSailAdj;
    boat.pitchForceHullAdj = row.pitchForceHullAdj;
    boat.pitchAngleSlow = row.pitchAngleSlow;
    boat.pitchAngleFast = row.pitchAngleFast;
    boat.pitchAnglePerfectAdj = 0;
    // The fallback is the boat's own present value, which is how an empty entry leaves it
    // unchanged.
    boat.mainSailArea = row.mainSailArea.value_or(boat.mainSailArea);
    boat.jibSailArea = row.jibSailArea.value_or(boat.jibSailArea);
    boat.boatSpeedMaxPropToWind = row.boatSpeedMaxPropToWind.value_or(boat.boatSpeedMaxPropToWind);
}

}  // namespace

// manager_->boatType must already hold the new type, because ResetSailorPosition, reached through
// ResetDynamics, reads it there and not from the argument.
void MyBoatCalcs::SetBoatTypeValues(BoatType setBoattype) {
    ResetDynamics();
    ForgetLastModel();
    const TypeValues* row = std::ranges::find(typeValues, setBoattype, &TypeValues::type);
    // The end of the table means that the type has no row, and it must not be dereferenced; the
    // first row is used instead.
    Apply(row == std::end(typeValues) ? typeValues[0] : *row, *this);
    if (setBoattype != BoatType::SuperYacht && setBoattype != BoatType::Catamaran) ResetCollisions();
    ApplyTypeExtras(setBoattype);
}

// Sets the common starting values that the type's row and extras then build on. For example,
// yawAngleRate becomes 5 here and a yacht's extras lower it to 3. A value that only some types
// change needs its default here, or it carries over to the next boat.
void MyBoatCalcs::ResetDynamics() {
    allowOversteer = false;
    boatDifficulty = 3;
    yawFrictionRate = 1;
    yawAngleRate = 5;
    yawMomentum = 1;
    yawForceJib = yawForceMain = 0;
    holdCourseMilliDelay = holdCourseMilliDelayStart;
    CapsizeRecovery();
    heelAngleCh = pitchAngleCh = 0;
    ResetSailorPosition();
    // Old forces would otherwise push the new hull until its sails are first worked out, and a
    // type without sails might never replace them.
    v_mainSailForceFriction = v_mainSailForceFrictionWorld = Vec3{0};
    v_jibSailForce = v_jibSailForceWorld = v_allSailForce = Vec3{0};
    mainSailFricFlap = 0.012f;
    highMass = 0;
    propHeel = false;
    myRudderAngle = 0;
    RudderJoystickMoved(0.0001f, 0);
    // On a copy the centreboard position is left as it was.
    if (manager_->isMyBoat) myCentreboardPosition = myCentreboardPositionMax;
}

// Only a mainsail updates the trim and the point of sail, and only the hull that began a contact reports its end.
// Left alone, what the last model said would hold for ever.
void MyBoatCalcs::ForgetLastModel() {
    mainSailFlapping = mainSailLuffing = telltalesPerfect = false;
    // With telltalesPerfect false, CloseHauled makes both PointsTooHigh and BeatsWell answer no,
    // so a boat without a mainsail gets neither verdict.
    boatCourse = BoatCourseDescription::CloseHauled;
    windwardSide = WindwardSide::WindwardUnClear;
    nearMooringRope = nearPontoon = nearBeach = false;
    bowContactIsThisHulls_ = false;
}

void MyBoatCalcs::ApplyTypeExtras(BoatType type) {
    switch (type) {
        case BoatType::Rib:
            motorBoatFriction = 1000;
            propHeel = true;
            SetPropPitch(*this, 0.2f, 7, 0.8f);
            // Overrides the 50 from the table, so in a time trial the Rib capsizes at a smaller
            // heel. scripts is tested first so that the hub is not asked for before the scene
            // items are found.
            if (scripts && Hub().mode == Activity::TimeTrial) heelCapsizeAngle = 30;
            break;
        case BoatType::YachtWheel:
        case BoatType::YachtTiller:
        case BoatType::YachtForces:
            mainSailFricFlap = 0.008f;
            allowOversteer = true;
            yawAngleRate = 3;
            break;
        case BoatType::SuperYacht:
            mainSailFricFlap = 0.003f;
            allowOversteer = true;
            yawAngleRate = 0.3f;
            break;
        case BoatType::Catamaran:
            mainSailFricFlap = 0.003f;
            yawMomentum = 5;
            break;
        // The ship is made slow to answer: momentum of 30 against the usual 1, and a turning rate
        // of 0.01 against 5.
        case BoatType::Ship:
            motorBoatFriction = 2000;
            highMass = 2;
            SetPropPitch(*this, 0, 0, 0);
            yawMomentum = 30;
            allowOversteer = true;
            yawAngleRate = 0.01f;
            yawForceRudderEffectWashFudge = 0.001f;
            yawForceEngineEffectWalkFudge = 0.1f;
            // Another player's ship must not take this player's controls away.
            if (scripts && manager_->isMyBoat) {
                Log::Debug(" ******* showJoySailorAuto = false;");
                Partner<DisplayController>().Control(BoatControl::SailorAuto).showJoy = false;
            }
            break;
        case BoatType::SpeedMachine:
        case BoatType::PowerCruiser:
        case BoatType::Helicopter:
            motorBoatFriction = 3000;
            // Of these three types only the PowerCruiser leans into its turns.
            propHeel = type == BoatType::PowerCruiser;
            SetPropPitch(*this, 0.2f, 7, 0.8f);
            break;
        default: break;
    }
}

void MyBoatCalcs::ResetSailorPosition() {
    // Taken before the switch changes mySailorAcross, so it holds the place the sailor is leaving.
    mySailorAcrossPrev = mySailorAcross;
    mySailorForeAft = 0;
    mySailorHeight = eyeHeight;
    switch (manager_->boatType) {
        case BoatType::SuperYacht: mySailorForeAft = -0.9f; break;
        case BoatType::Catamaran:
            mySailorAcross = -3;
            mySailorForeAft = -2.5f;
            break;
        case BoatType::Ship:
            mySailorAcross = 0;
            mySailorForeAft = -32;
            mySailorHeight = shipBridgeHeight;
            break;
        default: mySailorAcross = 0; break;
    }
    // The camera is moved after the sailor has been placed, and both calls need the position and
    // height set above.
    PlaceSailor();
    MoveCameraWithSailor();
    // Levels the model, so that heel or pitch from before the rebuild is not left showing.
    myOnBoard->SetLocalEuler(Vec3{0});
}

// Grade 16 sets a floor of 2 knots, while grade 2 allows 10 knots astern. Grade 13 has no row, so
// the earlier floor stays.
void MyBoatCalcs::SetMinBoatSpeed(int grade) {
    if (const auto* floor = RowOfGrade(speedFloors, grade)) minBoatSpeed = floor->knots;
}

// Both limits change together or not at all: grade 2 gives 3 to 20 knots, and grade 4 changes
// nothing.
void MyBoatCalcs::SetWindSpeedLimits(int windDifficulty) {
    if (const auto* limits = RowOfGrade(windLimits, windDifficulty)) {
        windSpeedMin = limits->least;
        windSpeedMax = limits->most;
    }
}

// The two grades are independent. With 1 and 17 the sailor may go 0.6 across and from -32 to -70
// along the ship, at a height of 12. The height is set even when moveMaxY has no row.
void MyBoatCalcs::SetSailorMoveMax(int moveMaxX, int moveMaxY) {
    mySailorHeight = moveMaxY == shipGrade ? shipBridgeHeight : eyeHeight;
    if (const auto* range = RowOfGrade(sailorRanges, moveMaxX)) mySailorAcrossMax = range->across;
    if (const auto* range = RowOfGrade(sailorRanges, moveMaxY)) {
        mySailorForeMax = range->fore;
        mySailorAftMax = range->aft;
    }
}

}  // namespace Kestrane::sail

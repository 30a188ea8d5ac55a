#pragma once

#include "game/Prelude.h"

namespace Kestrane::sail {

/// The constants that decide how a boat sails. Those under "By type" are set again at every rebuild.
struct BoatTuning {
    // By type
    float mainSailArea = 8;
    float jibSailArea = 3;
    float mainSailFricFlap = 0.012f;
    float motorBoatFriction = 500;
    float boatSpeedMaxPropToWind = 1;  ///< Top speed per knot of wind.
    float forwardSpeedMomentum = 3;
    float sailorMass = 70;
    float keelMass = 0;
    float highMass = 0;  ///< Superstructure, which heels the boat outwards in a turn.
    float heelTargetMax = 20;
    float heelMomentum = 1;
    float heelCapsizeAngle = 50;
    bool propHeel = false;  ///< The motor leans the boat into a turn.
    float pitchAngleSlow = 363;
    float pitchAngleFast = 350;
    float pitchAnglePerfectAdj = 0;
    float pitchMomentum = 1;
    float pitchForceSailAdj = 0.7f;
    float pitchForceHullAdj = 5;
    float propPitchUpRate = 0.7f;
    float propPitchUpFlattenSpeed = 7;
    float propPitchUpFlattenRate = 0.8f;
    bool allowOversteer = true;  ///< The turn builds up and carries on, instead of following the rudder at once.
    float yawMomentum = 1;
    float yawFrictionRate = 1;
    float yawAngleRate = 1;
    float yawForceRudderEffectWashFudge = 1;
    float yawForceEngineEffectWalkFudge = 1;

    // For every type
    float hullWindageRate = 0.3f;
    float mainSailFricSet = 0.1f;
    float boatSpeedFMax = 15;
    float boatSpeedSMax = 5;
    float windSpeedMaxCalcs = 30;
    float sidewaySpeedMomentum = 20;
    float smoothSpeedF = 10;
    float smoothSpeedS = 100;
    float rudderFrictionEff = 0.005f;
    float planningSpeed = 5;
    float pitchAnglePToll = 1;
    float pitchforceSailorMid = 0.5f;
    float heelforceSailorMid = 0;
    float yawForceRudderSensitivity = 1;
    float myMainsailAngleMax = 70;
    float boomGybesAtDegMax = 240;
    float slewRateGybing = 0.1f;
    float myRudderAngleMax = 80;
    float milliDelaySLewStartRudder = 0.2f;  ///< Seconds.
    float holdCourseRate = 200;
    float holdCourseMilliDelayStart = 0.2f;  ///< Seconds.
    float propIntoGearSpeed = 20;
    float myCentreboardPositionMax = 0.7f;
    float myMainsailHalScaleMax = 2.6f;
    float myMainsailHalScaleMin = 0.1f;
    float capsizeRecovTimeMax = 4;
    float autoMainMove = 60;

    // Limits that the activity sets
    float minBoatSpeed = 0;
    float windSpeedMin = 3;
    float windSpeedMax = 30;
    float mySailorAcrossMax = 1.3f;
    float mySailorForeMax = 2.2f;
    float mySailorAftMax = -1.8f;

    // Random flicks of the wind
    bool flickOn = true;
    float flickTimerMin = 2;
    float flickTimerMax = 5;
    float flickDirMax = 5;
    float flickSpeedMax = 3;

    // Response curves, each over 0..1
    Curve loseMainSailAreaHeeling;
    Curve loseMainSailAreaLuffing;
    Curve loseMainSailAreaOversheet;
    Curve frictionSpeedToHullF;
    Curve frictionSpeedToHullS;
    Curve frictionSpeedToMotorBoat;
    Curve rudderSensitivitySpeedNorm;
};

/// The stored preferences as the boat last read them.
struct BoatOptions {
    int helpStep = 999;
    int tutStep = 999;
    int boatDifficulty = 1;
    float sensitivityMaster = 1;
    int useWindAdj = 0;
    float setWindAdj = 5;
    int useTideAdj = 0;
    float tideAdjTide = 5;
    int relocateAfterPref = 1;
    bool autoMainsailOn = true;
    bool autoWeight = false;
    int boatSounds = 1;
    int playerSounds = 1;
    int raceSounds = 1;
    bool UIDetailed = false;
};

}  // namespace Kestrane::sail

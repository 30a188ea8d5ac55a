#pragma once

#include <string_view>

#include "game/Prelude.h"
#include "sailing/boat/BoatParts.h"
#include "sailing/boat/BoatState.h"
#include "sailing/boat/BoatTuning.h"
#include "sailing/boat/BoatType.h"

namespace Kestrane::sail {

class BoatManager;
class GameManager;
class SetMyJib;

/// The on-board coach: which topics an activity has switched on, and how often they change.
struct BoatCoaching {
    float coachTMax = 3;  ///< Seconds from one topic to the next.
    bool useCoachTelltales = false;
    bool useCoachBalance = false;
    bool useCoachTrim = false;
    bool useCoachBasic = false;
    bool useCoachBasic2 = false;
    bool useCoachTwist = false;

    // The tack and gybe lessons compare the boom with the side it was on when their check was armed.
    bool tackingReady = false;
    bool gybingReady = false;
    bool boomOnPortSidePrevious = false;
};

/// The boat model. Every boat carries one, but only the player's own simulates: it turns wind, tide and the
/// controls into speed, heel, pitch and heading, once every physics step. Other boats follow their streams.
class MyBoatCalcs : public Component,
                    public BoatState,
                    public BoatTuning,
                    public BoatOptions,
                    public BoatParts,
                    public BoatCoaching {
public:
    /// The creeping speed that easy activities never let the boat fall below.
    static constexpr float minBoatSpeedEasy = 0.2f;

    bool IsMineInstance = false;
    float holdCourseTarget = 0;
    float holdCourseMilliDelay = 0;  ///< Seconds until the auto-helm takes over.
    float goMySailorTimer = 0;       ///< Seconds until a hidden sailor shows again.
    float relocateCount = 0;         ///< Seconds of "Ready?" left; -1 when there is no countdown.
    float spawnOffsetX = 0;          ///< This player's place on the start line, to starboard.

    void Awake() override;
    void FixedUpdate() override;

    // Set-up, in the order in which the boat manager runs it
    void FindSceneItems();
    void SetBoatTypeParts();
    void SetBoatTypeValues(BoatType setBoattype);
    void OnStartSetup();

    /// Reads the stored preferences again. From code 2 up it also relocates and resets as the activity asks.
    void PrefsUpdated(int upAction, bool doBoatDifficulty);
    void ReadFlickVars();
    void SetFlickVars(float inFlickSecsMin, float inFlickSecsMax, float inFlickDirMax, float inFlickSpeedMax);
    void SetMinBoatSpeed(int grade);
    void SetWindSpeedLimits(int windDifficulty);
    void SetSailorMoveMax(int moveMaxX, int moveMaxY);
    void ResetSailorPosition();
    void UpdateBoatDifficulty();
    void CapsizeRecovery();

    // Ticks, which the boat manager counts
    void Every01();
    void Every05();

    // Sticks: each report is about -1..1
    void RudderJoystickMoved(float moveX, float moveY);
    void SailorJoystickMoved(float moveX, float moveY);
    void MainsheetJoystickMoved(float moveX, float moveY);
    void CentreboardJoystickMoved(float moveX, float moveY);
    void VangOutJoystickMoved(float moveX, float moveY);
    void MainHalJoystickMoved(float moveX, float moveY);
    /// Does nothing: the throttle reaches the boat through `boatSpeedThrottle`.
    void ThrottleJoystickMoved(float /*moveX*/, float /*moveY*/) {}

    void SetAutoWeight(bool on) { autoWeight = on; }
    void SetAutoMainsailOn(bool on) { autoMainsailOn = on; }
    void SetThrottleValue(float newThrottle) { boatSpeedThrottle = newThrottle; }
    void SetMyMainsheet(float newMainsheet);
    void SetMyMainsailHalyard(float pass);
    void SetMyMainsailVang(float pass);
    void RedrawMainsail();
    WindwardSide myWindWardSide() const { return windwardSide; }

    // Placement
    void CalcOffsetX();
    void RelocateMyBoat(std::string_view spawnName, bool plusOffset, bool changeHeight, bool rotateToWind,
                        float degOffWind);
    /// 0 is head to wind, -90 has the wind on the starboard beam.
    void PutMyBoatOnCourse(float degreesOffWindDirection);
    void RelocateToCoach(float locCX, float locCZ, float rotCY, int toWind, float toWindAngle);
    void RelocateToStartArea();
    void PrepareForNewRace(float baseWindDir);
    void RelocateCountDown();
    void AllSpeedZero();

    // Contacts, reported by the hull triggers; the location is a `HullSide`.
    void LandTrigger(bool justHit, int hitLocation);
    void HardObjectTrigger(bool justHit, int hitLocation);
    void UpwindFinishTrigger(bool justHit, int hitLocation);
    void YellowTailTrigger(bool justHit, int hitLocation);
    void TrainingFinishTrigger(bool justHit, int hitLocation);
    void ResetCollisions();

    /// Writes the sails' turning moments into the hub's developer label.
    void ReportText();
    /// Nudges the vang towards its middle.
    void AutoVang();
    /// One physics step of a swing at `swingChange` a second. It snaps to the target once its size is more than
    /// `minVarience` inside the target's.
    static float SwingToTarget(float swingStart, float swingTarget, float swingChange, float minVarience);

    /// The boat may be moved: nothing holds it, neither its own activity nor a frozen room.
    bool FreeToMove() const;

private:
    /// Another component of "ScriptsGame", which has them all. Only for use while `Simulates()`.
    template <class T>
    T& Partner() const {
        return *scripts->GetComponent<T>();
    }
    /// The own boat outlives the sailing scene, and rests while there is none.
    bool Simulates() const { return IsMineInstance && scripts; }
    GameManager& Hub() const;

    // BoatSetup.cpp, BoatTypes.cpp
    void FindYawParts(const ObjectHandle& around, const ObjectHandle& onBoard);
    void FitSteering(const ObjectHandle& onBoard);
    void ResetDynamics();
    void ForgetLastModel();
    void ApplyTypeExtras(BoatType type);
    void ReadPartPrefs();

    // BoatStep.cpp
    void UpdateStuff();
    void GetLatestBoatValues();
    void WindCorrectionsAndApparent();
    void UpdateSails();
    void setMainsailAngle();
    void SwingBoomAcross(float limit);
    void SetmyMainsailMBQuaternion(float Degrees);

    // BoatForces.cpp
    struct HullDrag {
        float hullFrictionF;  ///< The bare hull's share of `ahead`.
        float ahead;          ///< Each is signed against the motion.
        float sideways;
    };
    void CalcMainSailForces();
    float MainSailForceAngle() const;
    void CalcJibForces();
    void CalcTotalSailForces();
    HullDrag CalcHullForcesFandS();
    float TrimDragFactor();
    void ForcesToVelocity(const HullDrag& drag);
    void StopAtContact();

    // BoatAttitude.cpp
    void AdjustHeelPitchSpeedTargets();
    void CalcPitch();
    float MotorPitchForce() const;
    void CalcHeel();
    float HeelForce() const;
    void LieOver();
    void CapsizeCheck(float timeRepeated);
    void RotateMyBoat();

    // BoatYaw.cpp
    void SetYawVectors();
    void ShowYawArrows();
    void CalcYaw();
    float DirectRudderForce() const;
    float OversteerForce() const;
    void MoveMySteeringWheel();

    // BoatSampling.cpp
    void WindDetection();
    void UpdateFlick();
    void RestartExerciseAfterShift();
    void TideDetection();
    void PumpCheck();
    void WriteWindShadow();

    // BoatTicks.cpp
    void UpdateBoatDescriptions();
    BoatCourseDescription PointOfSail() const;
    void setVang();
    void UpdateOnlineRegular();
    void UpdateOnlineOccas();

    // BoatReadouts.cpp
    void UpdateUI();
    void UpdateTestInfo();
    std::string_view TackDescription() const;
    void ShowCountdown(std::string_view heading);
    void ShowCountdownTime(float seconds);

    // BoatEffects.cpp
    void SetMyWindIndicatorQuaternion(float Degrees);
    void CreateWakeStream();
    bool BoatSoundsOn() const;
    void PlayBoatSound(std::string_view name) const;
    void PlaySounds();
    void ShowSailor(float timeRepeated);

    // BoatHelm.cpp, BoatControls.cpp
    void AdjustRudder(float moveX, bool humanInput);
    void RudderJoystickLateChecks();
    void SetMyRudderQuaternion(float Degrees);
    void slewRudderToCentre();
    void BumpMyRudder();
    void HoldCourseUpdates();
    void HoldCourse();
    void AutoWeight();
    void AutoMainsail();
    void PlaceSailor();
    void MoveCameraWithSailor();
    void PlaceCentreboard(float position);
    bool HandlesSails() const;
    void PassDrill(const ObjectHandle& panel, bool achieved);

    // BoatCoach.cpp, BoatLessons.cpp
    void OnBoardCoach(float timeRepeated);
    bool Coach(int topic);
    int TelltalesPictogram() const;
    const char* BalanceAdvice() const;
    const char* SteeringAdvice(bool secondForm) const;
    void LearnerSteps();
    bool MeetsLessonGoal(int step) const;
    bool FillsLessonBar(int step) const;
    void CheckTack();
    void CheckGybe();
    void CheckUpwindLegs();
    void CheckMooringArrival();
    void CheckPontoonArrival();
    void CheckBeachArrival();
    void FailLesson(const char* why);
    void PassLessonMoored();
    void SpeedControlCoaching();

    // BoatPlacement.cpp, BoatContacts.cpp
    void RelocateCountdown();
    void FaceStartLine();
    void SetContact(int side, bool touching);
    void StartContactTimer();
    void BumpMyBoat();

    Handle<BoatManager> manager_;
    Handle<SetMyJib> jib_;
    bool bowContactIsThisHulls_ = false;  ///< The bow flag can outlast a rebuild.

    // Forces, in boat axes unless named otherwise
    float windSpeedL = 0;  ///< The wind over the water.
    Vec3 v_mainSailForceFriction{0};
    Vec3 v_mainSailForceFrictionWorld{0};
    Vec3 v_jibSailForce{0};
    Vec3 v_jibSailForceWorld{0};
    Vec3 v_allSailForce{0};
    Vec3 v_hullWindageForce{0};
    float totalSailForceMax = 0;  ///< Scale the hull's drag curves, ahead and sideways.
    float totalSailForceMaxS = 0;
    float mainSailFricTmp2 = 0;  ///< The mainsail's drag coefficient, smoothed.
    float _hullFrictionSbasLerp = 0;

    // Attitude and yaw
    float pitchAngleCh = 0;
    float heelAngleCh = 0;
    float boatHeightAdjustment = 0;
    float capsizeRecovTimeToGo = 0;
    float yawAngleCh = 0;  ///< The rate of turn that an oversteering boat holds, degrees a second.
    float yawForceMain = 0;
    float yawForceJib = 0;
    float yawMainsailAngle = 0;
    float yawJibAngle = 0;
    float yawMainsailForceRaw = 0;
    float yawJibForceRaw = 0;

    // Helm and crew
    float myRudderAnglePrev = 0;  ///< What the auto-helm last set.
    float myRudderAnglePrevWheel = 0;
    float MilliDelaySlewRudder = 0;  ///< Seconds until an untended rudder returns.
    float holdCourseComparePrev = 0;
    float mySailorAcrossPrev = 0;
    int successCounter = 0;

    // Wind and tide samples
    double flickT = 0;  ///< Game time of the next flick.
    float flickDir = 0;
    float flickSpeed = 0;
    float windDirVar = 0;
    float wakeMultiplier = 0;
    int pumpBumpCnt = 0;  ///< Wind samples that still get the pumping bonus.
    float prevMainsheet = 0;
    float prevAngleHeel = upright;
    bool prevTackBoomOnPort = false;

    // Coach
    float coachT = 0;
    int currentCoachInt = 0;
    bool doCoachTree = false;    ///< The search for a topic that is switched on is running.
    bool showCoachTrim = false;  ///< The trim topic is due; the hull-drag step gives it.
};

}  // namespace Kestrane::sail

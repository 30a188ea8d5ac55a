#pragma once

#include <string>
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
    bool InHardContact() const { return hitHardBow || hitHardStern || hitHardPort || hitHardStarboard; }

    /// Writes the sails' turning moments into the hub's developer label.
    void ReportText();
};

}  // namespace Kestrane::sail

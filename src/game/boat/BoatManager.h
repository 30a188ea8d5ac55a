#pragma once

#include <vector>

#include "game/Prelude.h"
#include "game/boat/BoatCapabilities.h"
#include "sailing/boat/BoatType.h"
#include "services/rooms/NetworkComponent.h"

namespace Kestrane::sail {

class CameraControl;
class JoystickManager;
class MyBoatCalcs;
class RaceProgress;

/// Runs one networked boat, the player's own or another player's copy: rebuilds its models when its type changes,
/// counts its ticks, and passes settings and race events on to its components.
class BoatManager : public services::NetworkComponent, public BoatCapabilities {
public:
    /// The player's own boat.
    static inline ObjectHandle LocalPlayerInstance;
    static void ResetStatics() { LocalPlayerInstance = {}; }

    // Set by the boat template
    ObjectHandle goAroundAll;
    ObjectHandle goOnboardAll;
    ObjectHandle waveletSensorsGroup;
    std::vector<ObjectHandle> waveletSensorsList;

    bool isMyBoat = false;
    BoatType boatType = BoatType::NotChosen;
    /// A rebuild is pending: no tick runs and the boat's components skip their steps.
    bool loadingNewBoatType = true;
    bool holdCourse = false;  ///< The auto-helm is on.
    bool doYawCalcs = false;  ///< The sails' forces turn the boat.

    ObjectHandle goAroundType;
    ObjectHandle goOnboardType;
    ObjectHandle goOutlineHeli;  ///< The boat's outline, seen from above.
    ObjectHandle _uiGo;          ///< The name tag.
    ObjectHandle scripts;
    ObjectHandle setPrefs;
    Handle<MyBoatCalcs> _myBoatCalcs;
    Handle<RaceProgress> _raceProgress;
    Handle<JoystickManager> _joystickManager;
    Handle<CameraControl> _cameraControl;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    /// Asks for a rebuild, which follows 0.1 s later.
    void SetBoatType(BoatType newBoatType);
    void SetHoldCourse(bool setVal);
    void PrefsUpdated(int upAction, bool doMyBoatDifficulty);
    void PrepareForNewRace(float newWindDirection);
    void RaceStageUpdate(int inRaceStage);
    void FindSceneItems();

private:
    void InstantiateUI();
    void RunOwnTicks();
    void Every01();
    void Every5();
    void EveryWaveletSensor();
    void RunOthersTick();
    void CreateNewBoat();
    void BuildModels();
    void BindComponents();
    void FitHull();
    void CreateNewBoatSecond();

    // Seconds to the rebuild and to each tick
    float tTrigNew = 0;
    float tTrig01 = 0;
    float tTrig05 = 0;
    float tTrig50 = 0;
    float tTrig10Others = 0;
};

}  // namespace Kestrane::sail

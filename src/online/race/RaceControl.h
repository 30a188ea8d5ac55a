#pragma once

#include "game/Prelude.h"
#include "online/race/RaceStage.h"
#include "services/rooms/RaceRules.h"
#include "services/rooms/RoomCallbacks.h"

namespace Kestrane::sail {

class AudioManager;

/// The race committee. It has every client set up a published race, runs the race clock from the shared network time,
/// passes on the stages, sounds the start, and ends a race at its time-out. It also carries the coach's relocation.
class RaceControl : public services::RoomCallbacks {
public:
    /// What `raceClock` holds while no race runs.
    static constexpr float noRace = -999;

    Handle<ui::Label> stopwatchText;
    Handle<ui::Image> stopwatch;

    float raceClock = -990;  ///< Seconds since the gun, negative before it.
    int raceStage = racestage::waiting;
    int raceSounds = 1;
    float period = 0.1f;  ///< Seconds from one clock tick to the next.

    void Awake() override;
    void Update() override;
    void OnPlayerLeftRoom(const services::Player& player) override;
    void OnMasterClientSwitched(const services::Player& master) override;

    /// Has everybody set up the room's race, once the properties just published have had time to arrive.
    void StartNewRace();
    /// Reads the room's race and builds its environment.
    void NewJoinedRaceSetup();
    /// Prepares the own boat, the clock and the results board for the race in force.
    void NewJoinedRaceSetupBoat();
    /// The first start (`atStart`) gives the race its full time; the first finish cuts it short.
    void AdjustRaceTimeout(bool atStart);
    void PrefsUpdated(int upAction);
    /// Race-clock seconds at which the race in force times out on this clock.
    float RaceTimeout() const { return raceTimeoutTime; }

    /// Moves the other players' boats next to this place. With `toWind` 1 they head `toWindAngle` off their wind.
    void RelocateOtherBoats(float locCX, float locCZ, float rotCY, int toWind, float toWindAngle);
    /// Only beside the sender's own boat where this game has seen it sail, and in a race on the race's water.
    void RPCRelocateOthers(const services::Table& table, const services::MessageInfo& info);

private:
    // Race-clock seconds, which the host knows too
    static constexpr float maxRaceTime = services::race::maxRaceTime;
    static constexpr float noStartersTimeout = services::race::noStartersTimeout;
    static constexpr float firstFinishTimeout = services::race::firstFinishTimeout;

    void InitRaceControl();
    void ReadPartPrefs();
    /// Restarts the clock from the gun of the race in force.
    void SetUpClock();
    void WaitBeforeSendRPC(const char* callName, float seconds);
    void Tick();
    void AdvanceClock();
    void ColourStopwatch();
    void PlayStartSounds();
    void AdvanceStage();
    void EnterStage(int stage);
    void TimeOut();
    void TakeOverRace();

    bool initCompleted = false;
    bool isTimerRunning = false;
    float startTime = 0;         ///< Network time of the gun.
    double frozenTime = 0;       ///< Seconds the room has been frozen since the set-up.
    double frozenTimeStart = 0;  ///< Network time of the last tick while frozen, else 0.
    float raceTimeoutTime = 1000;
    float nextActionTime = 0;
    bool soundPlayTickTock = false;
    bool soundStart = false;
    Handle<AudioManager> audioManager;

    int setUpsToSend_ = 0;
    bool awaitingNextRace_ = false;  ///< The race has timed out, and the master client's next has not come yet.
};

}  // namespace Kestrane::sail

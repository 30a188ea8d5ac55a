#include "online/race/RaceControl.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/PrefKeys.h"
#include "game/boat/BoatManager.h"
#include "game/hub/AudioManager.h"
#include "game/hub/GameManager.h"
#include "game/training/ColourMe.h"
#include "online/race/RaceReport.h"
#include "online/streams/NetUpOften.h"
#include "sailing/boat/MyBoatCalcs.h"
#include "sailing/environment/EnviromentWindEtc.h"
#include "sailing/environment/TableReader.h"
#include "timetrial/TimeTrial.h"

namespace Kestrane::sail {

using services::Network;

namespace {

constexpr const char* setUpCall = "NewJoinedRaceSetup";
constexpr const char* relocateCall = "RPCRelocateOthers";
constexpr float setUpDelay = 2;

/// How far a coach's boat may seem from the place that it sent, since it sails on while the call travels and its copy
/// here goes by its last report: this many units, and the way that it makes in this many seconds.
constexpr float besideReach = 10;
constexpr float reportAndCallSeconds = 0.5f;

/// How far the race's water reaches round its course, from the start line to the top mark: this many units, and this
/// share of the course's length, which takes in boats that tack out to the lay-lines and a little beyond.
constexpr float waterMargin = 100;
constexpr float waterMarginShare = 0.75f;

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float lengthSquared = glm::dot(along, along);
    const float share = lengthSquared > 0 ? Clamp01(glm::dot(point - from, along) / lengthSquared) : 0;
    return glm::distance(point, from + along * share);
}

/// Whether that place lies on the water of the race in force, as this game has laid out its course.
bool OnRaceWater(const EnviromentWindEtc& environment, Vec2 place) {
    const Vec3 line = environment.goStartLine->Position();
    const Vec3 topMark = environment.goCourseTopMark->Position();
    const Vec2 start{line.x, line.z};
    const Vec2 top{topMark.x, topMark.z};
    return DistanceToSegment(place, start, top) <= waterMargin + waterMarginShare * glm::distance(start, top);
}

/// Whether this game shows a boat of that player near enough to that place, and has seen it sail there.
bool HasSailedBeside(int number, Vec2 place) {
    const double now = Network::Time();
    bool beside = false;
    ForEachComponent<BoatManager>([&](const BoatManager& boat) {
        if (boat.isMyBoat || boat.View()->Owner().number != number) return;
        const Vec3 position = boat.Object().Position();
        const auto& stream = *boat.GetComponent<NetUpOften>();
        const float reach = besideReach + stream.m_speed * reportAndCallSeconds;
        beside |= glm::distance(Vec2(position.x, position.z), place) <= reach && stream.track.SeenSailing(now);
    });
    return beside;
}

// Race-clock seconds
constexpr float preStartAt = -20;
constexpr float countDownAt = -5;
constexpr float countDownEarliest = -6;
constexpr float countDownLatest = 1;

}  // namespace

void RaceControl::Awake() {
    View()->Register(setUpCall, this, &RaceControl::NewJoinedRaceSetup);
    View()->Register(relocateCall, this, &RaceControl::RPCRelocateOthers);
}

void RaceControl::InitRaceControl() {
    Log::Debug("InitRaceControl +++++++++++++++++ ");
    if (Network::IsMasterClient()) {
        StartNewRace();
    } else {
        NewJoinedRaceSetup();
    }
    soundPlayTickTock = soundStart = false;
    audioManager = FindComponent<AudioManager>();
    ReadPartPrefs();
    initCompleted = true;
    raceTimeoutTime = maxRaceTime;
}

void RaceControl::PrefsUpdated(int /*upAction*/) {
    Log::Debug("racecontrol updating prefs");
    ReadPartPrefs();
}

void RaceControl::ReadPartPrefs() {
    raceSounds = Prefs::GetInt(prefkey::soundRace, 1);
}

void RaceControl::StartNewRace() {
    WaitBeforeSendRPC(setUpCall, setUpDelay);
}

void RaceControl::WaitBeforeSendRPC(const char* callName, float seconds) {
    ++setUpsToSend_;
    After(seconds, [this, callName] {
        --setUpsToSend_;
        View()->Call(callName, services::Target::All);
    });
}

void RaceControl::NewJoinedRaceSetup() {
    Log::Debug("NewJoinedRaceSetup in activity {}", static_cast<int>(GetComponent<GameManager>()->mode));
    auto& environment = *GetComponent<EnviromentWindEtc>();
    awaitingNextRace_ = false;
    // A race is set up once: the boats at its start, its clock and a freeze since are the racers' own. A race that the
    // player reloaded before its set-up came has been read, but its clock may not be running yet.
    const services::Table& room = Network::RoomProperties();
    if (room.Has("raceBaseNumber") && room.Get<int>("raceBaseNumber") == environment.raceBaseNumber &&
        room.Float("raceStartTime") == environment.raceStartTime && startTime == environment.raceStartTime) {
        return;
    }
    environment.ReadRoomAndCreateWind();
    // A player who is not racing keeps the environment of their own activity, and so set up nothing. The clock follows
    // the room's new race all the same: the master client's clock times it out for everybody.
    if (environment.raceStartTime != startTime) SetUpClock();
}

void RaceControl::NewJoinedRaceSetupBoat() {
    const auto& environment = *GetComponent<EnviromentWindEtc>();
    const auto& hub = *GetComponent<GameManager>();
    if (hub.myBoatInstance) {
        // A trial starts at an angle to its own wind, not to that of the room's race.
        const bool inTrial = hub.mode == Activity::TimeTrial;
        const float wind =
            inTrial ? GetComponent<TimeTrial>()->GetTrialFloatFor("TTWindBaseDir") : environment.baseWindDir;
        hub.myBoatInstance->GetComponent<BoatManager>()->PrepareForNewRace(wind);
    }
    SetUpClock();
}

void RaceControl::SetUpClock() {
    // The race is back at its first stage, for the next tick to hand the boat every stage up to the present.
    raceStage = racestage::waiting;

    const auto& environment = *GetComponent<EnviromentWindEtc>();
    frozenTime = frozenTimeStart = 0;
    raceClock = noRace;
    startTime = environment.raceStartTime;
    raceTimeoutTime = noStartersTimeout;
    GetComponent<RaceReport>()->NewJoinedRaceSetup(raceClock);
    // In a new room's first moments there is no race yet, and so no gun to count from.
    isTimerRunning = startTime != 0;
    soundPlayTickTock = soundStart = false;
}

void RaceControl::AdjustRaceTimeout(bool atStart) {
    Log::Debug("RaceControl: AdjustRaceTimeout");
    raceTimeoutTime = atStart ? maxRaceTime : std::min(raceTimeoutTime, raceClock + firstFinishTimeout);
}

void RaceControl::Update() {
    if (!initCompleted) InitRaceControl();

    if (isTimerRunning) {
        nextActionTime -= Time::Delta();
        if (nextActionTime < 0) {
            nextActionTime = period;
            Tick();
        }
    } else {
        stopwatchText->SetText("");
    }
    if (raceClock > raceTimeoutTime) TimeOut();
}

void RaceControl::Tick() {
    stopwatchText->SetText(raceClock == noRace ? "" : NumberText(static_cast<int>(std::lround(raceClock))));
    AdvanceClock();
    ColourStopwatch();
    PlayStartSounds();
    AdvanceStage();
}

void RaceControl::AdvanceClock() {
    // In double precision: a float holds the time of a room that has been open for months only to the second.
    const double now = Network::Time();
    if (GetComponent<EnviromentWindEtc>()->frozenRoom) {
        if (frozenTimeStart != 0) frozenTime += now - frozenTimeStart;
        frozenTimeStart = now;
    } else {
        frozenTimeStart = 0;
        raceClock = static_cast<float>(now - startTime - frozenTime);
    }
}

void RaceControl::ColourStopwatch() {
    const auto& palette = *GetComponent<ColourMe>();
    const Color beforeGun = raceClock < countDownAt ? palette.yellowBright : palette.orangeMid;
    stopwatch->SetColor(raceClock < 0 ? beforeGun : palette.greenBright);
}

void RaceControl::PlayStartSounds() {
    const bool audible = audioManager && raceSounds == 1 && GetComponent<GameManager>()->mode == Activity::Race;
    if (raceClock > countDownAt && raceClock <= countDownLatest && !soundPlayTickTock) {
        soundPlayTickTock = true;
        if (audible) audioManager->Play("TickTock");
    }
    if (raceClock > 0 && !soundStart) {
        soundStart = true;
        if (audible) {
            audioManager->Stop("TickTock");
            audioManager->Play("Hoot");
        }
    }
    if (raceClock < countDownEarliest || raceClock > countDownLatest) {
        soundPlayTickTock = false;
        if (audioManager) audioManager->Stop("TickTock");
    }
}

// One tick may pass several stages.
void RaceControl::AdvanceStage() {
    if (raceClock < preStartAt && raceStage != racestage::waiting) EnterStage(racestage::waiting);
    if (raceClock >= preStartAt && raceStage == racestage::waiting) EnterStage(racestage::preStart);
    if (raceClock >= 0 && raceStage == racestage::preStart) EnterStage(racestage::racing);
}

void RaceControl::EnterStage(int stage) {
    raceStage = stage;
    GetComponent<GameManager>()->RaceStageUpdate(stage);
}

void RaceControl::TimeOut() {
    isTimerRunning = false;
    soundPlayTickTock = false;
    raceClock = noRace;
    awaitingNextRace_ = true;
    if (!Network::IsMasterClient()) return;
    Log::Debug("----------- clock expired");
    GetComponent<EnviromentWindEtc>()->RaceTimedOut();
}

void RaceControl::OnPlayerLeftRoom(const services::Player& /*player*/) {
    TakeOverRace();
}

void RaceControl::OnMasterClientSwitched(const services::Player& /*master*/) {
    TakeOverRace();
}

// A player may go between publishing a race and calling for its set-up, and a master client just as a race times out.
// Whoever is master client now finishes the job.
void RaceControl::TakeOverRace() {
    if (!initCompleted || !Network::IsMasterClient() || setUpsToSend_ > 0) return;
    auto& environment = *GetComponent<EnviromentWindEtc>();
    const services::Table& table = Network::RoomProperties();
    if (table.Get<int>("raceBaseNumber") > environment.raceBaseNumber) {
        StartNewRace();
    } else if (awaitingNextRace_ || !HoldsRace(table)) {
        environment.RaceTimedOut();
    }
}

void RaceControl::RelocateOtherBoats(float locCX, float locCZ, float rotCY, int toWind, float toWindAngle) {
    if (!Network::InRoom()) return;
    Log::Debug("sending RPC to relocate ");
    const services::Table hashCoachRelocate{
        {"locCX", locCX}, {"locCZ", locCZ}, {"rotCY", rotCY}, {"toWind", toWind}, {"toWindAngle", toWindAngle},
    };
    View()->Call(relocateCall, services::Target::Others, hashCoachRelocate);
}

void RaceControl::RPCRelocateOthers(const services::Table& table, const services::MessageInfo& info) {
    auto& hub = *GetComponent<GameManager>();
    const bool coached = hub.mode == Activity::Race || (hub.mode == Activity::Sailing && hub.inFriendsRooom);
    if (!coached || !hub.MyBoat()) return;

    TableReader reader(table, "a coach's relocation");
    const auto locCX = reader.Get<float>("locCX");
    const auto locCZ = reader.Get<float>("locCZ");
    const auto rotCY = reader.Get<float>("rotCY");
    const auto toWind = reader.Get<int>("toWind");
    const auto toWindAngle = reader.Get<float>("toWindAngle");
    if (!reader.Accepted()) return;
    // The rack gathers the boats beside the coach's own, where it has sailed, and a racer on the race's own water.
    const Vec2 place{locCX, locCZ};
    if (hub.mode == Activity::Race && !OnRaceWater(*GetComponent<EnviromentWindEtc>(), place)) {
        Log::Warning("Ignored a coach's relocation by {} off the race's water", info.sender.nickName);
        return;
    }
    if (!HasSailedBeside(info.sender.number, place)) {
        Log::Warning("Ignored a coach's relocation away from where {}'s boat has been seen to sail",
                     info.sender.nickName);
        return;
    }

    hub.MyBoat()->RelocateToCoach(locCX, locCZ, rotCY, toWind, toWindAngle);
    hub.UpdateLeftText("relocated off Coach Boat Bow", false, false, false);
}

}  // namespace Kestrane::sail

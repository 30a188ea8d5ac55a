// Drawing races, publishing them in the room's properties and reading them back; and the room freeze.

#include <utility>

#include "engine/ui/Toggle.h"
#include "game/WidgetAccess.h"
#include "game/hub/GameManager.h"
#include "game/training/ColourMe.h"
#include "online/race/RaceControl.h"
#include "sailing/environment/EnviromentWindEtc.h"
#include "services/rooms/Network.h"

namespace Kestrane::sail {

using services::Network;

namespace {

// The bonuses that change a random race.
constexpr int bonusStrongWind = 7;
constexpr int bonusLineBias = 8;
constexpr int bonusStrongTide = 9;

// Counted from Awake, so that a newly entered room isn't without a gust for long.
constexpr double secondsToFirstGust = 5;

// Draws from a range, and remembers the range for the options panel.
float DrawFrom(FloatRange range, float& min, float& max) {
    // UpdateSlidersFromRandom reads these two later, so they are stored even when the range is a
    // single value.
    min = range.min;
    max = range.max;
    return Random::Range(min, max);
}

// The base wind must have been drawn already, since the gust speed is built on it: a wind of 6
// gives gusts of 10, with both ends equal.
void SetUsualGustsAndFlicks(NextRace& race) {
    race._gustLifetimeMin = 30, race._gustLifetimeMax = 100;
    race._gustDirMin = -5, race._gustDirMax = 5;
    race._gustSpeedMin = race._gustSpeedMax = race._baseWindSpeed + 4;
    race._gustSizeWidthMin = 20, race._gustSizeWidthMax = 30;
    race._gustSizeDepthDivMin = 1, race._gustSizeDepthDivMax = 3;
    race._gustTimeToNextMin = 20, race._gustTimeToNextMax = 30;
    race._gustOffSideMin = -20, race._gustOffSideMax = 20;
    race._gustOffUpMin = race._gustOffUpMax = 100;
    race._gustEdgeDegMin = 0, race._gustEdgeDegMax = 20;
    race._flickSecsMin = 3, race._flickSecsMax = 5;
    race._flickSpeedMax = 1;
    race._flickDirMax = 2;
}

}  // namespace

void EnviromentWindEtc::Awake() {
    // Without a room there is nobody to hear from, so no handler is registered and no race is
    // drawn.
    if (!Network::IsConnected() || !Network::InRoom()) return;

    // The names must match those given to Call word for word, as in FreezeRoomSend and
    // ButDropMarkHere.
    View()->Register("FreezeRoom", this, &EnviromentWindEtc::FreezeRoom);
    View()->Register("CreateRoomGustIn", this, &EnviromentWindEtc::CreateRoomGustIn);
    View()->Register("DropMarkRPC", this, &EnviromentWindEtc::DropMarkRPC);
    View()->Register("DestroyDropMarkRPC", this, &EnviromentWindEtc::DestroyDropMarkRPC);

    myEnviroStr = "0";
    // Only the master client publishes the first race, so that players entering together don't
    // overwrite one another's.
    if (Network::IsMasterClient()) {
        CreateNewRandomRoomProperties();
        SetRoomProperties(1);
    }
    gustNextTimer = Time::Now() + secondsToFirstGust;
}

void EnviromentWindEtc::BeginNextRace() {
    _bonus = Random::Range(1, 10);
    // Starts again from the race in force, so drawing several times before publishing doesn't run
    // the number up.
    _raceBaseNumber = raceBaseNumber;
}

void EnviromentWindEtc::CreateNewRandomRoomProperties() {
    BeginNextRace();
    _baseWindDir = 0;
    _baseCourseAngle = static_cast<float>(Random::Range(-5, 5));

    // The bonus is a single number, so at most one of these three ranges leaves its usual form.
    // With 7 the wind is drawn from 8 to 10; otherwise it is 6.
    const FloatRange wind = _bonus == bonusStrongWind ? FloatRange{8, 10} : FloatRange{6, 6};
    const FloatRange lineBias = _bonus == bonusLineBias ? FloatRange{20, 40} : FloatRange{-10, 10};
    const FloatRange tide = _bonus == bonusStrongTide ? FloatRange{1, 1.5f} : FloatRange{-0.5f, 0.5f};
    _baseWindSpeed = DrawFrom(wind, _baseWindSpeedMin, _baseWindSpeedMax);
    _baseStartAngle = DrawFrom(lineBias, _baseStartAngleMin, _baseStartAngleMax);
    _baseTide = DrawFrom(tide, _baseTideMin, _baseTideMax);

    SetUsualGustsAndFlicks(*this);
    _courseSize = 0.5f;
    ClearIslands(*this);
}

// Changes the next race's number and the room's table, not the race in force, which follows when
// ReadRoomProperties takes the table. In race 7, adding 1 after BeginNextRace publishes race 8.
void EnviromentWindEtc::SetRoomProperties(int addRaceNum) {
    _raceBaseNumber += addRaceNum;
    Log::Debug("new race number will be: {}", _raceBaseNumber);
    Network::SetRoomProperties(MakeRoomTable(*this, Network::Time(), inTogLearn->IsOn()));
}

void EnviromentWindEtc::PublishAndStart() {
    // Published first, so that the race is in the room's table by the time the race control is
    // told to start it.
    SetRoomProperties(1);
    GetComponent<RaceControl>()->StartNewRace();
}

void EnviromentWindEtc::ReadRoomProperties() {
    ReadRoomProperties(Network::RoomProperties());
}

void EnviromentWindEtc::ReadRoomProperties(const services::Table& table) {
    if (!HoldsRace(table)) {
        Log::Debug("noooooooo failed ***********");
        return;
    }
    Log::Debug("{}", table.Text("windDir"));
    // Nothing has been changed yet at this point, so a refused table leaves the race in force
    // whole.
    const auto published = ReadRoomTable(table, Network::Time());
    if (!published) {
        // The host takes only races that a game could sail, so the others may well be sailing this one: say, this
        // clock is far from its publisher's. The master client offers a race of its own once, which the host takes if
        // the others' race is over or nobody else is here.
        const std::string refused = table.Text("raceBaseNumber") + " at " + table.Text("raceStartTime");
        // The remembered text keeps the same refused table from bringing a second offer. The
        // exchange runs on the master client only, so a player who becomes master later can still
        // make that one offer.
        if (Network::IsMasterClient() && refused != std::exchange(refusedRace_, refused)) RaceTimedOut();
        return;
    }

    // Assigns only the part that holds the race in force; the ranges a player is editing for the
    // next race are not overwritten.
    static_cast<RaceInForce&>(*this) = published->race;
    // A boat in a lesson, a drill or a trial keeps its own wind shifts; it takes the race's when it goes racing.
    auto& hub = *GetComponent<GameManager>();
    if (hub.mode == Activity::Race) hub.SetFlickVars(flickSecsMin, flickSecsMax, flickDirMax, flickSpeedMax);
    CopyIslands(*this, *this);
    inTogLearn->SetOn(published->learnGraphics);
    // A new race ends a freeze. Each game does this for itself on reading the table, so no message
    // is sent.
    SetFrozen(false);
    Log::Debug("Just read room properties in environment, race #: {}", raceBaseNumber);
}

void EnviromentWindEtc::ReadRoomAndCreateWind() {
    ReadRoomProperties();
    UpdateRaceOptionsPanel();
    // Comes after the reading, as the wind and objects are made from the race in force. A refused
    // table doesn't stop this step; the values already held are used.
    CreateLocalWindAndObjects();
}

void EnviromentWindEtc::TryReadRoomProperties() {
    if (!Network::InRoom()) {
        Log::Debug("There are no room properties outside a room");
    } else if (HoldsRace(Network::RoomProperties())) {
        Log::Debug("Reading existing room properties ____________");
        ReadRoomProperties();
        CreateLocalWindAndObjects();
    } else {
        Log::Debug("creating new room properties ____________");
        RaceTimedOut();
    }
}

// Each step feeds the next: the draw leaves its ranges for the sliders, and then the drawn fields
// are published.
void EnviromentWindEtc::RaceTimedOut() {
    CreateNewRandomRoomProperties();
    UpdateSlidersFromRandom();
    PublishAndStart();
}

void EnviromentWindEtc::FreezeRoomSend(bool freezeRoomSend) {
    // Sets nothing here directly; the state changes in FreezeRoom when the call arrives.
    View()->Call("FreezeRoom", services::Target::All, freezeRoomSend);
}

void EnviromentWindEtc::FreezeRoom(bool freezeRoomNow, const services::MessageInfo& info) {
    SetFrozen(freezeRoomNow);
    // Remembers who froze the room, so that PlayerLeft can lift the freeze when that player goes.
    // It follows SetFrozen, which resets the number on a thaw.
    frozenBy = freezeRoomNow ? info.sender.number : 0;
    const char* line = freezeRoomNow ? "Everbody *** FROZEN *** " : " *** Un-FROZEN *** ";
    GetComponent<GameManager>()->UpdateLeftText(line, false, false, false);
}

void EnviromentWindEtc::PlayerLeft(const services::Player& player) {
    // The empty message details will do, because a thaw doesn't look at its sender. Another
    // player's leaving changes nothing.
    if (frozenRoom && frozenBy == player.number) FreezeRoom(false, {});
}

void EnviromentWindEtc::SetFrozen(bool frozen) {
    frozenRoom = frozenLocal = frozen;
    if (!frozen) frozenBy = 0;
    const auto& hub = *GetComponent<GameManager>();
    const auto& palette = *GetComponent<ColourMe>();
    Tint(hub.butFreeze, frozen ? palette.orangeMid : palette.blueBright);
    SetActive(hub.freezeIndicator, frozen);
}

}  // namespace Kestrane::sail

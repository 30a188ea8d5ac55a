/*
 * Sends the own boat's progress to every game in the room and turns the reports that arrive into
 * places, times and feed lines. Send and Awake take the call names from one table, so the own
 * boat's reports come back by the same path as everyone else's. Sailable screens each report
 * against what it remembers of the sender before Receive counts it. NewJoinedRaceSetup clears that
 * memory and the standings for a new race, except in a time trial.
 */
#include "online/race/RaceReport.h"

#include <algorithm>

#include "engine/ui/RichText.h"
#include "game/boat/BoatManager.h"
#include "game/hub/GameManager.h"
#include "online/race/RaceControl.h"
#include "sailing/environment/EnviromentWindEtc.h"
#include "services/rooms/Network.h"

namespace Kestrane::sail {

namespace {

constexpr const char* colorRaceText = "<#313BFB>";

struct CheckpointNames {
    const char* call;
    const char* first;  // opens the line of the first boat there
    const char* later;
};

// Indexed by Checkpoint, so the rows must keep the order of its values. The messages carry no
// checkpoint of their own: the call name alone tells the receiver which one is meant.
constexpr CheckpointNames names[RaceReport::checkpointCount] = {
    {"ReportRaceProgressStartRPC", "First Starter:  ", "Start: "},
    {"ReportRaceProgressMark1RPC", "Mark1:  1st ", "Mark1: "},
    {"ReportRaceProgressMark2RPC", "Mark2:  1st ", "Mark2: "},
    {"ReportRaceProgressMark3RPC", "Mark3:  1st ", "Mark3: "},
    {"ReportRaceProgressFinRPC", "Finish:  1st ", "Finish: "},
};

}  // namespace

void RaceReport::Awake() {
    View()->Register(names[start].call, this, &RaceReport::ReceiveAt<start>);
    View()->Register(names[mark1].call, this, &RaceReport::ReceiveAt<mark1>);
    View()->Register(names[mark2].call, this, &RaceReport::ReceiveAt<mark2>);
    View()->Register(names[mark3].call, this, &RaceReport::ReceiveAt<mark3>);
    View()->Register(names[finish].call, this, &RaceReport::ReceiveAt<finish>);
}

void RaceReport::ReportRaceProgressStart(const std::string& playerName, float raceClockSnapshot) {
    Send(start, playerName, raceClockSnapshot);
}

void RaceReport::ReportRaceProgressMark1(const std::string& playerName, float raceClockSnapshot) {
    Send(mark1, playerName, raceClockSnapshot);
}

void RaceReport::ReportRaceProgressMark2(const std::string& playerName, float raceClockSnapshot) {
    Send(mark2, playerName, raceClockSnapshot);
}

void RaceReport::ReportRaceProgressMark3(const std::string& playerName, float raceClockSnapshot) {
    Send(mark3, playerName, raceClockSnapshot);
}

void RaceReport::ReportRaceProgressFin(const std::string& playerName, float raceClockSnapshot) {
    Send(finish, playerName, raceClockSnapshot);
    gameManager->IncreaseRacesFinished();
}

// Only the suffix survives from the claimed name: "Gull DNF (motor Used)" from a sender with the
// nickname Tern gives "Tern DNF (motor Used)", and a plain "Gull" gives "Tern".
std::string RaceReport::ReportedName(std::string_view claimed, const std::string& senderNickname) {
    return claimed.ends_with(motorUsedSuffix) ? senderNickname + std::string(motorUsedSuffix) : senderNickname;
}

void RaceReport::Send(Checkpoint checkpoint, const std::string& playerName, float raceClockSnapshot) {
    Log::Debug("got to game manager");
    View()->Call(names[checkpoint].call, services::Target::All, playerName, raceClockSnapshot);
}

// A report counts in order, after the gun, no sooner than the course could be sailed since the sender's last report
// that counted, and no later than this game's clock, give or take the clocks' difference. A start may come again: a
// boat that changes its type goes back to the start.
bool RaceReport::Sailable(Checkpoint checkpoint, int sender, bool underMotor, float raceClockSnapshot) {
    const float clock = GetComponent<RaceControl>()->raceClock;
    if (clock == RaceControl::noRace) return false;
    const auto latest = static_cast<float>(clock + clockSlack);
    // A finish under motor carries no time of its own: it was made by now.
    const float at = underMotor ? latest : raceClockSnapshot;

    const auto [found, first] = senders_.try_emplace(sender);
    Course& course = found->second;
    if (first && setUpAfterGun_) course.next = checkpoint;
    if (checkpoint != start && checkpoint != course.next) return false;

    NoteBoatTypes();
    const auto legs = courseplan::LeastLegSeconds(*GetComponent<EnviromentWindEtc>(), boatTypes_);
    const Checkpoint from = checkpoint == start ? start : course.from;
    // Adds the least times of all legs since the last report that counted. With a start counted at
    // 5 s and least legs of 60 s and 80 s, mark1 counts from 65 s; had mark1 been refused, mark2
    // would count from 145 s.
    float earliest = checkpoint == start ? 0 : course.fromTime;
    for (std::size_t leg = from + 1; leg <= checkpoint; ++leg) earliest += legs[leg];

    // A NaN time fails these comparisons and is refused.
    const bool sailable = at >= earliest && at <= latest;
    // A refused mark still moves next on, so one bad report does not shut out the rest of the
    // boat's race. But from and fromTime stay, so the next report must answer for the skipped leg
    // too. A refused start leaves next as it was.
    if (sailable || checkpoint != start) course.next = checkpoint + 1;
    if (sailable) course.from = checkpoint, course.fromTime = at;
    return sailable;
}

void RaceReport::NoteBoatTypes() {
    ForEachComponent<BoatManager>([this](const BoatManager& boat) {
        const auto type = static_cast<int>(boat.boatType);
        // The list only grows until ResetRaceVars, so a type still counts after its boat has left
        // or changed.
        if (boat.boatType != BoatType::NotChosen && std::ranges::find(boatTypes_, type) == boatTypes_.end())
            boatTypes_.push_back(type);
    });
}

void RaceReport::Receive(Checkpoint checkpoint, const std::string& playerName, float raceClockSnapshot) {
    Standing& standing = standings[checkpoint];
    if (loadedRaceBeforeStart) ++standing.achieved;
    Log::Debug("All race results: {}{} {}", standing.achieved, playerName, raceClockSnapshot);

    const bool first = standing.achieved == 1;
    if (first) {
        standing.firstBoat = playerName;
        standing.firstTime = raceClockSnapshot;
        if (checkpoint == start || checkpoint == finish)
            GetComponent<RaceControl>()->AdjustRaceTimeout(checkpoint == start);
    }
    if (playerName == myBoatNickName) {
        standing.myTime = raceClockSnapshot;
        standing.myPosition = standing.achieved;
    }

    if (gameManager->mode != Activity::Race) return;
    if (first && checkpoint == finish) Print("First Boat Finished timer.");
    Print(RaceLine(checkpoint, playerName, raceClockSnapshot));
}

// Receive must have counted the report first, since achieved is read as this boat's place. A
// second boat at mark1 at 112 s, behind a first at 100 s, gets a gap of 12; a second starter at 4
// s gets 4, whenever the first one started.
std::string RaceReport::RaceLine(Checkpoint checkpoint, const std::string& playerName, float raceClockSnapshot) const {
    const Standing& standing = standings[checkpoint];
    // The nickname is a player's own text; escaped, it cannot open or close tags in the feed's
    // colour markup.
    const std::string name = ui::EscapeRichText(playerName);
    if (standing.achieved == 1) return names[checkpoint].first + name + " at " + NumberText(raceClockSnapshot);

    // A start is timed from the gun, everything else from the first boat there.
    const float gap = checkpoint == start ? raceClockSnapshot : raceClockSnapshot - standing.firstTime;
    return names[checkpoint].later + NumberText(standing.achieved) + " " + name + " at +" + NumberText(gap);
}

void RaceReport::NewJoinedRaceSetup(float raceClockSnapshot) {
    // The clock is negative before the gun: -12 sets the flag, 0 does not. This stands before the
    // return so that a time trial gets it too, though it keeps its standings and senders.
    loadedRaceBeforeStart = raceClockSnapshot < 0;
    if (gameManager->mode == Activity::TimeTrial) return;
    setUpAfterGun_ = services::Network::Time() > GetComponent<EnviromentWindEtc>()->raceStartTime;
    ResetRaceVars();
    if (gameManager->mode == Activity::Race) Print("New Race starting shortly", true);
}

void RaceReport::Print(const std::string& line, bool clearFeed) {
    gameManager->UpdateLeftText(colorRaceText + line + "</color>", clearFeed, true, false);
}

void RaceReport::PrefsUpdated(int /*upAction*/) {
    Log::Debug("raceReport updating prefs");
}

}  // namespace Kestrane::sail

/*
 * Runs a time trial from the hub: choosing it, playing and pausing it, and taking the result at
 * the finish line. ButTTPlay builds the key prefix TT_ttNum and asks for the stored best time, and
 * CrossedFinishLine relies on both, so play has to be pressed before a finish can be recorded
 * under the right trial. The clock and the paths belong to TimeTrial, the list of trials to
 * TTSelection and the panels to DisplayController.
 */
#include <fmt/format.h>

#include <cctype>

#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "game/PrefKeys.h"
#include "game/hub/DisplayController.h"
#include "game/hub/GameManager.h"
#include "game/training/StepLearner.h"
#include "online/player/FirebaseUpdateUser.h"
#include "online/player/FirebaseUpdates.h"
#include "sailing/boat/MyBoatCalcs.h"
#include "sailing/funcAngVec.h"
#include "timetrial/TTSelection.h"
#include "timetrial/TimeTrial.h"

namespace Kestrane::sail {

namespace {

// Sailor reach, least boat speed and wind limits without any help.
constexpr int hardestGrade = 3;

}  // namespace

void GameManager::ButTTOpenSelection() {
    ShowOnlyTopRow(goTopRowTT);
    CloseChoicePanels();
    FirebaseAnalyticsLog("ButTTOpenSelection");
    // The list leads to a trial, so a lesson or drill under way ends here, as it would once a trial loads.
    Partner<StepLearner>().ResetStepLearn();
    Partner<TTSelection>().LoadTimeTrialChoicesAgain();
    mode = Activity::TimeTrial;
    Partner<TimeTrial>().ResetTTObjects();
    if (MyBoatCalcs* boat = MyBoat()) boat->CalcOffsetX();
}

// Closing the list loads the trial held in TTDefaultID.
void GameManager::ButTTSelClose() {
    SetActive(goTTPlay, true);
    Partner<TTSelection>().LoadThisTT(Partner<TTSelection>().TTDefaultID);
}

void GameManager::ButTTChallenge() {
    CloseChoicePanels();
    Partner<TTSelection>().LoadSelectionChoices(false);
}

void GameManager::ButTTSearchID() {
    std::string id = engine::ToUpper(inSearchTTId->Text());
    // Spaces go wherever they stand, so "ab 12" is searched as "AB12". The letter is taken as
    // unsigned char because std::isspace is undefined for negative values.
    std::erase_if(id, [](unsigned char letter) { return std::isspace(letter) != 0; });
    inSearchTTId->SetText(id);
    Partner<TTSelection>().TTSearchID(id);
}

void GameManager::ButTTNext() {
    Partner<TTSelection>().LoadLastNextTT(true, false);
}

void GameManager::ButTTPrevious() {
    Partner<TTSelection>().LoadLastNextTT(false, true);
}

// Does nothing outside a time trial, so mode has to be set first, as ButTTOpenSelection does. The
// limits come from hardestGrade and not from the player's chosen difficulty.
void GameManager::PrepareForTimeTrial() {
    if (mode != Activity::TimeTrial) return;
    SetSailorMoveMax(hardestGrade, hardestGrade);
    SetAutoWeight(true);
    SetMinBoatSpeed(hardestGrade);
    SetWindSpeedLimits(hardestGrade);
    SetMyMainsailHalyard(1);
    Prefs::SetFlag(prefkey::showJoyRudder, true);
    Prefs::SetFlag(prefkey::useJoyCamera, true);

    // The silent change raises no event, so SearchInputChanged is called by hand once the id is in
    // place.
    inSearchTTId->SetTextWithoutNotify(Partner<TimeTrial>().tTID);
    Partner<TTSelection>().SearchInputChanged();
}

void GameManager::ButTTPlay() {
    auto& trial = Partner<TimeTrial>();
    // While the results are open, play only closes them and calls ActionLoadPlay. The best time is
    // not read again and no start is recorded on this path.
    if (IsActive(goResultsPanel)) {
        SetActive(goResultsPanel, false);
        trial.ActionLoadPlay();
        return;
    }

    trial.ActionPlay();
    // A trial id of A12 gives the prefix "TTA12", and so the keys "TTA12BestFl", "TTA12StartFl"
    // and, at the finish, "TTA12FinFl".
    TT_ttNum = "TT" + trial.tTID;
    auto& record = Partner<FirebaseUpdateUser>();
    record.ReadFlUserKey(TT_ttNum + "BestFl", TTSelection::notSailed, "GM");
    // Tied to a clock of zero, so pressing play after a pause further into the trial does not
    // record another start.
    if (trial.intTClock == 0) record.ReadUpdateFlUserKey(TT_ttNum + "StartFl", 1, true);

    auto& display = Partner<DisplayController>();
    display.ShowTTControls(false, true);
    SetActive(goTTPlay, false);
    display.ShowTTResults(false);
    display.ShowTTDescription(false);
    display.PointAtRepeatNext(false);
}

void GameManager::ButTTPause() {
    Partner<TimeTrial>().ActionPause();
    auto& display = Partner<DisplayController>();
    display.PointAtRepeatNext(true);
    display.ShowTTControls(true, true);
    SetActive(goTTPlay, true);
    display.ShowTTResults(false);
}

void GameManager::ButTTRewind() {
    Partner<TimeTrial>().ActionRewind();
}

void GameManager::ButTTForward() {
    Partner<TimeTrial>().ActionForward();
}

void GameManager::ButTTRepeat() {
    Partner<TimeTrial>().ActionRePlay();
}

// A crossing counts only while the clock runs, so drifting over the line during a pause records
// nothing. The result text reads otherBoats at 0, 1 and 2, so three entries must exist by then.
void GameManager::CrossedFinishLine() {
    auto& trial = Partner<TimeTrial>();
    if (!trial.runClock) return;
    trial.ActionPause();
    flTtMeScore = RoundedResult(trial.tTClock);

    auto& display = Partner<DisplayController>();
    display.SetDisplay(DisplayController::levelFull);
    SetActive(goTTPlay, true);

    auto& record = Partner<FirebaseUpdateUser>();
    record.ReadUpdateFlUserKey(TT_ttNum + "FinFl", 1, true);
    trial.BuildPathStrings();
    Partner<FirebaseUpdates>().NewTTResultsRecord(flTtMeScore);
    // Only a strictly lower time is a best: 84 against 84 gives "Try again", while 120 against the
    // initial 999 is a best. flTtBestScore is not assigned here, so the panel can show it as the
    // previous best.
    const bool isBest = flTtMeScore < flTtBestScore;
    if (isBest) record.ReadUpdateFlUserKey(TT_ttNum + "BestFl", flTtMeScore, false);

    // A recorded boat's time is the length of its path.
    resultsPanelText->SetText(fmt::format(
        "Results: \n You: {} Secs \nPrev Best: {}{} \nBoat1: {} \nBoat2: {} \nBoat3: {}",
        NumberText(funcAngVec::Rounded(trial.tTClock)), NumberText(flTtBestScore), isBest ? " Yippee" : " Try again",
        trial.otherBoats[0].path.size(), trial.otherBoats[1].path.size(), trial.otherBoats[2].path.size()));
    display.PointAtRepeatNext(true);
    display.ShowTTResults(true);
}

void GameManager::ButFinishLineAllResults() {
    Partner<DisplayController>().PointAtRepeatNext(false);
    ButTTCloseResults();
    Partner<TTSelection>().ShowWinnersThisTT(Partner<TimeTrial>().tTID);
}

void GameManager::ButTTCloseResults() {
    Partner<DisplayController>().ShowTTResults(false);
}

}  // namespace Kestrane::sail

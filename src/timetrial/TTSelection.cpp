/*
 * Lists the trials by category, finds a trial by its id, shows its ranking and hands the chosen
 * one to TimeTrial. Documents arrive later, through callbacks: TakeCatalogue fills the tables that
 * the lists, the drop-down and next/previous draw on, and a query fills the ranking. The ways into
 * a trial meet in ButPlayThisID, with the id in TTIdToUse and useTTResultsPath telling whether a
 * ranked result is to be replayed. Requests that change the screen take a new view_ number, and
 * their answers are dropped once that number has moved on.
 */
#include "timetrial/TTSelection.h"

#include <algorithm>

#include "engine/ui/Widgets.h"
#include "game/hub/GameManager.h"
#include "online/front/NewsScene.h"
#include "online/player/FirebaseUpdateUser.h"
#include "online/player/FirebaseUsers.h"
#include "services/documents/Documents.h"
#include "timetrial/TimeTrial.h"
#include "timetrial/formats/TrialDocuments.h"

namespace Kestrane::sail {

namespace {

// Added to a result's seconds, so that "the slowest at or below this" finds the result itself.
constexpr float resultMargin = 0.0001f;

// Takes child 0 until none is left. This ends because DestroyImmediate removes the child at once;
// a deferred destroy would leave child 0 in place and the loop would not finish.
void DestroyChildren(const GameObject& panel) {
    while (GameObject* child = panel.Child(0)) child->DestroyImmediate();
}

// The handlers get no argument, so the pressed button's name carries the trial id or, in the
// ranking, a time. Empty when no button was pressed.
std::string PressedName() {
    const GameObject* pressed = ui::JustPressed();
    return pressed ? pressed->Name() : std::string();
}

}  // namespace

GameManager& TTSelection::Hub() const {
    return *GetComponent<GameManager>();
}

void TTSelection::Update() {
    if (setupDone || !FirebaseUsers::firebaseGoodToGo) return;
    // Set before the answer arrives, or the frames in between would each send the request again.
    setupDone = true;
    // Next and previous need the catalogue's order also when a trial is reached without the selection.
    services::Documents::Get(this, trialdocs::Catalogue(), [this](const services::Snapshot& document) {
        TakeCatalogue(document);
        TTAllCount = static_cast<int>(Category(0).size());
    });
}

void TTSelection::LoadSelectionChoices(bool loadTable) {
    useTTResultsPath = false;
    SetActive(goWaiting, true);
    // The hub enters the time trials as it asks for the list; the challenge is asked for from any activity.
    const Activity awaitedIn = loadTable ? Activity::TimeTrial : Hub().mode;

    const auto arrived = [this, loadTable, awaitedIn, view = ++view_](const services::Snapshot& document) {
        SetActive(goWaiting, false);
        // An answer is dropped when the player has since asked for something else or has changed
        // activity.
        if (view != view_ || Hub().mode != awaitedIn) return;
        TakeCatalogue(document);
        if (loadTable) {
            ShowSelectButs(0);
        } else {
            LoadThisTT(TTChallengeID);
        }
    };
    services::Documents::Get(this, trialdocs::Catalogue(), arrived);
}

// Without a document the last catalogue stays in force, and the lists are rebuilt from it. The
// drop-down's options are added in the order of categories_, because Category takes the
// drop-down's value as an index into it.
void TTSelection::TakeCatalogue(const services::Snapshot& document) {
    if (document.exists) {
        TTSelectDictionary = document.fields;
        TTDefaultID = TTSelectDictionary.Text("TTDefaultID", "1");
        TTChallengeID = TTSelectDictionary.Text("TTChallengeID", "1");
    }
    categories_ = ReadCategories(TTSelectDictionary, NewsScene::devMode);
    order_ = TrialOrder(TTSelectDictionary, categories_);
    TTDropSumToUse->ClearOptions();
    for (const CatalogueEntry& category : categories_) TTDropSumToUse->AddOption(category.text);
}

std::vector<CatalogueEntry> TTSelection::Category(int index) const {
    // Covers a catalogue that has not arrived or has no categories: category 0 is then an empty
    // list.
    if (index < 0 || index >= static_cast<int>(categories_.size())) return {};
    return ReadCategory(TTSelectDictionary, categories_[index].id);
}

// A later category is listed again from the catalogue in memory. Value 0 reads the catalogue anew
// and then lists the first category.
void TTSelection::LoadTimeTrialChoicesAgain() {
    if (TTDropSumToUse->Value() != 0) {
        DropSelectChanged();
    } else {
        ShowSelection();
    }
}

void TTSelection::DropSelectChanged() {
    ShowSelectButs(TTDropSumToUse->Value());
}

void TTSelection::ShowSelectButs(int selectValue) {
    // A ranking or search answer still on its way would otherwise open over the list.
    ++view_;
    for (const auto& shown : {panTTSelection, panButsSelectionScroll, panTTSelectBasic, butWinnersSearch}) {
        SetActive(shown, true);
    }
    for (const auto& hidden :
         {panTTSelectResults, panTTSelectResultsPaths, panWinnersResults, butWinnersBack, butWinnersPlay, goWaiting}) {
        SetActive(hidden, false);
    }
    SetRankingTexts("");

    const std::vector<CatalogueEntry> trials = Category(selectValue);
    TTAllCount = static_cast<int>(trials.size());
    useTTResultsPath = false;
    BuildButtons(trials);
}

void TTSelection::BuildButtons(const std::vector<CatalogueEntry>& trials) {
    DestroyChildren(*panButsSelectionScroll);
    for (const CatalogueEntry& trial : trials) {
        // A trial gives two buttons of the same name, one to sail it and one for its ranking. The
        // handlers differ, so the shared id is enough for both.
        ui::Button& sail = buttonPrefab(*panButsSelectionScroll, trial.id, trial.text);
        sail.onClick.Add(BIND(this, ButTableEntryPushed));
        ui::Button& cup = butCupPrefab(*panButsSelectionScroll, trial.id, "");
        cup.onClick.Add(BIND(this, ButCupPushed));
        sail.interactable = cup.interactable = !trial.IsFuture();
    }
    ResetScrollPos();
}

void TTSelection::ResetScrollPos() {
    goTTSelectScroll->SetLocalPosition(Vec3{0});
}

void TTSelection::ShowTrialLabel(const std::string& trialId) const {
    Hub().topRowTTID->SetText(ui::EscapeRichText(trialId) + " \n /" + NumberText(TTAllCount));
}

void TTSelection::ButTableEntryPushed() {
    LoadThisTT(PressedName());
}

void TTSelection::LoadThisTT(const std::string& ttToUse) {
    TTIdToUse = ttToUse;
    // Makes the trial load with its reference paths. ButTablePathPushed sets this flag and so
    // calls ButPlayThisID directly, not through here.
    useTTResultsPath = false;
    ButPlayThisID();
}

void TTSelection::ButPlayThisID() {
    // Drops late answers, which could otherwise open the selection's panels over the trial.
    ++view_;
    SetActive(panTTSelection, false);
    GetComponent<TimeTrial>()->SetupExistingTrial(TTIdToUse);
}

void TTSelection::LoadLastNextTT(bool goNext, bool goPrevious) {
    const auto chosen = std::ranges::find(order_, TTIdToUse, &CatalogueEntry::id);
    // A trial that is not in the order, such as one found by search, leaves the index alone, so
    // stepping goes on from the last listed trial.
    if (chosen != order_.end()) currentTTIdIndex = static_cast<int>(chosen - order_.begin());

    const int index = currentTTIdIndex + (goNext ? 1 : 0) - (goPrevious ? 1 : 0);
    // From index 4, next gives 5 and previous gives 3. Both flags, or neither, give 4 again, which
    // opens the selection, as does an empty order.
    if (index == currentTTIdIndex || index < 0 || index >= static_cast<int>(order_.size()) ||
        order_[index].IsFuture()) {
        Hub().ButTTOpenSelection();
        return;
    }
    currentTTIdIndex = index;
    LoadThisTT(order_[index].id);
}

void TTSelection::ButCupPushed() {
    TTIdToUse = PressedName();
    ShowWinnersThisTT(TTIdToUse);
}

// Sets up the ranking's panels and clears the last ranking before the query starts. The play
// button stays hidden until ShowRanking or TTSearchID shows it.
void TTSelection::ShowWinnersThisTT(const std::string& goThis) {
    ResetScrollPos();
    for (const auto& shown : {panTTSelection, panWinnersResults, butWinnersBack}) SetActive(shown, true);
    for (const auto& hidden : {panTTSelectBasic, panButsSelectionScroll, butWinnersSearch, butWinnersPlay}) {
        SetActive(hidden, false);
    }
    SetActive(panTTSelectResults, !useTTResultsButs);
    SetActive(panTTSelectResultsPaths, useTTResultsButs);
    DestroyChildren(*panTTWinnersPaths);
    useTTResultsPath = false;

    ShowTrialLabel(goThis);
    Hub().inSearchTTId->SetTextWithoutNotify(goThis);
    Hub().TTSearchResponse->SetText("Loading: TT " + ui::EscapeRichText(goThis));
    SetRankingTexts("Starting search");
    FindWinnersFl(goThis);
}

void TTSelection::FindWinnersFl(const std::string& trialId) {
    const services::Query fastest{
        .collection = trialdocs::Results(trialId), .orderBy = "Secs_Fl", .limit = NewsScene::maxResultsToShow};
    services::Documents::Find(this, fastest, [this, trialId, view = ++view_](const services::QueryResult& found) {
        if (view != view_) return;
        // An empty list can mean that nobody has finished or that the query failed; Ok() tells the
        // two apart.
        if (found.documents.empty()) {
            OutputResultsString =
                found.Ok() ? "Sorry no results, be the first?" : "Sorry, the results could not be loaded";
        } else {
            ShowRanking(trialId, RankResults(found.documents));
        }
        ResetScrollPos();
        // The text is also kept in OutputResultsString, because UpdateResultsWithMine builds on it
        // when it puts the player's own time on top.
        SetRankingTexts(OutputResultsString);
        Hub().TTSearchResponse->SetText("");
        GetComponent<FirebaseUpdateUser>()->ReadFlUserKey("TT" + trialId + "BestFl", notSailed, "Res");
    });
}

void TTSelection::ShowRanking(const std::string& trialId, const std::vector<RankedResult>& ranking) {
    SetActive(butWinnersPlay, true);
    OutputResultsString = "Top Winners for TT " + ui::EscapeRichText(trialId) + " (Secs to finish) \n";
    int placing = 1;
    for (const RankedResult& result : ranking) {
        const std::string title = result.Title(placing++);
        if (useTTResultsButs) {
            // The button's name is the time to replay, which ButTablePathPushed reads back: a
            // result of 83.25 seconds is named about 83.2501. With buttons, OutputResultsString
            // holds just the heading.
            butPrefabPath(*panTTWinnersPaths, NumberText(result.secs + resultMargin), title + result.date)
                .onClick.Add(BIND(this, ButTablePathPushed));
        } else {
            OutputResultsString += title + " \n";
        }
    }
}

void TTSelection::ButTablePathPushed() {
    useTTResultsPath = true;
    TTResultPathSecs = ParseFloat(PressedName()).value_or(0);
    ButPlayThisID();
}

void TTSelection::UpdateResultsWithMine() {
    const std::string mine = flTtBestScore == notSailed ? "You have not sailed this yet \n"
                                                        : "My Best score: " + NumberText(flTtBestScore) + "\n";
    SetRankingTexts(mine + OutputResultsString);
}

void TTSelection::SetRankingTexts(const std::string& text) {
    goWinnersList->SetText(text);
    goMyResults->SetText(text);
}

// Looks up the trial's document before its ranking, so that an unknown id gets a message instead
// of an empty ranking. A failed read gets the same message.
void TTSelection::TTSearchID(const std::string& goThis) {
    if (goThis.empty()) {
        Hub().TTSearchResponse->SetText("Oops, no text");
        return;
    }
    Hub().TTSearchResponse->SetText("Search for: " + ui::EscapeRichText(goThis));

    const auto arrived = [this, goThis, view = ++view_](const services::Snapshot& trial) {
        if (view != view_ || !IsActive(panTTSelection)) return;
        if (!trial.exists) {
            Hub().TTSearchResponse->SetText("Sorry, try again");
            return;
        }
        TTIdToUse = goThis;
        ShowWinnersThisTT(goThis);
        // Must follow ShowWinnersThisTT, which hides this button. A trial that was found can thus
        // be sailed even when it has no results.
        SetActive(butWinnersPlay, true);
    };
    services::Documents::Get(this, trialdocs::Trial(goThis), arrived);
}

// Echoes the typed text; the search itself starts in TTSearchID.
void TTSelection::SearchInputChanged() {
    Hub().TTSearchResponse->SetText("Search for: " + ui::EscapeRichText(Hub().inSearchTTId->Text()));
}

}  // namespace Kestrane::sail

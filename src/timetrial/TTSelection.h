#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/Prelude.h"
#include "timetrial/formats/Catalogue.h"

namespace Kestrane::sail {

class GameManager;

/// The widgets of the trial selection, wired by the sailing scene.
struct SelectionPanels {
    ObjectHandle panTTSelection;    ///< All of it.
    ObjectHandle panTTSelectBasic;  ///< The controls that belong to the list.
    Handle<ui::Dropdown> TTDropSumToUse;
    ObjectHandle goTTSelectScroll;        ///< The scrolling content, which holds both lists of buttons.
    ObjectHandle panButsSelectionScroll;  ///< Holds the trial and cup buttons.

    ObjectHandle panWinnersResults;        ///< The ranking's frame.
    ObjectHandle panTTSelectResults;       ///< The ranking as text.
    ObjectHandle panTTSelectResultsPaths;  ///< The ranking as buttons, which `panTTWinnersPaths` holds.
    ObjectHandle panTTWinnersPaths;
    Handle<ui::Label> goWinnersList, goMyResults;
    ObjectHandle butWinnersSearch, butWinnersBack, butWinnersPlay;
    ObjectHandle goWaiting;

    /// Adds a button to a panel, which lays it out. The handlers tell these buttons apart by their names.
    using ButtonRecipe = std::function<ui::Button&(GameObject& panel, std::string_view name, std::string_view text)>;
    ButtonRecipe buttonPrefab, butCupPrefab, butPrefabPath;  ///< A trial, its cup, and a line of the ranking.
    bool useTTResultsButs = true;                            ///< The ranking is listed as buttons, not as text.
};

/// The catalogue of trials, the search by id, and each trial's ranking. On "ScriptsGame".
class TTSelection : public Component, public SelectionPanels {
public:
    /// The best time of a player who has never finished the trial.
    static constexpr float notSailed = 9999;

    bool setupDone = false;
    std::string TTDefaultID = "1";    ///< Loaded when the selection is closed.
    std::string TTChallengeID = "1";  ///< Loaded by the challenge button.
    int TTAllCount = 0;               ///< Trials in the category on show.
    std::string TTIdToUse;            ///< The chosen trial.
    float flTtBestScore = notSailed;  ///< The player's, on the trial whose ranking shows.

    /// The next load replays the result of `TTResultPathSecs` in place of the reference paths.
    bool useTTResultsPath = false;
    float TTResultPathSecs = 0;

    void Update() override;

    // The catalogue
    /// Reads the catalogue, then lists its first category or, without `loadTable`, loads the challenge trial.
    void LoadSelectionChoices(bool loadTable);
    /// Opens the selection on the category that it showed last.
    void LoadTimeTrialChoicesAgain();
    void ShowSelection() { LoadSelectionChoices(true); }
    void ShowSelectButs(int selectValue);
    void DropSelectChanged();
    void ButGoBackToList() { DropSelectChanged(); }
    void ButTableEntryPushed();
    void LoadThisTT(const std::string& ttToUse);
    void ButPlayThisID();
    /// Steps through the catalogue's order. Past either end, or at an announced trial, the selection opens.
    void LoadLastNextTT(bool goNext, bool goPrevious);

    // Rankings and the search
    void ButCupPushed();
    void ShowWinnersThisTT(const std::string& goThis);
    void ButTablePathPushed();
    /// Puts `flTtBestScore` above the ranking.
    void UpdateResultsWithMine();
    void TTSearchID(const std::string& goThis);
    void SearchInputChanged();

    /// Writes the hub's top-row label: the trial and the size of the category.
    void ShowTrialLabel(const std::string& trialId) const;

private:
    GameManager& Hub() const;
    void TakeCatalogue(const services::Snapshot& document);
    std::vector<CatalogueEntry> Category(int index) const;
    void BuildButtons(const std::vector<CatalogueEntry>& trials);
    void ResetScrollPos();
    void FindWinnersFl(const std::string& trialId);
    void ShowRanking(const std::string& trialId, const std::vector<RankedResult>& ranking);
    void SetRankingTexts(const std::string& text);

    services::Table TTSelectDictionary;
    std::vector<CatalogueEntry> categories_;  // Beside the drop-down's entries.
    std::vector<CatalogueEntry> order_;       // What next and previous walk through.
    int currentTTIdIndex = 0;
    std::string OutputResultsString;
    unsigned view_ = 0;  // Counts what the player has asked to see, so that a late answer is dropped.
};

}  // namespace Kestrane::sail

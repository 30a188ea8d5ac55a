/*
 * Builds the dialog for choosing a time trial and connects it to the code that runs it. It is laid
 * out from header to footer and starts hidden. TTSelection receives the panels and three functions
 * that make buttons, so the lists themselves start empty here. Some actions go to the hub, namely
 * closing, challenging and searching by id, and the others go to the selection.
 */
#include "content/trials/Trials.h"
#include "content/ui/Kit.h"
#include "game/hub/DisplayController.h"
#include "game/hub/GameManager.h"
#include "timetrial/TTSelection.h"

namespace content {

using kit::Align, kit::Tone, kit::Type;

namespace {

// Two trials to a line, each with its cup.
constexpr float dialogWidth = 740;
constexpr float listGap = 6;
// A full line is two trials and two cups with three gaps: 2 * (288 + 50) + 3 * 6 = 694, which
// leaves 46 of the dialog's 740 for its margins. Check this sum before widening anything, or the
// second trial's cup may wrap.
constexpr Vec2 trialButtonSize{288, 50};
constexpr float cupWidth = 50;
constexpr Color cupGold = theme::yellowMid.Shaded(0.92f);

ui::Button& TrialButton(GameObject& panel, std::string_view name, std::string_view text) {
    auto button = kit::BlankButton(panel, name, {}).Size(trialButtonSize.x, trialButtonSize.y);
    kit::Text(button, "Text", text).OneLine().FillWidth();
    return *button;
}

// The text is ignored, but the parameter stays so that the three button functions share one
// signature.
ui::Button& CupButton(GameObject& panel, std::string_view name, std::string_view /*text*/) {
    auto button = kit::BlankButton(panel, name, {}).Size(cupWidth, trialButtonSize.y).Justify(Align::Centre);
    kit::Symbol(button, "Cup", Icon::EmojiEvents).Tint(cupGold);
    return *button;
}

// Has no fixed size, unlike the other two. The text takes the spare width, which pushes the boat
// symbol to the far end.
ui::Button& ResultButton(GameObject& panel, std::string_view name, std::string_view text) {
    auto button = kit::BlankButton(panel, name, {});
    kit::Text(button, "Text", text).OneLine().FillWidth();
    kit::Symbol(button, "Race", Icon::Sailing).Tint(theme::accent);
    return *button;
}

// The search is shared by two owners: typing is reported to the selection, while the button asks
// the hub, which also holds the input and the line for the response.
void BuildSearch(kit::Parent footer, GameManager& hub, TTSelection& selection) {
    auto search = kit::Row(footer, "TTSearch").FillWidth();
    hub.goTTSearch = search;
    hub.inSearchTTId = kit::Input(search, "InSearchTTId", "Trial id").Width(120);
    hub.inSearchTTId->onValueChanged.Add(BIND(selection, SearchInputChanged));
    selection.butWinnersSearch =
        kit::IconButton(search, "TTSearchGo", Icon::Search, BIND(hub, ButTTSearchID), Tone::Soft);
    hub.TTSearchResponse = kit::Text(search, "TTSearchResponse", "", Type::Small).OneLine().FillWidth();
}

// Builds two views of the results under one hidden parent: plain text, and a summary beside a
// column of buttons. Hiding the parent hides both, whatever their own state.
void BuildRanking(kit::Parent body, TTSelection& selection) {
    auto ranking = kit::Column(body, "PanWinnersResults").Hidden();
    selection.panWinnersResults = ranking;

    auto asText = kit::Column(ranking, "PanTTSelectResults");
    selection.panTTSelectResults = asText;
    selection.goWinnersList = kit::Text(asText, "WinnersList", "");

    auto asButtons = kit::Row(ranking, "PanTTSelectResultsPaths").AlignItems(Align::Start).Gap(2 * theme::space);
    selection.panTTSelectResultsPaths = asButtons;
    auto summary = kit::Card(asButtons, "Summary", kit::Surface::Inset).Width(270);
    kit::Symbol(summary, "Cup", Icon::EmojiEvents, 44).Tint(cupGold);
    selection.goMyResults = kit::Text(summary, "MyResults", "").Centred();
    kit::Text(summary, "Tip", "Tap a result to race against that very run.", Type::Caption).Centred();
    selection.panTTWinnersPaths = kit::Column(asButtons, "PanTTWinnersPaths").Gap(listGap).FillWidth();
}

}  // namespace

void BuildTrialSelection(const SailingContext& scene) {
    GameManager& hub = scene.hub;
    auto& selection = scene.Get<TTSelection>();

    const auto dialog =
        kit::Dialog(scene.screen[Region::Dialogs], "TTSelection", "Time trials", BIND(hub, ButTTSelClose), dialogWidth);
    // All three owners refer to the same root, so showing or hiding it through one holds for the
    // others.
    selection.panTTSelection = hub.panTTSelect = scene.display.panTTSelect = dialog.root.Hidden();
    selection.goTTSelectScroll = dialog.body;

    auto choices = kit::Row(dialog.header, "PanTTSelectBasic");
    // Moves the row up from the end of the header to second place.
    choices.Object().SetSiblingIndex(1);
    selection.panTTSelectBasic = choices;
    // Has no options yet; a choice is reported to DropSelectChanged.
    selection.TTDropSumToUse = kit::Dropdown(choices, "TTCategory", {}, BIND(selection, DropSelectChanged)).Width(190);
    kit::Button(choices, "TTChallenge", "Challenge", Icon::Bolt, BIND(hub, ButTTChallenge), Tone::Warning);

    selection.panButsSelectionScroll = kit::Wrap(dialog.body, "PanButsSelection").Gap(listGap);
    // Functions in place of prefabs: each call makes a new button under the panel that it is
    // given.
    selection.buttonPrefab = TrialButton;
    selection.butCupPrefab = CupButton;
    selection.butPrefabPath = ResultButton;
    BuildRanking(dialog.body, selection);

    BuildSearch(dialog.footer, hub, selection);
    selection.butWinnersBack = kit::Button(dialog.footer, "TTWinnersBack", "All trials", Icon::ArrowBack,
                                           BIND(selection, ButGoBackToList), Tone::Soft);
    selection.butWinnersPlay = kit::Button(dialog.footer, "TTWinnersPlay", "Sail it", Icon::PlayArrow,
                                           BIND(selection, ButPlayThisID), Tone::Success);
}

}  // namespace content

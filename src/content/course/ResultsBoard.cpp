// The race so far as a table: who led at each checkpoint, and how the player did there.

#include <array>

#include "content/course/RaceScreens.h"
#include "content/hud/Hud.h"
#include "content/scenes/SailingScene.h"
#include "content/ui/Kit.h"
#include "game/hub/GameManager.h"
#include "online/race/RaceReport.h"
#include "sailing/environment/EnviromentWindEtc.h"

namespace content {

namespace {

// Row i of the board shows standings[i] under name i, so the order must match RaceReport's. A
// checkpoint added there without a name here still compiles, but leaves a null pointer in this
// array.
constexpr const char* checkpointNames[RaceReport::checkpointCount] = {"Start", "Mark 1", "Mark 2", "Mark 1 again",
                                                                      "Finish"};
constexpr const char* notYet = "–";

// Minutes, seconds and tenths. Nobody who sailed the course takes an hour.
std::string ClockText(float seconds) {
    if (seconds < 0 || seconds >= 3600) return notYet;
    // Rounding comes before the split, so that a carry reaches the minutes: 59.96 s becomes 600
    // tenths and reads 1:00.0, not 0:60.0.
    const int tenths = engine::RoundToInt(seconds * 10);
    return fmt::format("{}:{:02}.{}", tenths / 600, tenths / 10 % 60, tenths % 10);
}

struct Cells {
    Handle<ui::Label> checkpoint, firstBoat, firstTime, myPlace, myTime;
};

// The heading and the checkpoints share this layout. Four columns have fixed widths and the boat's
// name takes what is left, which keeps them lined up from row to row.
Cells AddRow(kit::Parent table, kit::Type type) {
    auto row = kit::Row(table, "Row").Pad(theme::space, 5);
    const auto cell = [&](const char* name) { return kit::Text(row, name, "", type).OneLine(); };
    const Cells cells{
        .checkpoint = cell("Checkpoint").Width(104).Bold(),
        .firstBoat = cell("FirstBoat").FillWidth(),
        .firstTime = cell("FirstTime").Width(64).TextAt(kit::Anchor::Right),
        .myPlace = cell("MyPlace").Width(84).TextAt(kit::Anchor::Right).Bold(),
        .myTime = cell("MyTime").Width(72).TextAt(kit::Anchor::Right),
    };
    // A boat's name is shown as plain text, so tags in it are not taken as formatting.
    cells.firstBoat->style.rich = false;
    return cells;
}

/// Keeps the table up to date while it shows, opens it at the player's own finish and closes it for the next race.
class ResultsBoard : public Component {
public:
    ObjectHandle panel;
    Handle<ui::Label> title;
    std::array<Cells, RaceReport::checkpointCount> rows;

    // The player's choice lasts until the finish state next changes, because Update leaves the
    // panel alone in between.
    void ButRaceResults() { panel->SetActive(!panel->ActiveSelf()); }

    void Update() override {
        const auto& standings = GetComponent<RaceReport>()->standings;
        const bool finished = standings[RaceReport::finish].myPosition > 0;
        // Acts on the change and not on the state: the board opens once when myPosition at the
        // finish rises above 0, and closes once when it is back at 0. This has to come before the
        // return below, or a hidden board could not open itself.
        if (finished != finished_) panel->SetActive(finished);
        finished_ = finished;
        if (!panel->ActiveSelf()) return;

        title->SetText("Race " + NumberText(GetComponent<EnviromentWindEtc>()->raceBaseNumber));
        for (std::size_t i = 0; i < rows.size(); ++i) Show(standings[i], rows[i]);
    }

private:
    static void Show(const RaceReport::Standing& standing, const Cells& cells) {
        const bool anybody = standing.achieved > 0;
        const bool mine = standing.myPosition > 0;
        cells.firstBoat->SetText(anybody ? standing.firstBoat : notYet);
        cells.firstTime->SetText(anybody ? ClockText(standing.firstTime) : notYet);
        // With myPosition 2 and achieved 5 this reads "2 of 5". A zero in either means that
        // nobody, or not the player, has got there yet.
        cells.myPlace->SetText(mine ? fmt::format("{} of {}", standing.myPosition, standing.achieved) : notYet);
        cells.myTime->SetText(mine ? ClockText(standing.myTime) : notYet);
    }

    bool finished_ = false;
};

}  // namespace

void BuildResultsBoard(const SailingContext& scene) {
    // The component sits on the scripts object and not on the panel, so it goes on updating while
    // the panel is hidden.
    auto& board = scene.scripts.AddComponent<ResultsBoard>();
    BarButton(scene.hub.goTopRowRace, "RaceResults", "Results", Icon::Leaderboard, BIND(board, ButRaceResults));

    const auto dialog = kit::Dialog(scene.screen[Region::Dialogs], "RaceResultsBoard", "Race", kit::hideDialog, 560);
    // Hidden to agree with finished_, which starts false. Left visible, the board would stay open,
    // since Update would see no change.
    board.panel = dialog.root.Hidden();
    board.title = dialog.title;
    dialog.body.Gap(2);

    // The heading's first cell stays empty but keeps its width, which holds the other headings
    // over their columns.
    const Cells heading = AddRow(dialog.body, kit::Type::Caption);
    heading.firstBoat->SetText("First boat");
    heading.firstTime->SetText("Time");
    heading.myPlace->SetText("Your place");
    heading.myTime->SetText("Your time");
    for (std::size_t i = 0; i < board.rows.size(); ++i) {
        kit::Divider(dialog.body);
        board.rows[i] = AddRow(dialog.body, kit::Type::Body);
        board.rows[i].checkpoint->SetText(checkpointNames[i]);
    }
}

}  // namespace content

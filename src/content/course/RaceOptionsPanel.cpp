// The panel on which any player designs the room's next race.

#include <span>

#include "content/course/RaceScreens.h"
#include "content/hud/Hud.h"
#include "content/scenes/SailingScene.h"
#include "content/ui/Kit.h"
#include "game/hub/GameManager.h"
#include "sailing/environment/EnviromentWindEtc.h"
#include "sailing/environment/MarkMaster.h"

namespace content {

namespace {

using kit::Tone, kit::Type;

// Width of the caption column in CaptionedRow, so that the controls of such rows start at the same
// place.
constexpr float captionWidth = 150;
constexpr float valueWidth = 88;

// One setting that is drawn from a range, shown as a row with two sliders and a label. The table
// gives only the starting ends; how far the sliders go comes from LimitsOf, so a start value
// belongs inside those limits.
struct RangeRow {
    RaceRange range;
    const char* name;  // of its sliders: "sli", this, then "Min" or "Max"
    const char* caption;
    const char* unit;
    FloatRange start;  // as in an ordinary random race
    // False lets the sliders stop between whole numbers, as the tide's start of -0.5 to 0.5 needs.
    bool wholeNumbers = true;
};

// Equal ends, as 6 and 6 for wind strength, leave nothing to chance, while the course angle starts
// with a spread from -5 to 5 degrees.
constexpr RangeRow courseRows[] = {
    {RaceRange::WindDir, "WindDir", "Wind direction", "degrees, from", {0, 0}},
    {RaceRange::WindStrength, "WindStrength", "Wind strength", "knots", {6, 6}, false},
    {RaceRange::CourseAng, "CourseAng", "Course angle", "degrees off the wind", {-5, 5}},
    {RaceRange::StartAng, "StartAng", "Start line bias", "degrees", {-10, 10}},
    {RaceRange::Tide, "Tide", "Tide", "knots, + flows north", {-0.5f, 0.5f}, false},
};

constexpr RangeRow gustRows[] = {
    {RaceRange::GustLifetime, "GustLifetime", "Lifetime", "seconds, 0 for no gusts", {30, 100}},
    {RaceRange::GustInc, "GustInc", "Extra wind", "knots", {4, 4}, false},
    {RaceRange::GustWidth, "GustWidth", "Width", "metres", {20, 30}},
    {RaceRange::GustDepthDiv, "GustDepthDiv", "Shape", "width over depth", {1, 3}, false},
    {RaceRange::GustDirection, "GustDirection", "Direction", "degrees off the wind", {-5, 5}},
    {RaceRange::GustFreq, "GustFreq", "Time between gusts", "seconds", {20, 30}},
    {RaceRange::GustOffSide, "GustOffSide", "Starts to the side", "metres, + is right", {-20, 20}},
    {RaceRange::GustOffUp, "GustOffUp", "Starts upwind", "metres", {100, 100}},
    {RaceRange::GustEdgeDeg, "GustEdgeDeg", "Fan at the edges", "degrees", {0, 20}},
};

// A row that begins with a caption over a note in small print.
kit::Widget<> CaptionedRow(kit::Parent body, std::string_view caption, std::string_view note) {
    auto row = kit::Row(body, "Row");
    auto words = kit::Column(row, "Words").Width(captionWidth).Gap(0);
    kit::Text(words, "Caption", caption).OneLine();
    // An empty note adds no label at all. AddRanges passes both texts empty for its heading and so
    // keeps just the column's width.
    if (!note.empty()) kit::Text(words, "Note", note, Type::Caption).OneLine();
    return row;
}

// The button takes its object name from the handler, so a preset needs just a text and a BIND.
void AddPreset(kit::Parent row, const char* text, const ui::Handler<>& apply) {
    kit::Button(row, apply.Name(), text, apply, Tone::Soft).FillWidth().Pad(4, 0);
}

// Adds a caption and a narrow input, and returns the input for the caller to keep in the
// environment. The handler gets text, not a number: the string as typed, of up to six characters.
kit::Widget<ui::TextInput> AddNumber(kit::Parent row, const char* name, const char* caption, std::string_view text,
                                     ui::Handler<const std::string&> onEndEdit) {
    kit::Text(row, "Caption", caption, Type::Small).FillWidth().TextAt(kit::Anchor::Right);
    auto input = kit::Input(row, name, "", std::move(onEndEdit)).Width(60);
    input->characterLimit = 6;
    // Sets the starting text without calling onEndEdit, so building the panel does not count as an
    // edit.
    input->SetTextWithoutNotify(text);
    return input;
}

// Builds a heading, then two sliders and a value label for each row. The widgets go into the
// environment's SliderPair for that range, so a range must not appear in two rows: the later one
// would replace the handles of the earlier.
void AddRanges(kit::Parent body, EnviromentWindEtc& environment, std::span<const RangeRow> rows) {
    auto heading = CaptionedRow(body, "", "");
    kit::Text(heading, "Least", "Least", Type::Caption).FillWidth().Centred();
    kit::Text(heading, "Most", "Most", Type::Caption).FillWidth().Centred();
    kit::Text(heading, "Range", "Drawn from", Type::Caption).Width(valueWidth).TextAt(kit::Anchor::Right);

    for (const RangeRow& item : rows) {
        auto row = CaptionedRow(body, item.caption, item.unit);
        const auto slider = [&](const char* end, float value) {
            const FloatRange limits = LimitsOf(item.range);
            const kit::Range range{limits.min, limits.max, value, item.wholeNumbers};
            // "WindDir" gives "sliWindDirMin" and "sliWindDirMax".
            const std::string name = fmt::format("sli{}{}", item.name, end);
            return kit::Slider(row, name, range, BIND(environment, UpdateRaceOptionsPanel)).FillWidth();
        };
        // A reference into the environment: the assignments below are what connects the sliders to
        // it.
        SliderPair& pair = environment.Pair(item.range);
        pair.min = slider("Min", item.start.min);
        pair.max = slider("Max", item.start.max);
        pair.label = kit::Text(row, "Range", "").Width(valueWidth).Bold().OneLine().TextAt(kit::Anchor::Right);
    }
}

void AddCourse(kit::Parent body, EnviromentWindEtc& environment) {
    auto presets = CaptionedRow(body, "Ready-made", "sets everything below");
    AddPreset(presets, "Reaching", BIND(environment, ButSetOptions0));
    AddPreset(presets, "Easy beat", BIND(environment, ButSetOptions1));
    AddPreset(presets, "Club race", BIND(environment, ButSetOptions2));
    AddPreset(presets, "Windy", BIND(environment, ButSetOptions3));
    AddPreset(presets, "Wild", BIND(environment, ButSetOptions4));

    auto size = CaptionedRow(body, "Course size", "1 is a leg of 150 metres");
    AddPreset(size, "Small", BIND(environment, ButCourseSizeSmall));
    AddPreset(size, "Normal", BIND(environment, ButCourseSizeNormal));
    AddPreset(size, "Large", BIND(environment, ButCourseSizeLarge));
    // The formatted caption is a temporary that lives until this statement ends, so AddNumber has
    // to use the pointer during the call and not keep it.
    environment.inCourseSize =
        AddNumber(size, "inCourseSize", fmt::format("{} to {}", courseSizeLimits.min, courseSizeLimits.max).c_str(), "",
                  BIND(environment, ChangedCourseSize));

    AddRanges(body, environment, courseRows);
}

void AddGusts(kit::Parent body, EnviromentWindEtc& environment) {
    auto presets = CaptionedRow(body, "Ready-made", "");
    // These handlers count from 1, while those of the course presets count from 0, so the same
    // number means a different button in each set.
    AddPreset(presets, "Straight", BIND(environment, ButSetGusts1));
    AddPreset(presets, "From right", BIND(environment, ButSetGusts2));
    AddPreset(presets, "Both sides", BIND(environment, ButSetGusts3));
    AddPreset(presets, "Fanning", BIND(environment, ButSetGusts4));
    AddPreset(presets, "Mixed", BIND(environment, ButSetGusts5));
    AddRanges(body, environment, gustRows);
}

// Unlike the gusts, these shifts have no sliders: each bound is a typed number with its own
// handler. The captions quote the limit constants, so they follow when a limit changes.
void AddFlicks(kit::Parent body, EnviromentWindEtc& environment) {
    auto presets = CaptionedRow(body, "Ready-made", "");
    AddPreset(presets, "None", BIND(environment, ButSetFlickNone));
    AddPreset(presets, "Normal", BIND(environment, ButSetFlickNormal));
    AddPreset(presets, "Extreme", BIND(environment, ButSetFlickExtreme));

    auto timing = CaptionedRow(body, "Time between shifts", fmt::format("seconds, at most {}", flickSecondsLimits.max));
    environment.inFlickSecsMin =
        AddNumber(timing, "inFlickSecsMin", "Least", "", BIND(environment, ChangedFlickSecsMin));
    environment.inFlickSecsMax =
        AddNumber(timing, "inFlickSecsMax", "Most", "", BIND(environment, ChangedFlickSecsMax));
    auto size = CaptionedRow(body, "Largest shift",
                             fmt::format("at most {} knots, {} degrees", flickSpeedLimits.max, flickDirLimits.max));
    environment.inFlickSpeedMax =
        AddNumber(size, "inFlickSpeedMax", "Knots", "", BIND(environment, ChangedFlickSpeedMax));
    environment.inFlickDirMax = AddNumber(size, "inFlickDirMax", "Degrees", "", BIND(environment, ChangedFlickDirMax));
}

// The long ridge is offered only at the top right. The choices are separate switches here, and
// what one does to its neighbours is up to the environment's handlers.
void AddIslands(kit::Parent body, EnviromentWindEtc& environment, GameManager& hub) {
    const auto choice = [](kit::Parent row, const char* name, const char* text, ui::Handler<bool> onChanged) {
        return kit::Choice(row, name, text, std::move(onChanged)).FillWidth();
    };
    auto topLeft = CaptionedRow(body, "Top left", "");
    environment.inTogTL = choice(topLeft, "inTogTL", "Hill", BIND(environment, TogIslandTL));
    environment.inTogTLSand = choice(topLeft, "inTogTLSand", "Sandbank", BIND(environment, TogIslandTLSand));
    auto topRight = CaptionedRow(body, "Top right", "");
    environment.inTogTR = choice(topRight, "inTogTR", "Hill", BIND(environment, TogIslandTR));
    environment.inTogTRSand = choice(topRight, "inTogTRSand", "Sandbank", BIND(environment, TogIslandTRSand));
    environment.inTogTRLong = choice(topRight, "inTogTRLong", "Long ridge", BIND(environment, TogIslandTRLong));
    auto middle = CaptionedRow(body, "Middle right", "");
    environment.inTogMR = choice(middle, "inTogMR", "Hill", BIND(environment, TogIslandMR));
    environment.inTogMRSand = choice(middle, "inTogMRSand", "Sandbank", BIND(environment, TogIslandMRSand));

    // The environment keeps this toggle, but a change goes to the hub.
    environment.inTogLearn =
        kit::Toggle(body, "inTogLearn", "Show everybody the boats' wind shadows", BIND(hub, ShowWindShadows));
}

// The button drops a mark at once, without a new race being created. The number and the toggle
// have empty handlers, so a change to them calls nothing; their values wait in the widgets that
// the environment keeps.
void AddMarks(kit::Parent body, EnviromentWindEtc& environment) {
    auto row = kit::Row(body, "Marks");
    kit::Button(row, "DropMark", "Drop a mark beside my boat", Icon::Place, BIND(environment, ButDropMarkHere),
                Tone::Soft);
    const std::string stays = fmt::format("More races it stays, up to {}", droppedmarks::mostMoreRaces);
    environment.InMarkStaysRaces = AddNumber(row, "InMarkStaysRaces", stays.c_str(), "0", {});
    environment.inTogPopable = kit::Toggle(row, "inTogPopable", "Pops when hit", {}, true).Width(170);
}

}  // namespace

// Adds the bar's button and a dialog that starts hidden, then fills the dialog from top to bottom.
// The widgets are handed over by assigning them to the environment's fields, so the Add functions
// must have run before the environment uses those fields.
void BuildRaceOptions(const SailingContext& scene) {
    auto& environment = scene.Get<EnviromentWindEtc>();
    BarButton(scene.hub.goTopRowRace, "NewRace", "New", Icon::Tune, BIND(environment, ButNewRaceOpt));

    const auto dialog = kit::Dialog(scene.screen[Region::Dialogs], "RaceOptions", "New race", kit::hideDialog, 760);
    environment.goPanNewRaceOptions = dialog.root.Hidden();
    const auto body = dialog.body.Gap(theme::space / 2);
    AddCourse(body, environment);
    kit::Section(body, "Gusts");
    AddGusts(body, environment);
    kit::Section(body, "Small wind shifts");
    AddFlicks(body, environment);
    kit::Section(body, "Islands");
    AddIslands(body, environment, scene.hub);
    kit::Section(
        body, fmt::format("Extra marks, in the race now sailing: up to {} of yours at once", droppedmarks::perPlayer));
    AddMarks(body, environment);

    // Starts blank and takes the width left over, which moves the two buttons to the end of the
    // footer.
    environment.txRaceNotTaken = kit::Text(dialog.footer, "RaceNotTaken", "", Type::Small).FillWidth();
    kit::Button(dialog.footer, "ReloadRace", "Reload this race", Icon::Refresh,
                BIND(environment, TryReadRoomProperties), Tone::Soft);
    kit::Button(dialog.footer, "CreateRace", "Start for everybody", Icon::Flag, BIND(environment, ButCreateNewRace));
    // Comes last, when the sliders, inputs and toggles are all in their fields. The sliders call
    // it when they change; this call covers the values they start with.
    environment.UpdateRaceOptionsPanel();
}

}  // namespace content

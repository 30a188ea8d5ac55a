/*
 * Builds the dialog from which a lesson is chosen, with one row for each group of steps. The names
 * and step ranges come from stepGroups, the icons and words from a table here, and the two are
 * joined by position. The finished rows go to StepSelection in that same order, and a tap on any
 * of them calls its ButSelected.
 */
#include "content/training/Training.h"
#include "game/training/StepSelection.h"

namespace content {
namespace {

// What a row shows besides the name and length that its StepGroup supplies.
struct Entry {
    Icon icon;
    std::string_view title, blurb;
};

// In the order of stepGroups.
constexpr Entry entries[] = {
    {Icon::Gamepad, "The controls", "Sticks, buttons and the camera"},
    {Icon::Air, "Finding the wind", "Read boats, flags and water"},
    {Icon::Navigation, "Reaching", "Steer across the wind"},
    {Icon::SwapHoriz, "Tacking and gybing", "Two ways to turn round"},
    {Icon::Sailing, "Setting the sail", "Pull in, ease out"},
    {Icon::Route, "Chase the yellow tail", "Steer and trim together"},
    {Icon::Explore, "Points of sail", "Run, reach and close-hauled"},
    {Icon::ArrowUpward, "Working upwind", "Zigzag into the wind"},
    {Icon::Visibility, "Telltales", "See the air flow"},
    {Icon::Shuffle, "Telltale challenge", "Follow a shifting wind"},
    {Icon::ArrowDownward, "The halyard", "Drop the sail to stop"},
    {Icon::Anchor, "Mooring", "Stop at a buoy"},
    {Icon::Place, "The pontoon", "Come alongside gently"},
    {Icon::SwapVert, "The centreboard", "Why boats slide sideways"},
    {Icon::Terrain, "Beach landing", "Arrive without a scratch"},
    {Icon::Person, "Weight in light wind", "Keep her moving"},
    {Icon::Speed, "Weight in fresh wind", "Flat is fast"},
    {Icon::RotateRight, "Twist", "Shape the sail with the vang"},
};
// Guards the number of entries but not their order: two swapped rows would compile and describe
// the wrong lessons.
static_assert(std::size(entries) == std::size(stepGroups));

// Both ends of the range count, hence the added 1: steps 5 to 7 give "3 steps" and 8 to 8 gives "1
// step". A group whose first step is 0 holds the drills, as lessons are numbered from 1.
std::string Length(const StepGroup& group) {
    const int steps = group.last - group.first + 1;
    return group.first == 0 ? "drills" : fmt::format("{} step{}", steps, steps == 1 ? "" : "s");
}

/// Its children lie in the order that StepSelection expects: the picture first, the tick fifth.
ObjectHandle AddGroup(kit::Parent list, const StepGroup& group, const Entry& entry, StepSelection& selection) {
    auto row = kit::Card(list, group.name, kit::Surface::Inset)
                   .Flow(ui::Flow::Row)
                   .AlignItems(kit::Align::Centre)
                   .Pad(8, 6)
                   .Gap(10);
    auto badge = kit::Block(row, "Picture", theme::blueBright, theme::roundRadius).Size(40, 40);
    kit::Symbol(badge, "Icon", entry.icon).At(kit::Anchor::Centre);
    auto words = kit::Column(row, "Words").Gap(0).FillWidth();
    kit::Text(words, "Title", entry.title).Bold().OneLine();
    kit::Text(words, "Blurb", entry.blurb, kit::Type::Caption).OneLine();
    kit::Text(row, "Length", Length(group), kit::Type::Caption).OneLine();
    // Floats over the whole row instead of taking a place in its flow, so a tap anywhere on the
    // row counts. It is still the fourth child, which is what makes the tick the fifth.
    kit::BlankButton(row, group.name, BIND(selection, ButSelected), kit::Tone::Plain).Float(kit::Anchor::Centre).Fill();
    kit::Symbol(row, "Tick", Icon::CheckCircle).Tint(theme::greenMid).Hidden();
    return row;
}

}  // namespace

void BuildLessonList(const SailingContext& scene) {
    auto& selection = scene.Get<StepSelection>();
    const auto dialog =
        kit::Dialog(scene.screen[Region::Dialogs], "StepSelection", "Lessons", BIND(selection, ButClosePanel), 720);
    // The dialog is hidden until StepSelection shows it, but its rows are all built at once.
    selection.goStepSelectionPanel = dialog.root.Hidden();
    selection.goScrollingPanel = dialog.body.Flow(ui::Flow::Grid).Gap(6);
    // Two columns put the eighteen groups in nine rows.
    dialog.body->columns = 2;
    for (std::size_t i = 0; i < std::size(entries); ++i) {
        // Keeps the index in allButs equal to the index in stepGroups, provided that the list was
        // empty before.
        selection.allButs.push_back(AddGroup(dialog.body, stepGroups[i], entries[i], selection));
    }
}

}  // namespace content

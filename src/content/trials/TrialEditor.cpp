/*
 * Builds the tools for making and changing time trials: a strip of choices, the construction
 * panels that it leads to, and a large form for the trial's fields. The panels hang under one
 * hidden overlay, which has to be stored in the display controller before any of them is made. The
 * form comes from a table of sections, and its inputs go to the form's component in the order of
 * that table. Presses go mainly to the hub, while a few controls that act on objects or paths call
 * the trial directly.
 */
#include <span>

#include "content/trials/Trials.h"
#include "content/ui/Kit.h"
#include "game/hub/DisplayController.h"
#include "game/hub/GameManager.h"
#include "timetrial/TTCreateUpdate.h"
#include "timetrial/TimeTrial.h"

namespace content {

using kit::Align, kit::Anchor, kit::Surface, kit::Tone, kit::Type;

namespace {

constexpr float tight = theme::space / 2;

struct FormField {
    const char* key;  // In the trial document, and so the input's name.
    const char* caption;
};

// The number of columns also picks the kind of input: a section with one column gets text areas,
// and others get single-line inputs.
struct FormSection {
    const char* heading;
    int columns;
    std::vector<FormField> fields;
};

// The order here is the order on the screen and in dataInputs. TTInstructions, for example,
// follows the five fields of the first section and so lands at index 5. The keys become the
// inputs' names, so renaming one changes what the form's data is called, while a caption can
// change freely.
std::vector<FormSection> FormSections() {
    return {
        {"The trial: its boat is a Dinghy, Yacht, SuperYacht or RIB",
         5,
         {{"Date_now", "Last written"},
          {"ID_display", "Author"},
          {"ID_uniq", "Author's id"},
          {"TTButtonText", "Name in the list"},
          {"TTBoatType", "Boat"}}},
        {"What the player reads at the start", 1, {{"TTInstructions", "Instructions"}}},
        {"Place and weather",
         4,
         {{"flTTOffsetX", "Start x"},
          {"flTTOffsetY", "Start height"},
          {"flTTOffsetZ", "Start z"},
          {"TTWindBaseDir", "Wind from, degrees"},
          {"TTWindBaseKn", "Wind, knots"},
          {"TTTideDir", "Tide from, degrees"},
          {"TTTideKn", "Tide, knots"},
          {"boatStartingAngle", "Start angle off the wind"}}},
        {"Rivals",
         5,
         {{"TTPathsInUse", "How many, 0 to 3"},
          {"TTPath1", "Path 1"},
          {"TTPath2", "Path 2"},
          {"TTPath3", "Path 3"},
          {"colideOnTTOther", "Solid, 1 or 0"}}},
        {"Controls: 1 is on",
         5,
         {{"showJoyRudder", "Rudder"},
          {"showJoyMainsheet", "Mainsheet"},
          {"showJoyMainsheetAuto", "Auto sheet button"},
          {"showJoySailor", "Sailor"},
          {"showJoySailorAuto", "Auto sailor button"},
          {"showJoyMainHalyard", "Halyard"},
          {"showJoyVangOut", "Vang and outhaul"},
          {"showJoyCentreboard", "Centreboard"},
          {"showJoyJibAuto", "Auto jib button"},
          {"showJoyJibPort", "Port jib sheet"},
          {"showJoyJibStarboard", "Starboard jib sheet"},
          {"useMainsheetAuto", "Auto sheet at start"},
          {"showTTPlayControls", "Play and pause"},
          {"showTTOtherControls", "Rewind and restart"}}},
        {"Hint hands: 1 is on",
         5,
         {{"showPointerEyeHide", "Eye button"},
          {"showPointerRudder", "Rudder"},
          {"showPointerMainsheet", "Mainsheet"},
          {"showPointerSailor", "Sailor"},
          {"showPointerTTPlay", "Play button"}}},
        {"Objects: one entry each, separated by commas",
         2,
         {{"stFlPXOb", "Position x"},
          {"stFlPYOb", "Height"},
          {"stFlPZOb", "Position z"},
          {"stFlRYOb", "Heading"},
          {"stFlSXOb", "Scale x"},
          {"stFlSZOb", "Scale z"},
          {"stFlSYOb", "Scale y"},
          {"stFlOpt1", "Patch direction"},
          {"stFlOpt2", "Patch knots"},
          {"stFlOpt3", "Spare option"},
          {"stInOpt4", "Patch priority"},
          {"stInIOb", "Entry number"},
          {"stInTOb", "Type number"},
          {"stStrNameOb", "Template"}}},
    };
}

void BuildForm(const SailingContext& scene) {
    GameManager& hub = scene.hub;
    auto& editor = scene.Get<TTCreateUpdate>();
    const auto dialog =
        kit::Dialog(scene.screen[Region::Dialogs], "TTForm", "Trial form", BIND(hub, ButTTUpdateCreateClose), 800);
    scene.display.goTTPanCreateUpdate = dialog.root.Hidden();

    auto find = kit::Row(dialog.header, "FindRow");
    // Sibling indices count from 0, so this moves the row to second place among the header's
    // children.
    find.Object().SetSiblingIndex(1);
    editor.inTTToFind = kit::Input(find, "InTTToFind", "Trial to copy").Width(130);
    kit::Button(find, "TTFind", "Find", Icon::Search, BIND(hub, ButTTFindAndLoad));
    // This button's handle is kept, as Create's is below, so that the editor can reach each of the
    // two; Find and Clear are only ever pressed.
    editor.goButUpdate = kit::Button(find, "TTUpdate", "Update", BIND(hub, ButTTUpdateExisting), Tone::Soft);
    kit::Button(find, "TTClear", "Clear", BIND(hub, ButTTClearAllFields), Tone::Soft);

    // The loop keeps the returned vector alive until it ends, so the references to sections and
    // fields hold throughout. The inputs do not depend on it afterwards, as the table's strings
    // are literals.
    for (const FormSection& section : FormSections()) {
        kit::Section(dialog.body, section.heading);
        auto grid = kit::Grid(dialog.body, "Fields", section.columns);
        for (const FormField& field : section.fields) {
            const auto holder = kit::Field(grid, field.caption);
            // Inputs are appended and the list is not emptied first, so the form must be built
            // once for each editor; a second build would leave every key in the list twice. One
            // build adds 52.
            editor.dataInputs.push_back(section.columns == 1 ? kit::TextArea(holder, field.key, "", 76)
                                                             : kit::Input(holder, field.key, ""));
        }
    }

    editor.txtSystemMessage = kit::Text(dialog.footer, "TTFormMessage", "").Bold().FillWidth();
    auto create = kit::Row(dialog.footer, "CreateRow");
    // One handle covers the toggle, the new id, Check and Create, so they can be hidden together.
    // The message lies outside the row and stays visible.
    editor.goRowCreate = create;
    // It has no handler, so switching it does nothing at once; its state counts when it is read
    // through the editor.
    editor.togCopyExistingPaths = kit::Toggle(create, "TogCopyExistingPaths", "Copy rivals", {}, true);
    editor.inTTToCreate = kit::Input(create, "InTTToCreate", "New id").Width(110);
    kit::Button(create, "TTCheck", "Check", BIND(hub, ButTTCheckEmpty));
    editor.goButCreate =
        kit::Button(create, "TTCreate", "Create", Icon::Add, BIND(hub, ButTTCreateNewTT), Tone::Success);
}

void BuildChoices(const SailingContext& scene) {
    GameManager& hub = scene.hub;
    // Among the notices, under the chat's input: clear of the trial's clock and play button above it.
    auto choices =
        kit::Card(scene.screen[Region::Notices], "TTPanEditChoices", Surface::Paper).Flow(ui::Flow::Row).Pad(tight);
    // Puts the strip second among the notices, whatever was added to that region before it. The
    // place depends on the chat's input being first.
    choices.Object().SetSiblingIndex(1);
    hub.goTTPanEditChoices = choices.Gap(tight).Hidden();

    // Only the hub's handlers tell these tiles apart. No handle to a single tile is kept, so they
    // are shown and hidden as a strip.
    const auto add = [&](kit::Name name, std::string_view text, Icon icon, ui::Handler<> onClick) {
        kit::TileButton(choices, name, text, icon, std::move(onClick), Tone::Soft).Size(60, 48).Pad(0);
    };
    add("TTConstructNew", "New", Icon::Add, BIND(hub, ButTTShowConstructNew));
    add("TTConstructEdit", "Objects", Icon::OpenWith, BIND(hub, ButTTShowConstructEdit));
    add("TTConstructSave", "Course", Icon::Upload, BIND(hub, ButTTShowConstructSaveObjects));
    add("TTConstructPath", "Rival", Icon::Route, BIND(hub, ButTTShowConstructSaveAPath));
    // The Build button in the replay row is bound to this same handler, so a change to
    // ButTTChoices affects both.
    add("TTConstructClose", "Done", Icon::Check, BIND(hub, ButTTChoices));
}

/// In the place of the dials and the inset view, which make way for it.
kit::Widget<ui::Image> ConstructionPanel(const SailingContext& scene, kit::Name name) {
    // The parent is the shared overlay, so goPanTTConstruction must be set by now. A panel is seen
    // only when both the overlay and the panel itself are shown, and both start hidden.
    const auto panel = kit::Card(scene.display.goPanTTConstruction, name, Surface::Paper)
                           .At(Anchor::TopRight)
                           .Pad(theme::space)
                           .Gap(tight);
    // Called for each panel, so the side region gives way whichever of them is open.
    kit::MakeWay(scene.screen[Region::Side], panel);
    return panel.Width(SailingScreen::sideSize.x).Hidden();
}

void BuildObjectPanel(const SailingContext& scene) {
    GameManager& hub = scene.hub;
    auto& trial = scene.Get<TimeTrial>();
    auto panel = ConstructionPanel(scene, "TTPanEdit");
    hub.goTTPanEdit = panel;

    // At most one button beside each drop-down, whose long names are shortened to fit; their lists show them whole.
    auto adding = kit::Row(panel, "Adding").Gap(tight);
    // The items keep the order of trialTemplateNames, so the chosen index is also an index into
    // that array. Reordering the names changes what an index means.
    hub.selTTNewObjectType =
        kit::Dropdown(adding, "TTNewObjectType", {trialTemplateNames.begin(), trialTemplateNames.end()}).FillWidth();
    kit::IconButton(adding, "TTAddObject", Icon::Add, BIND(hub, ButTTCreateNewObject), Tone::Primary);

    auto chosen = kit::Row(panel, "Chosen").Gap(tight);
    // Starts with no items, as there are no objects to list at build time. The trial holds the
    // handle to fill it, and hears directly when the choice changes.
    trial.TMPDropdownObjList = kit::Dropdown(chosen, "TTObjectList", {}, BIND(trial, ChangeCurrentObj)).FillWidth();
    kit::IconButton(chosen, "TTCopyObject", Icon::ContentCopy, BIND(hub, ButTTCreateCopyObj), Tone::Soft);

    auto editing = kit::Row(panel, "Editing").Gap(tight).AlignItems(Align::End);
    auto options = kit::Grid(editing, "Options", 4).Gap(tight).FillWidth();
    constexpr std::array captions{"From", "Knots", "Spare", "Priority"};
    // The inputs match the captions by index: at i = 2 the caption is Spare and the name is
    // TTOption3. TMPInOpt needs a place for each of the four captions. They all share one handler,
    // which is bound without an index and so is not told which input changed.
    for (std::size_t i = 0; i < captions.size(); ++i) {
        trial.TMPInOpt[i] = kit::Input(kit::Field(options, captions[i]), "TTOption" + std::to_string(i + 1), "",
                                       BIND(trial, UpdateOptionAll))
                                .MinWidth(0)
                                .Pad(theme::space, 0);
    }
    // Goes straight to the trial, which also holds the list of objects, while adding and copying
    // go through the hub.
    kit::IconButton(editing, "TTDeleteObject", Icon::Delete, BIND(trial, TTDelSelectedObject), Tone::Danger);
}

void BuildSavingPanels(const SailingContext& scene) {
    GameManager& hub = scene.hub;
    auto& trial = scene.Get<TimeTrial>();

    // Uploading the course and saving a run are separate panels with separate handles, so that the
    // hub can open one without the other.
    auto objects = ConstructionPanel(scene, "TTPanSaveObs");
    hub.goTTPanSaveObs = objects;
    kit::Text(objects, "Text",
              "Stores the objects as this trial's course, for every player. Load the trial again to sail it.",
              Type::Small);
    kit::Button(objects, "TTUpload", "Upload the course", Icon::Upload, BIND(hub, ButTTUploadObjects));

    auto path = ConstructionPanel(scene, "TTPanSavePath");
    hub.goTTPanSavePath = path;
    kit::Text(path, "Text", "Stores the run that you have just sailed in place of one of the rivals.", Type::Small);
    // The order of the items gives the slot: index 0 is boat 1 and index 2 is boat 3. Whatever
    // reads the choice through DropToSave relies on that order.
    trial.DropToSave = kit::Dropdown(path, "TTPathSlot", {"Boat 1, yellow", "Boat 2, blue", "Boat 3, orange"});
    kit::Button(path, "TTSavePath", "Save the run", Icon::Save, BIND(trial, SavePathWay));
}

}  // namespace

void BuildTrialEditor(const SailingContext& scene) {
    GameManager& hub = scene.hub;
    auto construction = kit::Overlay(scene.screen[Region::Popups], "PanTTConstruction").Hidden();
    // Must come before the first ConstructionPanel call below, which takes its parent from this
    // field.
    scene.display.goPanTTConstruction = construction;
    BuildChoices(scene);

    auto newTrial = ConstructionPanel(scene, "TTPanNew");
    hub.goTTPanNew = newTrial;
    kit::Button(newTrial, "TTOpenForm", "New trial from a copy", Icon::Article, BIND(hub, ButTTUpdateCreate));
    kit::Button(newTrial, "TTFieldEditor", "Leave for the field editor", BIND(hub, ButGoToFireUp), Tone::Soft);
    // Stored with the form's component although it stands in this panel, so the option is at hand
    // before the form is opened.
    scene.Get<TTCreateUpdate>().togShowOutlines = kit::Toggle(newTrial, "TogShowOutlines", "Load with markers", {});

    BuildObjectPanel(scene);
    BuildSavingPanels(scene);
    BuildForm(scene);
}

}  // namespace content

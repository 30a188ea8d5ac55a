/*
 * Builds the settings dialog and the SetPrefs component that runs it. Each option button calls a
 * SetPrefs method, while SetPrefs gets back only the button's small lamp. SetPrefs marks a choice
 * by tinting that lamp, and OptionLook reads the tint and colours the whole button to match. The
 * lamp's colour is thus the shared state between the two.
 */
#include "content/hud/SettingsPanel.h"

#include "game/PrefLimits.h"
#include "game/hub/SetPrefs.h"
#include "online/front/NewsScene.h"

namespace content {

namespace {

using kit::Tone, kit::Type;

/// A caption, followed by whatever is added.
kit::Widget<> Setting(kit::Parent column, std::string_view caption) {
    // The fixed caption width makes the options of all rows start at the same distance from the
    // left.
    auto row = kit::Row(column, "Setting").Gap(4);
    kit::Text(row, "Caption", caption, Type::Small).Bold().Width(68);
    return row;
}

/// Lights an option's button like any other choice while SetPrefs has marked its lamp.
class OptionLook final : public Component {
public:
    // Set by Option right after the component is added; LateUpdate uses it unchecked.
    Handle<ui::Image> lamp;

    void LateUpdate() override {
        // Compares the exact colour, so any tint other than `colButChecked` counts as not chosen.
        const bool chosen = lamp->GetColor() == SetPrefs::colButChecked;
        // Switches off only the lamp's drawing. Its colour can still be read, and this component
        // sits on the button, so a later choice is noticed.
        lamp->SetEnabled(chosen);
        GetComponent<ui::Image>()->SetColor(chosen ? theme::accent : theme::tintOnLight);
    }
};

/// Gives the lamp that SetPrefs tints.
ObjectHandle Option(kit::Parent row, std::string_view text, ui::Handler<> onClick) {
    // Named after the handler because texts repeat: "Easy" occurs in three rows. The name must be
    // read before the handler is moved into the button.
    const std::string name = "Setting" + std::string(onClick.Name());
    auto button =
        kit::Button(row, name, text, std::move(onClick), Tone::Soft).FillWidth().Pad(2, 0).TextSize(theme::smallSize);
    // Starts clear and floats over the button's lower edge, so it doesn't push the text aside.
    auto lamp =
        kit::Block(button, "Lamp", theme::clear, theme::roundRadius).Size(22, 3).Float(kit::Anchor::Bottom, 0, 5);
    button.With<OptionLook>()->lamp = lamp;
    return lamp;
}

// Each array follows the numbers of the handlers, so ButP1R2B1 belongs to index 0. The braces also
// fix the order of the calls, and with it the order of the buttons on the row.
void BuildControlsAndDisplay(kit::Parent column, SetPrefs& prefs) {
    prefs.p1R1Sensitivity =
        kit::Slider(Setting(column, "Stick speed"), "Sensitivity", {sensitivityLimit.min, sensitivityLimit.max, 1},
                    BIND(prefs, ButP1R1Sensitivity))
            .FillWidth();
    auto row = Setting(column, "Sounds");
    prefs.p1R2 = {Option(row, "Race", BIND(prefs, ButP1R2B1)), Option(row, "Player", BIND(prefs, ButP1R2B2)),
                  Option(row, "Boat", BIND(prefs, ButP1R2B3))};
    row = Setting(column, "Show");
    prefs.p1R3 = {Option(row, "Boat trail", BIND(prefs, ButP1R3B1)), Option(row, "Stick help", BIND(prefs, ButP1R3B2))};
    // Stands on the "Show" row with the two options above, but has a field of its own, as does the
    // wind slider.
    prefs.p1R5B4 = Option(row, "Room info", BIND(prefs, ButP1R5B4));
    prefs.pTR5B4 = Option(row, "Wind slider", BIND(prefs, ButPTR5B4));
    row = Setting(column, "Inset view");
    prefs.p1R4 = {Option(row, "None", BIND(prefs, ButP1R4B1)), Option(row, "Upwind", BIND(prefs, ButP1R4B2)),
                  Option(row, "Above", BIND(prefs, ButP1R4B3)), Option(row, "Above once", BIND(prefs, ButP1R4B4))};
}

// The lambdas below use `row` by reference, so an option goes to whichever row was started last.
void BuildLevels(kit::Parent column, SetPrefs& prefs) {
    auto row = Setting(column, "Mode");
    prefs.pmR1 = {Option(row, "Racing", BIND(prefs, ButPmR1B1)), Option(row, "Training", BIND(prefs, ButPmR1B2))};
    // Outside developer mode no button is made and the handle is empty, so `pmR3B4`, `pmR4B4` and
    // `pmR5B4` can't be relied on to refer to a lamp.
    const auto forDevelopers = [&](std::string_view text, ui::Handler<> onClick) {
        return NewsScene::devMode ? Option(row, text, std::move(onClick)) : ObjectHandle{};
    };
    forDevelopers("Reapply", BIND(prefs, ButP1R3B3));
    const auto level = [&](std::string_view caption, ui::Handler<> easy, ui::Handler<> medium, ui::Handler<> hard) {
        // Replaces the outer `row`, which is how the "Spare" option that follows a level ends up
        // beside "Hard".
        row = Setting(column, caption);
        return std::array{Option(row, "Easy", std::move(easy)), Option(row, "Medium", std::move(medium)),
                          Option(row, "Hard", std::move(hard))};
    };
    prefs.pmR3 = level("Boat", BIND(prefs, ButPmR3B1), BIND(prefs, ButPmR3B2), BIND(prefs, ButPmR3B3));
    prefs.pmR3B4 = forDevelopers("Spare", BIND(prefs, ButPmR3B4));
    prefs.pmR4 = level("Races", BIND(prefs, ButPmR4B1), BIND(prefs, ButPmR4B2), BIND(prefs, ButPmR4B3));
    prefs.pmR4B4 = forDevelopers("Spare", BIND(prefs, ButPmR4B4));
    prefs.pmR5 = level("Training", BIND(prefs, ButPmR5B1), BIND(prefs, ButPmR5B2), BIND(prefs, ButPmR5B3));
    prefs.pmR5B4 = forDevelopers("Spare", BIND(prefs, ButPmR5B4));
}

// The object names and the handlers are numbered differently: Website is named ButPmR1B3 but calls
// ButPmR2B1. Go by the handler when tracing a button.
void BuildLinks(kit::Parent footer, SetPrefs& prefs) {
    kit::Button(footer, "ButPmR1B3", "Website", BIND(prefs, ButPmR2B1), Tone::Soft);
    kit::Button(footer, "SendEmail", "Feedback", BIND(prefs, ButPmR2B2), Tone::Soft);
    kit::Button(footer, "ButPmR2B4", "Privacy", BIND(prefs, ButPmR2B3), Tone::Soft);
    kit::Button(footer, "SettingsLegal", "Legal", BIND(prefs, ButPmR2B5), Tone::Soft);
    kit::Button(footer, "SettingsHelp", "Guided tour", Icon::Help, BIND(prefs, ButHelpTill));
}

}  // namespace

// Adds SetPrefs to `owner` before anything else, since every handler here binds to it. The
// returned reference points to that component, which `owner` holds.
SetPrefs& BuildSettingsPanel(GameObject& owner, kit::Parent dialogs, bool inSailingScene) {
    auto& prefs = owner.AddComponent<SetPrefs>();
    prefs.inSailingScene = inSailingScene;
    const auto dialog = kit::Dialog(dialogs, "SettingPanel", "Settings", BIND(prefs, ButSettings), 780);
    prefs.goSettingPanel = dialog.root.Hidden();

    auto columns = kit::Row(dialog.body, "Columns").Gap(20).AlignItems(kit::Align::Start);
    // The columns share the free width 4 to 3, as the inset view's row has four options and a
    // level's row has three: of 700, 400 go here and 300 to the levels.
    BuildControlsAndDisplay(kit::Column(columns, "ControlsAndDisplay").Gap(6).FillWidth(4), prefs);
    BuildLevels(kit::Column(columns, "Levels").Gap(6).FillWidth(3), prefs);
    prefs.versionNumber = kit::Text(dialog.body, "VersionNumber", "", Type::Caption).OneLine();
    BuildLinks(dialog.footer, prefs);
    return prefs;
}

}  // namespace content

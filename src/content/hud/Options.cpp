/*
 * Builds the options dialog and the wind slider at the foot of the screen, both hidden at first.
 * Nearly all state lives in the controls themselves: the hub receives a handle to each toggle and
 * slider and is called when one changes. The game manager must therefore exist before BuildOptions
 * runs.
 */
#include "content/hud/Hud.h"
#include "game/PrefLimits.h"
#include "game/hub/GameManager.h"

namespace content {

namespace {

// The dialog's own close handler is ButCheat, the same one that the Options button in the top bar
// calls, so that method serves both opening and closing.
void BuildOptionsPanel(const SailingContext& scene) {
    GameManager& hub = scene.hub;
    const auto dialog = kit::Dialog(scene.screen[Region::Dialogs], "OptionsPanel", "Options", BIND(hub, ButCheat), 640);
    hub.goPanCheat = dialog.root.Hidden();
    auto columns = kit::Row(dialog.body, "Columns").Gap(32).AlignItems(kit::Align::Start);

    auto water = kit::Column(columns, "OnTheWater").Gap(2).FillWidth();
    kit::Section(water, "Draw on the water");
    // Most toggles here share ShowCheats, and the hub holds a separate handle to each of them. A
    // new toggle of this kind needs its own field in the hub as well as the shared handler.
    hub.togBoatWindShadow = kit::Toggle(water, "TogBoatWindShadow", "Boats' wind shadows", BIND(hub, ShowCheats));
    hub.togWindDirections = kit::Toggle(water, "TogWindDirections", "Wind around islands", BIND(hub, ShowCheats));
    hub.togTideShadow = kit::Toggle(water, "TogTideShadow", "Tide around islands", BIND(hub, ShowCheats));
    hub.togSuggestedTracks = kit::Toggle(water, "TogSuggestedTracks", "Suggested race tracks", BIND(hub, ShowCheats));

    auto sailing = kit::Column(columns, "Sailing").Gap(2).FillWidth();
    kit::Section(sailing, "Sailing");
    hub.togWindOverride = kit::Toggle(sailing, "TogWindOverride", "Choose my own wind speed", BIND(hub, ShowCheats));
    // Has no handler, so a change takes effect only where the hub's handle is read.
    hub.togAllowPump = kit::Toggle(sailing, "TogAllowPump", "Pumping the sail adds power", {});
    hub.noRudderAvail =
        kit::Toggle(sailing, "TogNoRudder", "Offer sailing without a rudder", BIND(hub, ToggleNoRudderOpt));
    hub.togShowDetailedUI = kit::Toggle(sailing, "TogShowDetailedUI", "Detailed speed readouts", BIND(hub, ShowCheats));

    kit::Text(dialog.footer, "Note", "Closing this panel takes your boat back to the start.", kit::Type::Caption)
        .FillWidth();
    auto clear = kit::Button(dialog.footer, "OptionsRestart", "Close and hide the inset", Icon::VisibilityOff,
                             BIND(hub, CloseChoicePanels), kit::Tone::Soft);
    // Runs in addition to CloseChoicePanels on the same press.
    clear->onClick.Add(BIND(hub, StepControlStuff));
}

void BuildWindAdjust(const SailingContext& scene) {
    GameManager& hub = scene.hub;
    auto panel = kit::Card(scene.screen[Region::Foot], "WindAdjust").Flow(ui::Flow::Row).AlignItems(kit::Align::Centre);
    // As wide as the side column, 250, which is less than the 326 of the foot; the foot keeps it
    // to the right.
    hub.goPanWindAdj = panel.Width(SailingScreen::sideSize.x).Pad(10, 2).Gap(4).Hidden();
    hub.useWindAdjTog = kit::Toggle(panel, "UseWindAdj", "Wind", BIND(hub, ButUseWindAdj)).TextSize(theme::smallSize);
    // The slider may shrink below its usual minimum and takes what the toggle, value and unit
    // leave over.
    hub.windAdjSlider = kit::Slider(panel, "WindAdjSlider", {windAdjustLimit.min, windAdjustLimit.max, 5, true},
                                    BIND(hub, SliderWindAdj))
                            .MinWidth(0)
                            .FillWidth();
    // A fixed width with the text to the right keeps the slider and the unit still when the value
    // goes from one digit to two.
    hub.goWindTrueAdjDis =
        kit::Text(panel, "WindAdjValue", "", kit::Type::Body).Bold().Width(20).TextAt(kit::Anchor::Right);
    kit::Text(panel, "Unit", "kn", kit::Type::Caption);
}

}  // namespace

void BuildOptions(const SailingContext& scene) {
    BuildOptionsPanel(scene);
    BuildWindAdjust(scene);
}

}  // namespace content

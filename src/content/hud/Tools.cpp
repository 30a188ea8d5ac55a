// The right half of the top bar.

#include "content/hud/Hud.h"
#include "content/hud/SettingsPanel.h"
#include "game/hub/DisplayController.h"
#include "game/hub/GameManager.h"
#include "game/hub/SetPrefs.h"

namespace content {

namespace {

using kit::Anchor, kit::Tone, kit::Type;

// Nests two objects: the outer overlay goes to the display controller, the card inside it to the
// hub. The card alone starts hidden, and both have to be active before the tools can be seen.
void BuildCoachPanel(const SailingContext& scene) {
    GameManager& hub = scene.hub;
    scene.display.goCoachesPanel = kit::Overlay(scene.screen[Region::Popups], "CoachesPanel");
    auto panel = kit::Card(scene.display.goCoachesPanel, "CoachGroup", kit::Surface::Paper);
    hub.panCoachGroup = panel.At(Anchor::TopRight).Width(SailingScreen::sideSize.x).Pad(8).Gap(6).Hidden();
    kit::Section(panel, "Coach's tools");
    // Six buttons in three columns fill two rows, which take 2 * 66 + 6 = 138 in height with the
    // gap.
    auto tools = kit::Grid(panel, "CoachTools", 3).Gap(6);
    // Two rows of these cover the dials and the inset view.
    constexpr float toolHeight = 66;
    // Returns the tile so that a caller can keep its handle, as the freeze button does.
    const auto tool = [&](kit::Name name, std::string_view caption, Icon icon, ui::Handler<> onClick) {
        return kit::TileButton(tools, name, caption, icon, std::move(onClick), Tone::Primary)
            .Pad(2, 6)
            .Height(toolHeight);
    };
    tool("CoachRack", "Line up", Icon::Groups, BIND(hub, ButCoachRack));
    tool("CoachRack45", "Upwind", Icon::Navigation, BIND(hub, ButCoachRack45));
    hub.butFreeze = tool("CoachFreeze", "Freeze", Icon::AcUnit, BIND(hub, ButFreeze));
    tool("CoachVang", "Half vang", Icon::SwapVert, BIND(hub, ButVangPreset));
    tool("CoachNoRudder", "No rudder", Icon::Cancel, BIND(hub, ButNoRudderOpt));
    // Written out because `tool` fixes the primary tone. It runs the same hub handler as the Coach
    // button in the bar.
    kit::TileButton(tools, "CoachClose", "Close", Icon::Close, BIND(hub, ButCoachHat), Tone::Soft)
        .Pad(2, 6)
        .Height(toolHeight);
}

}  // namespace

void BuildReadouts(const SailingContext& scene) {
    auto panel = kit::Card(scene.screen[Region::Tools], "WindSpeedPanel").Size(108, SailingScreen::barHeight);
    scene.display.goWindSpeedPanel = panel.Radius(theme::controlRadius).Pad(8, 0).Gap(0).Justify(kit::Align::Centre);
    kit::Text(panel, "WindSpeedUI", "", Type::Small).Bold().OneLine();
    kit::Text(panel, "BoatSpeedUI", "", Type::Small).Bold().OneLine();
}

// The hide button is a child of the bar and not of the group, so it stays when `goTopRightPan` is
// hidden.
void BuildTools(const SailingContext& scene) {
    GameObject& bar = scene.screen[Region::Tools];
    auto group = kit::Row(bar, "TopRightPan").Gap(4);
    scene.display.goTopRightPan = group;
    scene.hub.butCoachHat = BarButton(group, "Coach", "Coach", Icon::Sports, BIND(scene.hub, ButCoachHat)).Hidden();
    BuildCoachPanel(scene);
    // Has to come before the Settings button, whose click is bound to the SetPrefs returned here.
    // That component sits on the group's own object, while its dialog goes to the dialogs region.
    SetPrefs& settings = BuildSettingsPanel(group.Object(), scene.screen[Region::Dialogs], true);
    BarButton(group, "Settings", "Settings", Icon::Settings, BIND(settings, ButSettings));
    // Last, so that it stays under the finger when it has hidden the others.
    scene.display.goButHideShow =
        BarButton(bar, "ButHideCycle", "Screen", Icon::Visibility, BIND(scene.display, ButHideShow));
}

}  // namespace content

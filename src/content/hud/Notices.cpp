// What comes and goes under the middle of the top bar.

#include "content/hud/Hud.h"
#include "game/hub/DisplayController.h"
#include "game/hub/FrameRate.h"
#include "game/hub/GameManager.h"

namespace content {

namespace {

using kit::Surface, kit::Type;

// A card that sets its children side by side, for notices made of an icon and a short text.
kit::Widget<ui::Image> Pill(kit::Parent parent, kit::Name name) {
    return kit::Card(parent, name)
        .Flow(ui::Flow::Row)
        .AlignItems(kit::Align::Centre)
        .Radius(theme::controlRadius)
        .Pad(10, 4)
        .Gap(6);
}

void BuildRoomInfo(const SailingContext& scene) {
    auto panel = Pill(scene.screen[Region::Notices], "PanelRoomInfo").Hidden();
    // The hub and the display controller each hold the same panel, so either can show or hide it.
    scene.hub.goPanelRoomInfo = scene.display.goPanelRoomInfo = panel;
    scene.hub.goIconOrvela = kit::Symbol(panel, "IconOrvela", Icon::Code, 18).Tint(theme::orangeMid).Hidden();
    scene.hub.goRoomInfo = kit::Text(panel, "RoomInfo", "", Type::Caption).Centred();
    auto frameRate = kit::Text(panel, "FPS", "", Type::Caption).Hidden();
    // Sits on the label itself, which stays hidden until `goFPS` is switched on.
    frameRate.Object().AddComponent<FrameRate>();
    scene.display.goFPS = frameRate;
}

void BuildPromo(const SailingContext& scene) {
    GameManager& hub = scene.hub;
    auto banner = kit::Button(scene.screen[Region::Notices], "NewPromo", "New lessons to try", Icon::School,
                              BIND(hub, ButGoPromo), kit::Tone::Warning);
    // Added to the ButGoPromo handler, so one press runs both.
    banner->onClick.Add([hub = Handle<GameManager>(hub)] { hub->ButGoSteps(); });
    hub.goNewPromo = banner;
}

}  // namespace

// The order of creation is the order down the column, with the room info on top. Hidden notices
// take no room, so whichever are shown close up under the bar.
void BuildNotices(const SailingContext& scene) {
    GameManager& hub = scene.hub;
    GameObject& column = scene.screen[Region::Notices];
    BuildRoomInfo(scene);
    BuildPromo(scene);

    auto frozen = Pill(column, "FreezeIndicator").Tint(theme::orangeMid);
    kit::Symbol(frozen, "Icon", Icon::AcUnit, 18);
    kit::Text(frozen, "Text", "The coach has frozen the room", Type::Small).Bold();
    hub.freezeIndicator = frozen.Hidden();

    // The hub gets only the card, so the words must be set through its child named "Text". The
    // bonus below has a handle of its own for its text.
    auto step = kit::Card(column, "OnBoardStepText", Surface::Frost).Radius(theme::controlRadius).Pad(12, 6);
    kit::Text(step, "Text", "", Type::Small).Bold().Centred();
    hub.goOnBoardStepText = step.Hidden();

    auto bonus = kit::Card(column, "BonusPanel").Pad(16, 8);
    hub.bonusText = kit::Text(bonus, "BonusText", "", Type::Body).Bold().Centred();
    hub.goBonusPanel = bonus.Hidden();

    // The boat finds these three by name.
    auto countdown = Pill(column, "CountdownPanel").Radius(theme::roundRadius).Pad(14, 3).Hidden();
    kit::Text(countdown, "CountdownHeading", "", Type::Heading).Tint(theme::yellowBright);
    // The minimum width and digits of equal width keep the panel from changing size as the time
    // counts down.
    kit::Text(countdown, "CountdownTimeDisplay", "", Type::Title).MinWidth(34).OneLine()->style.evenDigits = true;

    hub.testTextRight = kit::Text(column, "TestTextRight", "", Type::Small).Shadowed().Hidden();
}

}  // namespace content

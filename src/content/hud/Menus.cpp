// The left half of the top bar, and what drops down from it.

#include "content/hud/Hud.h"
#include "game/camera/CameraControl.h"
#include "game/hub/DisplayController.h"
#include "game/hub/GameManager.h"

namespace content {

namespace {

using kit::Anchor, kit::Tone, kit::Type;

// With this gap and buttons 50 wide, the widest activity row is the explore row: 4 x 50 + 3 x 4 =
// 212. With Leave, Go and the region's own gaps of 4, the buttons come to 50 + 4 + 50 + 4 + 212 =
// 320, inside the 336 of the Menus region. Another button in that row would not fit.
constexpr float barGap = 4;

// Both handles are returned because callers differ: some keep the button alone, others also hand
// the badge to the hub.
struct MenuEntry {
    kit::Widget<ui::Button> button;
    ObjectHandle badge;  ///< The disc behind the icon, which the hub tints.
};

// Builds the row from left to right as badge, words, chevron. The words fill the spare width,
// which pushes the chevron to the right end. `onClick` is only the first handler; a caller can add
// more through the returned button.
MenuEntry AddEntry(kit::Parent menu, kit::Name name, Icon icon, std::string_view title, std::string_view blurb,
                   ui::Handler<> onClick) {
    auto button = kit::BlankButton(menu, name, std::move(onClick)).Pad(8, 6).Gap(10).Justify(kit::Align::Start);
    auto badge = kit::Block(button, "Badge", theme::blueBright, theme::roundRadius).Size(40, 40);
    kit::Symbol(badge, "Icon", icon).At(Anchor::Centre).Tint(theme::white);
    auto words = kit::Column(button, "Words").Gap(0).FillWidth();
    kit::Text(words, "Title", title, Type::Heading);
    kit::Text(words, "Blurb", blurb, Type::Caption);
    kit::Symbol(button, "Chevron", Icon::ChevronRight);
    return {button, badge};
}

/// Covers the water, so that a touch beside a drop-down closes it.
kit::Widget<ui::Button> Backdrop(kit::Parent parent, kit::Name name, ui::Handler<> onClick) {
    return kit::BlankButton(parent, name, std::move(onClick), Tone::Plain).Fill().Pad(0);
}

// Puts the whole overlay, backdrop included, in `goMenuBackground`, then gives the hub a handle
// for each entry it has to reach later.
void BuildGoMenu(const SailingContext& scene) {
    GameManager& hub = scene.hub;
    auto root = kit::Overlay(scene.screen[Region::Popups], "GoMenu");
    hub.goMenuBackground = root;
    // Made before the card so that it lies behind it: a touch on an entry reaches the entry, and a
    // touch beside the card reaches the backdrop.
    Backdrop(root, "GoMenuBackdrop", BIND(hub, ButGoMenuBack));
    auto menu = kit::Card(root, "GoMenuList", kit::Surface::Paper).At(Anchor::TopLeft).Width(324).Pad(8).Gap(6);

    hub.goMenuExplore = AddEntry(menu, "GoMenuExplore", Icon::Sailing, "Free sailing", "Any boat, the whole harbour",
                                 BIND(hub, ButGoSailing))
                            .button;
    const auto train = AddEntry(menu, "GoMenuTrain", Icon::School, "Training", "Learn to sail, one step at a time",
                                BIND(hub, ButGoSteps));
    // A second handler on the same button, so one press both calls ButGoSteps and counts through
    // TrainingVisits.
    train.button->onClick.Add(BIND(hub, TrainingVisits));
    hub.goMenuTrain = train.button;
    // In spite of its name this field receives the badge, not the button, which goes to
    // `goMenuTrain`. The race entry below is split the same way.
    hub.butGoTraining = train.badge;
    hub.goMenuTT = AddEntry(menu, "GoMenuTT", Icon::Timer, "Time trials", "Beat the clock and recorded rivals",
                            BIND(hub, ButTTOpenSelection))
                       .button;
    const auto race =
        AddEntry(menu, "GoMenuRace", Icon::Flag, "Race", "Take on everyone in this room", BIND(hub, ButGoRacing));
    hub.goMenuRace = race.button;
    hub.butGoRacing = race.badge;

    // Uses the backdrop's handler to leave the menu and adds the question as a second one.
    auto advice = kit::Button(menu, "GoMenuAdvice", "Not sure where to start?", Icon::Help, BIND(hub, ButGoMenuBack),
                              Tone::Plain);
    advice->onClick.Add(BIND(hub, ButAskQuestionSail));
    // Comes last, when the hub already holds the handles of the menu and its entries.
    hub.ShowGoMenuList(false);
}

/// What the player can see, changed without leaving the activity. Gives the handler that opens it.
ui::Handler<> BuildViewMenu(const SailingContext& scene) {
    GameManager& hub = scene.hub;
    auto root = kit::Overlay(scene.screen[Region::Popups], "ViewMenu").Hidden();
    // One handler serves both ways: a press on View opens the hidden menu, and the backdrop,
    // reachable only while the menu is open, closes it. It captures the handle by value because it
    // outlives this function.
    ui::Handler<> flip = [menu = ObjectHandle(root)] { SetActive(menu, !IsActive(menu)); };
    Backdrop(root, "ViewMenuBackdrop", flip);

    auto menu = kit::Card(root, "ViewMenuList", kit::Surface::Paper).At(Anchor::TopLeft).Width(324).Pad(10).Gap(4);
    auto buttons = kit::Grid(menu, "ViewButtons", 3).Gap(6);
    // Unlike the buttons of the bar below, these tiles get no closing handler here, so that a
    // player can press one several times and watch the result.
    kit::TileButton(buttons, "NextCamera", "Next camera", Icon::Videocam,
                    BIND(scene.Get<CameraControl>(), CycleCameraPosition), Tone::Primary);
    hub.butCameraSlew = kit::TileButton(buttons, "CameraSlew", "Camera return", Icon::Autorenew,
                                        BIND(hub, ButSlewCamera), Tone::Primary);
    kit::TileButton(buttons, "WindShadow", "Wind shadow", Icon::Air, BIND(hub, ButShowWindShadow), Tone::Primary);
    hub.autoCameraSlewTog =
        kit::Toggle(menu, "TogCameraSlew", "Camera swings back astern", BIND(hub, ToggleAllowCameraSlew), true);
    hub.togShowInstruments =
        kit::Toggle(menu, "TogShowInstruments", "Instruments", BIND(scene.display, ShowInstruments));
    // The empty handler means that a change notifies nobody; the value has to be read through the
    // hub's handle.
    hub.togShowNoGoZone = kit::Toggle(menu, "TogShowNoGoZone", "No-go zone when heading upwind", {});

    // The Popups region is padded to start below the top bar, so the backdrop doesn't cover the Go
    // button, and that button has to close this menu itself. It sets the menu inactive instead of
    // flipping it, or Go would open a closed view menu. MenuGroup must already exist, and each of
    // its children must carry a ui::Button.
    for (GameObject* button : scene.screen[Region::Menus].FindChild("MenuGroup")->Children()) {
        button->GetComponent<ui::Button>()->onClick.Add([menu = ObjectHandle(root)] { SetActive(menu, false); });
    }
    return flip;
}

// Makes one row per activity, all hidden at first, since a hidden row takes no room and the rows
// share one place. The explore and race rows both get a copy of `openViewMenu`, so they open the
// same menu.
void BuildTopRows(const SailingContext& scene, kit::Parent parent, const ui::Handler<>& openViewMenu) {
    GameManager& hub = scene.hub;
    const auto topRow = [&](kit::Name name) { return kit::Row(parent, name).Gap(barGap).Hidden(); };

    hub.goTopRowExplore = topRow("TopRowExplore");
    hub.butGoBoatSel = BarButton(hub.goTopRowExplore, "Boats", "Boats", Icon::DirectionsBoat, BIND(hub, ButBoatSel));
    hub.butGoCheat = BarButton(hub.goTopRowExplore, "Options", "Options", Icon::Tune, BIND(hub, ButCheat));
    BarButton(hub.goTopRowExplore, "ExploreView", "View", Icon::Videocam, openViewMenu);
    auto anchor = BarButton(hub.goTopRowExplore, "Anchor", "Anchor", Icon::Anchor, BIND(hub, ButAnchor));
    // The hub gets the small lamp on the Anchor button here, not the button itself.
    hub.butSkyHook =
        kit::Block(anchor, "Lamp", theme::blueBright, theme::roundRadius).Size(8, 8).Float(Anchor::TopRight, -4, -4);
    hub.goTopRowExplore->SetActive(true);

    hub.goTopRowRace = topRow("TopRowRace");
    BarButton(hub.goTopRowRace, "RaceView", "View", Icon::Videocam, openViewMenu);
    BarButton(hub.goTopRowRace, "RaceBonus", "Bonus", Icon::Star, BIND(hub, ShowRaceBonus));

    hub.goTopRowTrain = topRow("TopRowTrain");
    hub.butGoSteps = BarButton(hub.goTopRowTrain, "Lessons", "Lessons", Icon::School, BIND(hub, ButGoSteps));
    // As tall as the bar's buttons, so that the step number lines up with Lessons beside it. The
    // number starts empty and the card hidden.
    auto level = kit::Card(hub.goTopRowTrain, "StepLevelGroup").Height(SailingScreen::barHeight).Pad(10, 0).Gap(0);
    hub.stepLevelGroup = level.Radius(theme::controlRadius).Justify(kit::Align::Centre).Hidden();
    kit::Text(level, "Caption", "Step", Type::Caption).Centred();
    hub.stepLevel = kit::Text(level, "StepLevel", "", Type::Body).Bold().Centred().OneLine();

    hub.goTopRowTT = topRow("TopRowTT");
}

}  // namespace

// Sets the minimums to zero before the fixed 50 x 44, because a larger minimum from the tile would
// win over the size and upset the sums of the bar.
kit::Widget<ui::Button> BarButton(kit::Parent parent, kit::Name name, std::string_view caption, Icon icon,
                                  ui::Handler<> onClick, kit::Tone tone) {
    constexpr Vec2 size = SailingScreen::barButtonSize;
    return kit::TileButton(parent, name, caption, icon, std::move(onClick), tone)
        .MinWidth(0)
        .MinHeight(0)
        .Size(size.x, size.y)
        .Pad(0)
        .Gap(0)
        .OneLine();
}

void BuildMenus(const SailingContext& scene) {
    GameObject& bar = scene.screen[Region::Menus];
    scene.display.goHomeButton = BarButton(bar, "Home", "Leave", Icon::Home, BIND(scene.hub, LeaveMyRoom));
    // Home stays outside this group, so it doesn't receive the handler that closes the view menu.
    auto group = kit::Row(bar, "MenuGroup");
    scene.display.goMenuGroup = group;
    BarButton(group, "Go", "Go", Icon::Menu, BIND(scene.hub, ButGoMenu), Tone::Primary);
    scene.display.goTopLeftPan = kit::Row(bar, "TopLeftPan");

    BuildGoMenu(scene);
    // BuildViewMenu runs first, as its result is an argument, and it searches the bar for
    // MenuGroup. The group and its Go button must therefore be made above.
    BuildTopRows(scene, scene.display.goTopLeftPan, BuildViewMenu(scene));
}

}  // namespace content

/*
 * Builds the spoken help for two places, the launcher and the sailing screen, from a table of
 * pages for each. BuildFrame makes the part they share: a hidden frame with one hidden panel per
 * page and a row of buttons bound to the help object, which receives the handles and does the
 * paging. BuildSailingHelp adds a repeat button, labels for the sticks and hands that point at
 * controls. Each page's sound is registered with the AudioManager as the page is built, so that
 * component must already exist.
 */
#include "content/sounds/Sounds.h"
#include "content/training/Pointers.h"
#include "content/training/Training.h"
#include "game/hub/AudioManager.h"
#include "game/hub/DisplayController.h"
#include "game/training/HelpIcons.h"
#include "game/training/HelpSteps.h"
#include "game/training/HelpStepsSailing.h"

namespace content {
namespace {

using kit::Anchor, kit::Tone, kit::Type;
using Targets = std::vector<std::string_view>;

// One page of help. An empty target list is allowed and means that nothing is highlighted.
struct HelpPage {
    std::string_view title;
    // A key rather than the words themselves. It names the page's panel, finds the text and the
    // clip, and becomes the name under which the sound is registered, so changing it in a table
    // changes all four.
    std::string_view speech;  ///< the explanation that is both shown and spoken
    Targets targets;          ///< what it points at: the first of these that is on screen
};

// Const and not constexpr, because Targets is a vector and its heap storage cannot outlive
// constant evaluation.
const HelpPage launcherPages[] = {
    {"Welcome", "HelpWelcome", {}},
    {"Name and region", "HelpRegionName", {"BoatName"}},
    {"Settings", "HelpSettings", {"ButSettings"}},
    {"Difficulty", "HelpSettingsDifficulty", {"ButSettings"}},
    {"Friends, or anyone", "HelpRandomFriends", {"ButSailWithFriends", "ButSailPublic"}},
};

// The position in this table decides the screen number: the first entry belongs to
// HelpStepsSailing::firstScreen, the next to the number after it. Inserting a page shifts all
// those that follow.
const HelpPage sailingPages[] = {
    {"The camera", "HelpCamera", {}},
    {"The wind", "HelpWindDirection", {"WindSpeedPanel"}},
    {"Steering", "HelpSteering", {"JoystickRudder"}},
    {"Close quarters", "HelpSteerPontoons", {"JoystickRudder"}},
    {"Going upwind", "HelpUpwind", {"JoystickRudder"}},
    {"The automatic sheet", "HelpAutoSail", {"ButAutoMain"}},
    {"The mainsheet", "HelpManualSail", {"JoystickMainsheet", "ButAutoMain"}},
    {"Balance", "HelpSailorSide", {"JoystickSailor", "ButAutoWeight"}},
    {"The instruments", "HelpBottomPanel", {"InstrumentPanel"}},
    {"The second view", "HelpViewport", {"ViewportBorder"}},
    {"Things to do", "HelpMode", {"MenuGroup"}},
    {"There is more", "HelpMore", {"TopLeftPan"}},
    {"Help is always here", "HelpAnytime", {"Settings"}},
};

// Builds one page, hidden, and registers its speech. The index counts from 0 and must be below the
// number of pages.
ObjectHandle AddHelpPage(kit::Parent frame, std::span<const HelpPage> pages, std::size_t index) {
    const HelpPage& page = pages[index];
    auto panel = kit::Column(frame, page.speech).Gap(3).Hidden();
    auto heading = kit::Row(panel, "Heading");
    kit::Text(heading, "Title", page.title, Type::Heading).Tint(theme::accent).FillWidth();
    // Shown counting from 1: index 2 of the thirteen sailing pages reads "3 of 13".
    kit::Text(heading, "Count", fmt::format("{} of {}", index + 1, pages.size()), Type::Caption).OneLine();
    kit::Text(panel, "Text", SpeechText(page.speech), Type::Small);
    if (!page.targets.empty()) AddHighlight(panel, page.targets);

    // The name is copied into a string of its own, while the table holds only a view. Entries are
    // appended, so building the same pages twice would list their sounds twice.
    FindComponent<AudioManager>()->sounds.push_back(
        {.name = std::string(page.speech), .clip = Speech(page.speech), .volume = 0.9f});
    return panel;
}

/// Builds the frame and its pages, and gives the row of buttons, in which "back" stands first.
template <class Help>
kit::Widget<> BuildFrame(kit::Widget<ui::Image> frame, Help& help, std::span<const HelpPage> pages) {
    // The frame is hidden as well as each page in it, so both the frame and a page must be shown
    // before anything is seen.
    help.helpPanel = frame.Pad(12, 8).Gap(4).Hidden();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // PanelOfScreen gives access to the field itself, which is why it can be assigned to. Page
        // 0 goes to firstScreen, page 4 to firstScreen + 4.
        help.PanelOfScreen(Help::firstScreen + static_cast<int>(i)) = AddHelpPage(frame, pages, i);
    }
    // Added after the pages, so that the buttons come below whichever page is showing.
    auto buttons = kit::Row(frame, "HelpButtons").Gap(6);
    help.goButBack =
        kit::IconButton(buttons, "HelpBack", Icon::ChevronLeft, BIND(help, ButLastHelpScreen), Tone::Primary);
    help.goButFore = kit::Button(buttons, "HelpNext", "Next", BIND(help, ButNextHelpScreen)).FillWidth();
    help.goButFastFore =
        kit::IconButton(buttons, "HelpClose", Icon::Close, BIND(help, ButFastForHelpScreen), Tone::Primary);
    return buttons;
}

// Makes a hidden yellow label for each stick, to be shown over it. The name comes from HelpIcons
// and the words from the table below, matched by position.
void BuildHelpIcons(const SailingContext& scene) {
    struct Label {
        std::string_view text, stick;
    };
    // In the order of HelpIcons::iconNames.
    constexpr Label labels[] = {
        {"Sailor", "JoystickSailor"},
        {"Centreboard", "JoystickCentreboard"},
        {"Rudder", "JoystickRudder"},
        {"Halyard", "JoystickMainHalyard"},
        {"Vang and outhaul", "JoystickVangOut"},
        {"Mainsheet", "JoystickMainsheet"},
        {"Balance", "JoystickSailorBal"},
        {"Crane", "JoystickTTCrane"},
        {"Camera", "EditorSticks"},
        {"Camera: lift and turn", "JoystickCameraLeft"},
        {"Camera: move", "JoystickCameraRight"},
    };
    // Catches a label added or removed on one side alone. It compares lengths and not order, so
    // two swapped rows would still compile and put the wrong words under a name.
    static_assert(std::size(labels) == HelpIcons::iconNames.size());

    auto group = kit::Overlay(scene.screen[Region::Overlay], "JoyHelpIcos");
    scene.display.goJoyHelpIcos = group;
    for (std::size_t i = 0; i < std::size(labels); ++i) {
        auto icon = kit::Card(group, HelpIcons::iconNames[i])
                        .Pad(10, 3)
                        .Radius(theme::roundRadius)
                        .Tint(theme::yellowBright)
                        .Hidden();
        kit::Text(icon, "Text", labels[i].text, Type::Small).OneLine();
        // The stick's own name comes first and the sailor stick is the second candidate. For the
        // "Sailor" row the two are the same.
        PinTo(icon, {labels[i].stick, "JoystickSailor"}, true);
    }
}

// Makes a hand that starts hidden, so whoever holds the returned handle has to show it. That suits
// hands placed in the overlay, which have no page of their own to appear with.
ObjectHandle AddPinnedHand(kit::Parent parent, kit::Name name, HandMove move, std::string_view target) {
    auto hand = AddHintHand(parent, name, move).Hidden();
    PinTo(hand, {target});
    return hand;
}

}  // namespace

void BuildSailingHelp(const SailingContext& scene) {
    GameObject& overlay = scene.screen[Region::Overlay];
    BuildHelpIcons(scene);

    auto& help = scene.Get<HelpStepsSailing>();
    // In the place of the message log, which no page is about and which makes way for it: the boat, the controls and
    // what the pages point at stay in view. Within that place the frame moves only as far as there is room.
    auto place = kit::Stack(overlay, "HelpPlace")
                     .At(Anchor::TopLeft, SailingScreen::margin, -SailingScreen::belowBar)
                     .Size(SailingScreen::messagesSize.x, SailingScreen::messagesSize.y);
    auto frame = kit::Card(place, "HelpPanel", kit::Surface::Paper).Width(SailingScreen::messagesSize.x);
    frame.At(Anchor::TopLeft);
    kit::KeepInside(frame);
    kit::MakeWay(scene.screen[Region::Messages], frame);
    // The frame's contents come after its placing, and before the lines below, which use the
    // returned row and a panel that belongs to the help.
    auto buttons = BuildFrame(frame, help, sailingPages);
    help.goButRepeat =
        kit::IconButton(buttons, "HelpRepeat", Icon::VolumeUp, BIND(help, ButRepeatHelpScreen), Tone::Primary);
    // The repeat button is created last, giving Back, Next, Close, Repeat. Moving it to index 1
    // gives Back, Repeat, Next, Close, which relies on Back being first.
    help.goButRepeat->SetSiblingIndex(1);
    // This hand is not hidden itself: it is a child of the camera page and so appears along with
    // it.
    PinTo(AddHintHand(help.helpCameraControl, "Hand", HandMove::DragSideways), {"CameraPad"});
    // The four are told apart by position, so their order is part of the arrangement with
    // HelpStepsSailing. The first points at the wind panel and the other three at the rudder.
    help.pointerItems = {AddPinnedHand(overlay, "Help101", HandMove::Tap, "WindSpeedPanel"),
                         AddPinnedHand(overlay, "Help102", HandMove::DragSideways, "JoystickRudder"),
                         AddPinnedHand(overlay, "Help103", HandMove::DragSideways, "JoystickRudder"),
                         AddPinnedHand(overlay, "Help104", HandMove::DragSideways, "JoystickRudder")};

    DisplayController& display = scene.display;
    display.goPointerEyeHide = AddPinnedHand(overlay, "PointerEyeHide", HandMove::Tap, "ButHideCycle");
    display.goPointerRudder = AddPinnedHand(overlay, "PointerRudder", HandMove::DragSideways, "JoystickRudder");
    display.goPointerSailor = AddPinnedHand(overlay, "PointerSailor", HandMove::DragSideways, "JoystickSailor");
    display.goPointerMainsheet =
        AddPinnedHand(overlay, "PointerMainsheet", HandMove::DragSideways, "JoystickMainsheet");
}

// The launcher has no sticks to label and no message log to replace, so it takes the plain frame,
// with a fixed width and a corner of its own, and ignores the returned row of buttons.
void BuildLauncherHelp(kit::Parent canvas, HelpSteps& help) {
    auto frame = kit::Card(canvas, "HelpPanel", kit::Surface::Paper)
                     .At(Anchor::BottomRight, -2 * theme::space, 2 * theme::space);
    BuildFrame(frame.Width(320), help, launcherPages);
}

}  // namespace content

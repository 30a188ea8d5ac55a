/*
 * Builds what a player uses around a time trial: the row for changing trials, the clock with play
 * and pause, the replay buttons, the waiting signs, and the cards for instructions and results.
 * Nearly all of it starts hidden or empty, and its handles are stored in the hub, the display
 * controller, the trial and the trial list, which can then show and fill it. Most presses go to
 * the hub, and several buttons in different places share one handler. The screen's regions and the
 * hub's top row must exist before any of this runs.
 */
#include "content/hud/Hud.h"
#include "content/training/Pointers.h"
#include "content/trials/Trials.h"
#include "content/ui/CameraRig.h"
#include "content/ui/Kit.h"
#include "game/hub/DisplayController.h"
#include "game/hub/GameManager.h"
#include "timetrial/TTSelection.h"
#include "timetrial/TimeTrial.h"

namespace content {

using kit::Align, kit::Anchor, kit::Surface, kit::Tone, kit::Type;

namespace {

constexpr Vec2 barButton = SailingScreen::barButtonSize;
constexpr float barGap = 4;
constexpr float noticeWidth = 326;

void BuildTopRow(GameManager& hub) {
    // This row is read from the hub and not made here, so goTopRowTT has to be set first.
    const kit::Parent row = hub.goTopRowTT;
    BarButton(row, "TTList", "Trials", Icon::List, BIND(hub, ButTTOpenSelection));
    BarButton(row, "TTPrevious", "Back", Icon::SkipPrevious, BIND(hub, ButTTPrevious));
    // Has the size of a bar button, so that the trial's label keeps the row even between Back and
    // Next.
    auto place = kit::Card(row, "TTPlace").Size(barButton.x, barButton.y).Pad(2).Radius(theme::controlRadius);
    hub.topRowTTID = kit::Text(place.Justify(Align::Centre), "TopRowTTID", "", Type::Small).Bold().Centred().OneLine();
    BarButton(row, "TTNext", "Next", Icon::SkipNext, BIND(hub, ButTTNext));
}

void BuildClock(const SailingContext& scene) {
    GameManager& hub = scene.hub;
    auto& trial = scene.Get<TimeTrial>();

    auto clock = kit::Card(scene.screen[Region::Clock], "PanTTClock").Size(90, barButton.y).Pad(2).Gap(0);
    scene.display.panTTClock = clock.Radius(theme::controlRadius).Justify(Align::Centre).Hidden();
    trial.clockDisplay = kit::Text(clock, "TTClock", "", Type::Title).Centred().OneLine();
    trial.txtClockDisplay = kit::Text(clock, "TTClockState", "", Type::Caption).Centred().OneLine();

    // Play lies over pause, and uncovers it while the clock runs.
    auto playPause = kit::Stack(scene.screen[Region::Clock], "PanTTPlayPause").Hidden();
    scene.display.panTTPlayPause = playPause;
    BarButton(playPause, "TTPause", "Pause", Icon::Pause, BIND(hub, ButTTPause));
    // Only Play needs a handle: hiding it bares Pause, and showing it covers Pause again.
    hub.goTTPlay = BarButton(playPause, "TTPlay", "Play", Icon::PlayArrow, BIND(hub, ButTTPlay), Tone::Success);
    // A child of the stack and not of Play, so hiding Play does not hide the hand; hiding the
    // stack does.
    scene.display.goPointerTTPlay = AddHintHand(playPause, "PointerTTPlay", HandMove::Tap).Hidden();
}

void BuildReplayControls(const SailingContext& scene) {
    GameManager& hub = scene.hub;
    auto row = kit::Row(scene.screen[Region::Foot], "PanTTOtherControls").Gap(barGap).Hidden();
    scene.display.panTTOtherControls = row;

    // The chooser is cut down to the height of the bar buttons. Without MinWidth(0), its own
    // minimum could keep it wider than 96.
    BuildCameraTargetChooser(row, scene.scripts)
        .Size(96, barButton.y)
        .MinWidth(0)
        .Pad(theme::space, 0)
        .Gap(0)
        .TextSize(theme::smallSize);
    BarButton(row, "TTRewind", "-10 s", Icon::FastRewind, BIND(hub, ButTTRewind));
    BarButton(row, "TTForward", "+10 s", Icon::FastForward, BIND(hub, ButTTForward));
    auto repeat = BarButton(row, "TTRepeat", "Restart", Icon::Replay, BIND(hub, ButTTRepeat));
    scene.display.goPointerTTRepeatNext = AddHintHand(repeat, "PointerTTRepeatNext", HandMove::Tap).Hidden();

    // Floats out of the row's flow, one button height and one gap from its corner: with buttons 40
    // high, that is 44. As a child of the row, it is still hidden along with it.
    scene.display.goTTButEditChoices = BarButton(row, "TTEditChoices", "Build", Icon::Build, BIND(hub, ButTTChoices))
                                           .Float(Anchor::TopRight, 0, barButton.y + barGap);
}

// The sign starts hidden and nothing here shows it, so the caller has to store the handle that it
// returns.
kit::Widget<ui::Image> WaitingSign(kit::Parent parent, kit::Name name, std::string_view text) {
    auto sign = kit::Card(parent, name).Flow(ui::Flow::Row).AlignItems(Align::Centre).Hidden();
    kit::Spinner(sign, "Spinner", theme::iconSize);
    kit::Text(sign, "Text", text);
    return sign;
}

void BuildInstructions(const SailingContext& scene) {
    auto card = kit::Card(scene.screen[Region::Notices], "TTDescription", Surface::Paper).Width(noticeWidth).Hidden();
    scene.display.goTTDesciptionPanel = card;
    // It reaches down to where the developer's sticks are, which are for after a look around.
    kit::MakeWay(scene.screen[Region::EditorSticks], card);
    // The text sits in the scroll's content, so that long instructions scroll while the buttons
    // below stay in reach. It is empty until something writes through txtDescription.
    scene.Get<TimeTrial>().txtDescription = kit::Text(kit::Scroll(card, "Scroll").content, "Instructions", "");

    auto buttons = kit::Row(card, "Buttons");
    kit::Button(buttons, "TTDescriptionClose", "Look around", BIND(scene.display, ButHideTTDescription), Tone::Soft)
        .FillWidth();
    // Calls the same hub handler as Play beside the clock, so both ways of starting a trial run
    // the same code.
    kit::Button(buttons, "TTStart", "Start", Icon::PlayArrow, BIND(scene.hub, ButTTPlay), Tone::Success).FillWidth();
}

void BuildResults(const SailingContext& scene) {
    GameManager& hub = scene.hub;
    auto card = kit::Card(scene.screen[Region::Notices], "TTResults", Surface::Paper).Width(noticeWidth).Hidden();
    // The hub and the display controller both hold this one card, so either can show or hide it
    // and neither has a copy of its own.
    hub.goResultsPanel = scene.display.goTTResultsPanel = card;

    auto top = kit::Row(card, "Top").AlignItems(Align::Start);
    kit::Symbol(top, "Cup", Icon::EmojiEvents, 52).Tint(theme::yellowMid);
    hub.resultsPanelText = kit::Text(top, "Times", "").Bold().FillWidth();
    kit::IconButton(top, "TTResultsClose", Icon::Close, BIND(hub, ButTTCloseResults), Tone::Soft);

    auto buttons = kit::Row(card, "Buttons");
    kit::Button(buttons, "TTResultsAll", "Ranking", BIND(hub, ButFinishLineAllResults), Tone::Soft).FillWidth();
    // Again and Next use the handlers of Restart in the replay row and Next in the top row, so a
    // change to one of those handlers reaches this card too.
    kit::Button(buttons, "TTResultsAgain", "Again", BIND(hub, ButTTRepeat), Tone::Soft).FillWidth();
    kit::Button(buttons, "TTResultsNext", "Next", BIND(hub, ButTTNext)).FillWidth();
}

}  // namespace

void BuildTrialControls(const SailingContext& scene) {
    BuildTopRow(scene.hub);
    BuildClock(scene);
    BuildReplayControls(scene);
    // The trial and the trial list each get a sign of their own, so one can wait without
    // disturbing the other's sign.
    scene.Get<TimeTrial>().goWaiting = WaitingSign(scene.screen[Region::Notices], "TTWaiting", "Laying the course");
    scene.Get<TTSelection>().goWaiting =
        WaitingSign(scene.screen[Region::Notices], "TTListWaiting", "Fetching the trials");
    BuildInstructions(scene);
    BuildResults(scene);
}

}  // namespace content

/*
 * Builds the screens on which a beginner tries the controls one by one and is then shown round the
 * rest of the display. Two constant tables hold the words and drawings, and BuildDrills turns them
 * into hidden cards and stores their handles in StepControls, whose methods the buttons call.
 * Nothing here decides when a card appears, so what matters is that each handle lands in the right
 * field and that the demonstrations keep their order.
 */
#include "content/hud/Hud.h"
#include "content/training/Diagrams.h"
#include "content/training/LessonPages.h"
#include "content/training/Pointers.h"
#include "content/training/Training.h"
#include "game/hub/DisplayController.h"
#include "game/hub/GameManager.h"
#include "game/training/StepControls.h"

namespace content {
namespace {

using namespace diagram;
using kit::Tone, kit::Type;
using P = DrillPanels;

// One row of the drill table: which field receives the card, where the hand points, how it moves
// and what the card says.
struct Drill {
    // A pointer to member, so that a constant table can name a field of an object that does not
    // exist until the scene is built.
    ObjectHandle DrillPanels::*panel;
    // Empty when there is no control to point at, as in the practice drill. That card gets no
    // hand, and its task line becomes the timer's label.
    std::string_view control;  ///< where the hand shows the move
    HandMove move;
    Page page;
};

// clang-format off
constexpr Drill drills[] = {
    {&P::goStepSteering, "JoystickRudder", HandMove::DragSideways,
     {[] { return Turn(-130, -70); }, "Steer", "Drag the <b>rudder</b> stick well over to one side.",
      "You are moving the tiller: push it one way and the bow turns the other. Let go to sail straight."}},
    {&P::goStepBalance, "JoystickSailorBal", HandMove::DragSideways,
     {Hiking, "Balance", "Drag the <b>sailor</b> stick sideways.",
      "The wind tips the boat over, and your weight holds it up. Sit on the side away from the sail."}},
    {&P::goStepTrim, "JoystickSailor", HandMove::DragUp,
     {WeightForward, "Trim", "Drag the <b>sailor</b> stick up or down.",
      "That moves you forward and aft. Sit forward in light wind, and back when the boat is going fast."}},
    {&P::goStepMain, "JoystickMainsheet", HandMove::DragSideways,
     {[] { return Trim(-90, Sheet::PullIn); }, "Mainsheet", "Drag the <b>sheet</b> stick to pull the boom towards the middle.",
      "The boom moves the way you drag. Pull in for power, and ease out to slow down."}},
    {&P::goStepAutoMain, "ButAutoMain", HandMove::Tap,
     {IconOf<Icon::Autorenew>, "Automatic sheet", "Tap the <b>Auto</b> button by the sheet.",
      "The sail then trims itself and you only steer. Tap it again to take the sheet back."}},
    {&P::goStepDoubleTap, "CameraPad", HandMove::Tap,
     {IconOf<Icon::TouchApp>, "Change the view", "<b>Double tap</b> the water.", "Each double tap moves the camera to its next place."}},
    {&P::goStepDoubleTap2, "CameraPad", HandMove::Tap,
     {IconOf<Icon::TouchApp>, "Once more", "<b>Double tap</b> again.", "Go high to see the course, and low to read the sail."}},
    {&P::goStepCameraDrag, "CameraPad", HandMove::DragSideways,
     {IconOf<Icon::Swipe>, "Look around", "<b>Drag</b> the water.", "Sideways swings the camera round the boat; up and down changes its height."}},
    {&P::goStepPractise, "", HandMove::Tap,
     {PointsOfSail, "Have a sail", "", "Steer wherever you like. If the sail flaps, you are pointing too close to the wind: turn away from it."}},
    {&P::goStepCentreboard, "JoystickCentreboard", HandMove::DragUp,
     {Leeway, "Centreboard", "Drag the <b>centreboard</b> stick up to raise the board.",
      "Down, it stops the boat sliding sideways. Raise it downwind and in the shallows."}},
    {&P::goStepHalyard, "JoystickMainHalyard", HandMove::DragDown,
     {Halyard, "Halyard", "Drag the <b>halyard</b> stick down to lower the sail.",
      "It only runs while the sail flaps, as it does now with the bow in the wind."}},
};

// The order matters at both ends: BuildDemonstrations puts "Try it" on the first page and the
// offer of lessons on the last, whatever those pages say. A page added at either end would take
// over that button.
constexpr Page demonstrations[] = {
    {Vang, "The vang", "It holds the boom down.", "Pull it on for power, and let it off to spill wind."},
    {IconOf<Icon::Menu>, "Go", "Top left: choose what to do.", "Free sailing, lessons, time trials and races are all a tap away."},
    {IconOf<Icon::DirectionsBoat>, "Boats", "Take out another boat.", "In free sailing you can try anything from a yacht to a container ship."},
    {IconOf<Icon::Videocam>, "View", "Cameras and instruments.", "Tap the small view at the right to look upwind, or down from above."},
    {IconOf<Icon::Visibility>, "Screen", "Top right: clear the screen.", "It hides the panels you do not need. The sticks keep working."},
    {IconOf<Icon::Settings>, "Settings", "Sounds, sensitivity and help.", "The help there explains the whole screen, aloud."},
    {IconOf<Icon::Timer>, "Ready?", "Next is your first time trial.", ""},
};
// clang-format on

void BuildCards(kit::Parent corner, StepControls& controls) {
    for (const Drill& drill : drills) {
        const PageCard card = AddPageCard(corner, fmt::format("Drill {}", drill.page.title), drill.page);
        // Member access binds tighter than the pointer-to-member operator, so this reads
        // controls.*(drill.panel). For the first row it assigns controls.goStepSteering.
        controls.*drill.panel = card.card;
        if (drill.control.empty()) {
            // The page's task is an empty string here, so the label starts blank, ready for
            // StepControls to write in.
            controls.txtPractiseTimer = card.task;
        } else {
            // The hand is a child of the card but is pinned to a control elsewhere on the screen,
            // so it belongs to the drill while pointing outside it.
            PinTo(AddHintHand(card.card, "Hand", drill.move), {drill.control});
        }
    }
}

void BuildDemonstrations(const SailingContext& scene, StepControls& controls) {
    auto panel = kit::Overlay(scene.screen.Canvas(), "PanDemoButs").Hidden();
    // The region's enum value doubles as a position among the canvas's children, so this line
    // depends on the order of the regions.
    panel.Object().SetSiblingIndex(static_cast<std::size_t>(Region::Card));
    controls.panDemoButs = panel;

    // Hangs a margin in from the right edge and ten units further down than the top bar is high,
    // so that it clears the bar.
    auto column =
        kit::Column(panel, "Pages").At(kit::Anchor::TopRight, -SailingScreen::margin, -SailingScreen::barHeight - 10);
    controls.goDemBut = column.Width(SailingScreen::sideSize.x);
    kit::MakeWay(scene.screen[Region::Side], column);
    for (const Page& page : demonstrations)
        controls.butSprites.push_back(AddPageCard(column, "Demonstration", page).card);
    // Both this button and the next need the loop above to have run: front and back are undefined
    // on an empty vector.
    kit::Button(controls.butSprites.front(), "TryVang", "Try it", BIND(controls, HelpControlVang), Tone::Soft);
    controls.goTrainBut = kit::Button(controls.butSprites.back(), "TrainInstead", "I'd like lessons first",
                                      Icon::School, BIND(controls, HelpControlTrainBut));

    auto pager = kit::Row(panel, "Pager").At(kit::Anchor::Top, 0, -SailingScreen::margin).Gap(4);
    auto count = kit::Card(pager, "Count")
                     .Height(SailingScreen::barHeight)
                     .Radius(theme::controlRadius)
                     .Justify(kit::Align::Centre);
    controls.textDemBut = kit::Text(count, "TextDemBut", "").OneLine();
    BarButton(pager, "DemoNext", "Next", Icon::SkipNext, BIND(controls, ButControlNext), Tone::Primary);

    auto tryVang = AddVerdict(scene, "DrillVang", Icon::ArrowDownward, "Drag the vang stick down", theme::glass);
    PinTo(AddHintHand(tryVang, "Hand", HandMove::DragDown), {"JoystickVangOut"});
    controls.goStepVang = tryVang;
}

}  // namespace

void BuildDrills(const SailingContext& scene) {
    auto& controls = scene.Get<StepControls>();
    // The top left panel and the race button belong to the display and the hub. StepControls
    // borrows their handles, so both must be set by the time this runs.
    controls.goTopLeftPanel = scene.display.goTopLeftPan;
    controls.goRaceBut = scene.hub.butGoRacing;
    BuildCards(scene.screen[Region::Card], controls);
    BuildDemonstrations(scene, controls);

    auto caption = kit::Card(scene.screen[Region::Notices], "StepInfo").Pad(12, 6).Radius(theme::roundRadius).Hidden();
    kit::Text(caption, "Text", "", Type::Small).OneLine();
    controls.goStepInfo = caption;
    controls.goSuccess = AddVerdict(scene, "DrillSuccess", Icon::CheckCircle, "Well done!", theme::greenMid);
    controls.goNextHandTextPrompt =
        AddVerdict(scene, "NextPrompt", Icon::ArrowUpward, "Tap Next to go on", theme::glass);

    // A second Next button, calling the same ButControlNext as the one in the demonstrations'
    // pager, so a change to that method affects both.
    auto next = BarButton(scene.screen[Region::Clock], "DrillNext", "Next", Icon::SkipNext,
                          BIND(controls, ButControlNext), Tone::Primary);
    controls.goButControlPan = next.Hidden();
    // A child of the button and hidden in its own right, so both must be shown before the hand is
    // seen.
    controls.goNextHand = AddHintHand(next, "NextHand", HandMove::Tap).Hidden();
}

}  // namespace content

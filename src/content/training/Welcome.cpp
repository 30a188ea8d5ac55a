/*
 * Builds the two places where a newcomer is offered a start: a small welcome card and a dialog
 * that asks about experience. Both begin hidden, and their handles go to the step controls and the
 * question component, which other code can use to show them. The dialog is one tall column, with
 * the question first and then a section of advice for each answer. Its section heights come from
 * the scroll offsets in CanYouSail, so layout and scrolling have to change together.
 */
#include "content/training/LessonPages.h"
#include "content/training/Training.h"
#include "game/hub/GameManager.h"
#include "game/training/CanYouSail.h"
#include "game/training/StepControls.h"

namespace content {
namespace {

using kit::Anchor, kit::Tone, kit::Type;

// The mark floats over the button's corner and takes no room in its layout. It starts hidden, so
// the caller must keep the handle to be able to show it.
ObjectHandle AddMark(kit::Parent button, kit::Name name, Icon icon) {
    return kit::Symbol(button, name, icon, 16).Float(Anchor::TopRight, -4, -4).Tint(theme::yellowBright).Hidden();
}

/// It leaves the boat in view and the sticks free, so that a player who would rather just sail can.
void BuildWelcomePanel(const SailingContext& scene) {
    auto& controls = scene.Get<StepControls>();
    auto card = kit::Card(scene.screen[Region::Popups], "BeenHereBefore", kit::Surface::Paper).At(Anchor::TopLeft);
    card.Width(300).Pad(12, 10).Gap(6).Layer(-1);
    controls.goBeenHereBefore = card.Hidden();
    kit::Text(card, "Title", "Welcome aboard!", Type::Heading);
    kit::Text(card, "Invitation", "New here? The controls take two minutes.", Type::Small);
    // The handler copies the panel's handle when the button is made, so goBeenHereBefore has to be
    // set before this.
    kit::IconButton(
        card, "WelcomeClose", Icon::Close, [panel = controls.goBeenHereBefore] { SetActive(panel, false); },
        Tone::Plain)
        .Float(Anchor::TopRight, -2, -2);

    auto drills = kit::Button(card, "WelcomeControls", "Show me the controls", Icon::Gamepad,
                              BIND(controls, ButStepThroughControls));
    // Two fields share this one button, so a change made through either shows in both.
    controls.butStepThroughControlsLarge = controls.butStepThroughControls = drills;
    controls.goRecControls = AddMark(drills, "RecControls", Icon::Star);
    controls.goConTick = AddMark(drills, "ConTick", Icon::Check);

    auto others = kit::Grid(card, "Others", 4).Gap(4);
    // MinWidth(0) lets the four tiles shrink to the grid's columns instead of being held wide by
    // their text.
    const auto tile = [&](kit::Name name, std::string_view text, Icon icon, ui::Handler<> onClick) {
        return kit::TileButton(others, name, text, icon, std::move(onClick), Tone::Soft).MinWidth(0).Pad(2).OneLine();
    };
    controls.butStepTuts = tile("WelcomeLessons", "Lessons", Icon::School, BIND(controls, ButContinueLearning));
    controls.butGoSailing = tile("WelcomeSail", "Just sail", Icon::Sailing, BIND(scene.hub, ButGoSailing));
    controls.butGoRacing = tile("WelcomeRace", "Race", Icon::Flag, BIND(scene.hub, ButGoRacing));
    tile("WelcomeAdvice", "Not sure", Icon::Help, BIND(scene.hub, ButFirstLoadSkip));
    // Needs butStepTuts, so it has to come after the Lessons tile is made.
    controls.goRecTuts = AddMark(controls.butStepTuts, "RecTuts", Icon::Star);
}

struct Advice {
    std::string_view title, text;
    std::array<int, 4> lessons;  ///< a taste of what is to learn; 0 for none
};

// For the answers no, some and yes.
constexpr Advice advice[] = {
    {"Start at the beginning",
     "Everyone does. Learn the controls, then take the lessons in order: each takes about a minute.",
     {1, 5, 8}},
    {"Pick what you need",
     "Run through the controls, then choose from the list. Most sailors gain the most from these.",
     {19, 24, 30, 36}},
    {"Go racing",
     "Try the controls, then take on the clock or the fleet. These lessons find the last half knot.",
     {27, 35, 41}},
};

/// Returns the row for its buttons.
kit::Widget<> AddAdvice(kit::Parent panel, const Advice& entry, float height) {
    // The height is imposed and not taken from the content, because the sections must start
    // exactly at the scroll offsets.
    auto section = kit::Column(panel, "Advice").Height(height).Gap(6);
    kit::Text(section, "Title", entry.title, Type::Title).Tint(theme::accent);
    kit::Text(section, "Text", entry.text);
    // Made before the lessons so that the buttons stand above them. It is returned empty for the
    // caller to fill.
    auto buttons = kit::Row(section, "Buttons");
    for (const int step : entry.lessons) {
        // An entry with fewer than four lessons has zeros at its end: {1, 5, 8} is stored as 1, 5,
        // 8, 0 and gives three rows.
        if (step == 0) continue;
        const Page& page = PageOfStep(step);
        auto row = kit::Row(section, "Taste").Gap(12).Margin(0, 6, 0, 0);
        AddDiagram(row, page.diagram(), 84);
        kit::Text(row, "Why", fmt::format("<b>{}</b><br>{}", page.title, page.why)).FillWidth();
    }
    return buttons;
}

void BuildQuestion(const SailingContext& scene) {
    constexpr auto& scroll = CanYouSail::answerScroll;
    constexpr float lastSectionHeight = 430;
    auto& question = scene.Get<CanYouSail>();
    auto& controls = scene.Get<StepControls>();
    const auto dialog = kit::Dialog(scene.screen[Region::Dialogs], "CanYouSail", "Can you sail?", kit::hideDialog, 540);
    question.questionPanel = dialog.root.Hidden();
    // With a gap, each section would start later than its offset in answerScroll.
    question.scrollBox = dialog.body.Gap(0);
    // The view is at most as tall as the last section, so that section can be scrolled right up to
    // the top.
    dialog.scroll.MaxHeight(lastSectionHeight);

    // Each offset is where the next section starts. With offsets of 100, 500 and 900, the question
    // would be 100 tall and the first two sections of advice 400 each; the third has no offset
    // after it and takes lastSectionHeight.
    auto answers = kit::Column(dialog.body, "Question").Height(scroll[0]);
    kit::Text(answers, "Text", "Tell us, and we will suggest where to start.");
    auto choices = kit::Grid(answers, "Answers", 3);
    kit::TileButton(choices, "SailNo", "Not yet", Icon::School, BIND(question, ButNo), Tone::Primary).Height(70);
    kit::TileButton(choices, "SailSome", "A little", Icon::Sailing, BIND(question, ButSome), Tone::Primary).Height(70);
    kit::TileButton(choices, "SailYes", "Yes", Icon::EmojiEvents, BIND(question, ButYes), Tone::Primary).Height(70);

    auto panel = kit::Column(dialog.body, "AnswerPanel").Gap(0).Hidden();
    question.answerPanel = panel;
    const auto addButton = [&](kit::Parent row, kit::Name name, std::string_view text, Icon icon, ui::Handler<> onClick,
                               Tone tone = Tone::Soft) {
        // Each advice button gets two handlers: this one, which calls ShowQuestionPanel(false),
        // and the caller's, added below. The capture refers to the component itself and not to a
        // local, so it holds after this function returns, as long as the component lives.
        auto button = kit::Button(
                          row, name, text, icon, [&question] { question.ShowQuestionPanel(false); }, tone)
                          .FillWidth();
        button->onClick.Add(std::move(onClick));
    };
    const auto no = AddAdvice(panel, advice[0], scroll[1] - scroll[0]);
    addButton(no, "AdviceControls", "The controls", Icon::Gamepad, BIND(controls, ButStepThroughControls),
              Tone::Primary);
    addButton(no, "AdviceFirstLesson", "First lesson", Icon::School, BIND(scene.hub, ButGoFirstStep));
    const auto some = AddAdvice(panel, advice[1], scroll[2] - scroll[1]);
    addButton(some, "AdviceLessons", "Choose a lesson", Icon::List, BIND(scene.hub, ButGoSteps), Tone::Primary);
    addButton(some, "AdviceJustSail", "Just sail", Icon::Sailing, BIND(question, ButJustSailOLD));
    const auto yes = AddAdvice(panel, advice[2], lastSectionHeight);
    addButton(yes, "AdviceRace", "Race", Icon::Flag, BIND(scene.hub, ButGoRacing), Tone::Primary);
    addButton(yes, "AdviceTrials", "Time trials", Icon::Timer, BIND(scene.hub, ButTTOpenSelection));
}

}  // namespace

void BuildWelcome(const SailingContext& scene) {
    BuildWelcomePanel(scene);
    BuildQuestion(scene);
}

}  // namespace content

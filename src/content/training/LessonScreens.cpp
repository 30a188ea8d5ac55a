/*
 * Builds the lessons' cards, buttons, progress bar and verdicts, and keeps them in step with the
 * lesson while it runs. BuildLessons creates everything hidden and gives the handles to
 * StepLearner, which runs the lessons and receives the button calls. LessonExtras then reads the
 * learner's state in each LateUpdate and shows the bar and the closing cards to match, without the
 * learner's taking part. The cards have to be built first, since other pieces are placed inside
 * them.
 */
#include "content/hud/Hud.h"
#include "content/training/LessonPages.h"
#include "content/training/Pointers.h"
#include "content/training/Training.h"
#include "game/training/Lessons.h"
#include "game/training/StepLearner.h"
#include "game/training/StepSelection.h"
#include "sailing/aids/BarIndicator.h"

namespace content {
namespace {

using kit::Tone, kit::Type;

// This step has nothing to sail for, so its card gets a button that reports success.
constexpr int telltalesIntroduction = 23;
// BuildCards passes over this step, whose page has no task or reasons; BuildVangInstructions is
// called separately.
constexpr int vangInstructions = 37;
// The steps during which the progress bar is shown. A lesson that is to fill the bar must be
// listed here, or the bar stays hidden.
constexpr int stepsWithBar[] = {15, 16, 21, 22, 24, 25, 26, 27};

/// What follows from the state of the lesson without StepLearner's having to know of it.
class LessonExtras final : public Component {
public:
    // The parts of a card that change from one lesson to the next. The task is left out because
    // StepLearner holds that label and words it itself.
    struct SharedCard {
        ObjectHandle card;
        Handle<ui::Image> diagram;
        Handle<ui::Label> title, why;
    };

    std::vector<SharedCard> sharedCards;
    ObjectHandle bar, passed, finished;

    // Works everything out afresh from the learner's state, so repeating, skipping or closing a
    // lesson needs no notice. With step 16 and its card showing, the bar appears; with step 18 it
    // does not, as 18 is not in the list.
    void LateUpdate() override {
        StepLearner& learner = *GetComponent<StepLearner>();
        const int step = learner.intStepLearn;
        const bool inLesson =
            step >= 1 && step <= StepLearner::lastStep && !GetComponent<StepSelection>()->showStepSelection;
        // The later legs of a beat have cards of their own, so the step's own card may be hidden
        // while the lesson is still being taught.
        const bool teaching = inLesson && (IsActive(learner.PanelOfStep(step)) || IsActive(learner.goStepsUpwind2) ||
                                           IsActive(learner.goStepsUpwind3));
        SetActive(bar, teaching && std::ranges::count(stepsWithBar, step) > 0);
        // Between lessons the step number is still valid but no card is up. The further condition
        // keeps the card back until the buttons are there or the help is fading.
        SetActive(passed, inLesson && !teaching && (IsActive(learner.panLearnButs) || learner.displayHelpFade > 0));
        SetActive(finished, step == StepLearner::afterLastStep && IsActive(learner.panLearnButs));
        if (teaching && step != shownStep_) TurnTo(step);
    }

private:
    /// The lessons that share a card each have their own diagram and reasons.
    void TurnTo(int step) {
        shownStep_ = step;
        const Page& page = PageOfStep(step);
        for (const SharedCard& shared : sharedCards) {
            // Several shared cards are registered, and the words are meant for the one now on
            // screen.
            if (!IsActive(shared.card)) continue;
            shared.diagram->SetPicture(page.diagram().Share());
            shared.title->SetText(page.title);
            shared.why->SetText(page.why);
        }
    }

    // The step last written to the cards, so they are redrawn on a change and not every frame. 0
    // is no lesson, so the first one taught always counts as a change.
    int shownStep_ = 0;
};

void BuildCards(kit::Parent corner, StepLearner& learner, LessonExtras& extras) {
    for (int step = 1; step <= StepLearner::lastStep; ++step) {
        // Where several steps share a panel, the first of them builds it and the later ones find
        // it already set. The card's name and first contents are therefore those of the earliest
        // step.
        if (step == vangInstructions || learner.PanelOfStep(step)) continue;
        const PageCard card = AddPageCard(corner, fmt::format("Lesson{}", step), PageOfStep(step));
        learner.PanelOfStep(step) = card.card;
        // The label is a pointer to a member of StepLearner, and null for lessons with fixed
        // words. If it is set, the game writes the task, and the card is recorded so that TurnTo
        // can change the rest.
        if (const auto label = LessonOf(step).label) {
            learner.*label = card.task;
            extras.sharedCards.push_back({card.card, card.figure, card.title, card.why});
        }
        // Reading is all that this step asks.
        if (step == telltalesIntroduction)
            kit::Button(card.card, "GotIt", "Got it", Icon::Check, BIND(learner, StepLearnSuccess), Tone::Success);
    }
    learner.goStepsUpwind2 = AddPageCard(corner, "LessonLeg2", PageOfLeg(2)).card;
    learner.goStepsUpwind3 = AddPageCard(corner, "LessonLeg3", PageOfLeg(3)).card;
    // Goes inside a lesson's card, so it must come after the loop that creates the cards.
    learner.goStepsLearnInfo2 =
        kit::Text(learner.goStepsLearnSteer, "Info2", "The ribbons on deck blow with the wind.", Type::Caption)
            .Hidden();

    extras.passed = AddPageCard(corner, "LessonPassed",
                                {IconOf<Icon::CheckCircle>, "Passed", "Tap <b>Next</b> to go on.",
                                 "Or sail on for a while, or <b>Repeat</b> it to practise."})
                        .card;
    extras.finished = AddPageCard(corner, "LessonsFinished",
                                  {IconOf<Icon::EmojiEvents>, "You can sail!", "That was the last lesson.",
                                   "Tap <b>Go</b> to put it all together in a time trial or a race."})
                          .card;
}

void BuildPointingSlider(StepLearner& learner) {
    // The slider lives in the first wind lesson's card, which is why BuildCards must have run.
    auto row = kit::Row(learner.goFindWind1, "PanWindDirection").Hidden();
    learner.panWindDirection = row;
    kit::Text(row, "Caption", "Point", Type::Small).Bold().OneLine();
    // The range covers a full circle, 180 degrees to either side of 0.
    learner.sliWhereWind =
        kit::Slider(row, "SliWhereWind", {.min = -180, .max = 180}, BIND(learner, sliSailorRotate)).FillWidth();
}

void BuildButtons(kit::Parent bar, StepLearner& learner) {
    auto row = kit::Row(bar, "PanLearnButs").Gap(2).Hidden();
    learner.panLearnButs = row;
    learner.goButBack = BarButton(row, "LessonBack", "Back", Icon::SkipPrevious, BIND(learner, StepLearnBack));
    auto repeat = BarButton(row, "LessonRepeat", "Repeat", Icon::Replay, BIND(learner, StepLearnRepeat));
    learner.goButForeward =
        BarButton(row, "LessonNext", "Next", Icon::SkipNext, BIND(learner, StepLearnNext), Tone::Primary);
    // The hands are children of their buttons and hidden separately, so a hand needs both the row
    // and itself to be shown.
    learner.goRepeatHand = AddHintHand(repeat, "RepeatHand", HandMove::Tap).Hidden();
    learner.goNextHand = AddHintHand(learner.goButForeward, "NextHand", HandMove::Tap).Hidden();
}

ObjectHandle BuildProgressBar(kit::Parent notices, BarIndicator& indicator) {
    auto card = kit::Card(notices, "LessonProgress").Width(220).Pad(10, 8).Hidden();
    indicator.slider = kit::ProgressBar(card, "LessonBar", {.max = 100});
    indicator.fill = indicator.slider->fill->GetComponent<ui::Image>();
    // The colour stops run from 0 to 1 while the bar itself runs to 100, so yellow, at 0.5,
    // belongs to a half full bar.
    indicator.gradient = {{{0, theme::orangeMid}, {0.5f, theme::yellowBright}, {1, theme::greenBright}}};
    return card;
}

}  // namespace

// Makes a hidden pill with an icon and one line of text. The drills use it too, so it stands
// outside the unnamed namespace.
kit::Widget<ui::Image> AddVerdict(const SailingContext& scene, kit::Name name, Icon icon, std::string_view text,
                                  Color color) {
    auto pill = kit::Card(scene.screen[Region::Notices], name).Flow(ui::Flow::Row).AlignItems(kit::Align::Centre);
    pill.Tint(color).Pad(14, 8).Radius(theme::roundRadius).Hidden();
    kit::Symbol(pill, "Icon", icon);
    kit::Text(pill, "Text", text, Type::Heading).OneLine();
    return pill;
}

void BuildLessons(const SailingContext& scene) {
    auto& learner = scene.Get<StepLearner>();
    auto& extras = scene.Get<LessonExtras>();
    // Must be set before BuildProgressBar below, which is given the indicator through this handle.
    learner.barIndicator = scene.Get<BarIndicator>();

    BuildCards(scene.screen[Region::Card], learner, extras);
    BuildVangInstructions(scene);
    BuildPointingSlider(learner);
    BuildButtons(scene.screen[Region::Clock], learner);
    extras.bar = BuildProgressBar(scene.screen[Region::Notices], *learner.barIndicator);
    learner.goSuccess = AddVerdict(scene, "LessonSuccess", Icon::CheckCircle, "Well done!", theme::greenMid);
    learner.goFail = AddVerdict(scene, "LessonFail", Icon::Replay, "Not this time. Tap Repeat.", theme::red);
}

}  // namespace content

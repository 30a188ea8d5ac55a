/*
 * Plays the training screens through taps and joystick moves on the running game, then checks what
 * the hub's components and the screen show. Each test walks a sequence in the order the game
 * presents it: the control drills up to the first time trial, the answers to a question with the
 * advice each brings up, and the help screens from first to last. The steps depend on one another,
 * since a tap acts on whatever the previous one left open.
 */
#include "engine/audio/AudioSource.h"
#include "engine/ui/Widgets.h"
#include "game/hub/AudioManager.h"
#include "game/hub/GameManager.h"
#include "game/training/CanYouSail.h"
#include "game/training/HelpStepsSailing.h"
#include "game/training/StepControls.h"
#include "sailing/boat/MyBoatCalcs.h"
#include "support/play/TrainingTest.h"
#include "timetrial/TTSelection.h"

namespace Kestrane::sail {
namespace {

using Training = support::TrainingTest;

TEST_F(Training, TheDrillsArePassedByTouchAndEndInTheFirstTrial) {
    const auto passed = [] { return IsActive(Drills().goSuccess); };
    // A drill's place in this array, counted from 1, must equal the game's intHelpControl while it
    // is on screen, so a drill added or moved in the game has to move here too.
    const std::function<void()> drills[] = {
        [&] {
            Work("JoystickRudder", {1, 0}, passed);
        },
        [&] {
            Work("JoystickSailorBal", {1, 0}, passed);
        },
        [&] {
            Work("JoystickSailor", {0, 1}, passed);
        },
        [&] {
            Work("JoystickMainsheet", {1, 0}, passed);
        },
        [&] { game->Tap("ButAutoMain"); },
        [&] {
            DoubleTapWater(), DoubleTapWater(), Work("JoystickCamera", {0.5f, 0}, passed);
        },
        [&] { EXPECT_TRUE(game->WaitUntil([&] { return game->Shows("Nice work"); }, 21)); },
        [&] {
            Work("JoystickCentreboard", {0, 1}, passed);
        },
        [&] {
            Work("JoystickMainHalyard", {0, -1}, passed);
        },
    };
    // The seventh entry only waits for "Nice work", so it is excused from the success check.
    constexpr int freePractice = 7;

    OpenList();
    game->Tap("SelControls");
    for (int number = 1; const auto& drill : drills) {
        SCOPED_TRACE(fmt::format("drill {}", number));
        game->Wait(1);
        ASSERT_EQ(Drills().intHelpControl, number);
        // Success must not be showing yet, or a mark left over from the previous drill would pass
        // this one.
        EXPECT_FALSE(passed());
        drill();
        // The increment sits on the left of the || so that it runs for every drill: at 7 the
        // comparison holds and passed() is skipped, at 8 passed() decides.
        EXPECT_TRUE(number++ == freePractice || passed());
        game->Tap("ButControlNext");
    }

    game->Tap("HelpControlVang");
    Work("JoystickVangOut", {0, -1}, passed);
    EXPECT_TRUE(passed());
    while (Drills().intHelpControl != StepControls::finished) game->Tap("ButControlNext");
    EXPECT_EQ(Hub().mode, Activity::TimeTrial);
    EXPECT_EQ(Hub().GetComponent<TTSelection>()->TTIdToUse, "1");

    keepsWelcomePanel = true;
    StartOnWater();
    EXPECT_FALSE(game->Shows("Welcome aboard"));
}

TEST_F(Training, EachAnswerToCanYouSailShowsItsOwnAdvice) {
    game->Tap("ButGoMenu");
    game->Tap("GoMenuAdvice");
    const std::pair<const char*, const char*> answers[] = {
        {"ButNo", "AdviceControls"}, {"ButSome", "AdviceLessons"}, {"ButYes", "AdviceRace"}};
    for (const auto& [answer, advice] : answers) {
        game->Tap(answer);
        // Advice scrolled out of sight still exists, so its centre is tested against the box of
        // the scrolled content's parent.
        const ui::Box view = ui::Rect::Of(*Hub().GetComponent<CanYouSail>()->scrollBox->Parent()).ScreenBox();
        EXPECT_TRUE(view.Contains(ui::Rect::Of(*GameObject::Find(advice)).ScreenBox().Centre())) << advice;
    }
    game->Tap("AdviceRace");
    EXPECT_EQ(Hub().mode, Activity::Race);
}

TEST_F(Training, HelpIsSpokenPointsAtControlsAndKeepsItsPlace) {
    game->Tap("ButSettings");
    game->Tap("ButHelpTill");
    const auto& help = *Hub().GetComponent<HelpStepsSailing>();
    const auto speaking = [] {
        return std::ranges::count_if(AudioManager::instance->sounds, [](const Sound& sound) {
            return sound.name.starts_with("Help") && sound.source->IsPlaying();
        });
    };

    for (int screen = HelpStepsSailing::firstScreen; screen <= HelpStepsSailing::lastScreen; ++screen) {
        SCOPED_TRACE(screen);
        game->Tap("ButRepeatHelpScreen");
        game->Wait(1);
        // Exactly one voice means that the previous screen's speech has stopped; the last screen
        // has none.
        EXPECT_EQ(speaking(), screen == HelpStepsSailing::lastScreen ? 0 : 1);
        EXPECT_EQ(help.helpPanel->LocalPosition().y, screen == 108 ? 100 : 0);
        for (const GameObject* page : help.helpPanel->Children()) {
            // Hidden pages and pages without a ring give null, which passes the check below.
            const GameObject* ring = page->ActiveSelf() ? page->FindChild("Highlight") : nullptr;
            EXPECT_TRUE(!ring || ring->GetComponent<ui::CanvasGroup>()->alpha > 0) << "it points at nothing";
        }
        game->Tap("ButNextHelpScreen");
    }
    EXPECT_FALSE(IsActive(help.helpPanel));
}

}  // namespace
}  // namespace Kestrane::sail

/*
 * Measures the boxes of panels and cards on screens of several shapes and densities, and reports
 * any that run off the edge or cover something the player needs. The tests bring the game into one
 * state after another, change the screen size in each, and pass whatever is shown to the fixture's
 * checks. Those checks compare a panel with the whole screen, with every usable control, and with
 * the message log and the clock area. Hidden panels are skipped, so a test has to bring up what it
 * wants measured.
 */
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Inspect.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Widgets.h"
#include "game/hub/DisplayController.h"
#include "game/training/HelpStepsSailing.h"
#include "game/training/StepControls.h"
#include "game/training/StepLearner.h"
#include "online/chat/Chat.h"
#include "support/play/TrialTest.h"
#include "timetrial/formats/TrialObject.h"

namespace Kestrane::sail {
namespace {

struct ScreenSize {
    int width, height;
    float density;
};

// A density of 2 leaves the narrowest canvas that each shape of screen can have.
constexpr ScreenSize screenSizes[] = {
    {844, 390, 1}, {1024, 768, 1}, {1280, 720, 1}, {1024, 768, 2}, {1280, 720, 2},
};

bool Within(const GameObject& object, const GameObject& ancestor) {
    // The walk starts at the object itself, so a panel counts as lying within itself.
    for (const GameObject* at = &object; at; at = at->Parent()) {
        if (at == &ancestor) return true;
    }
    return false;
}

bool Overlap(const ui::Box& a, const ui::Box& b) {
    constexpr float touching = 0.5f;  // Boxes that only share an edge are clear of each other.
    // Both directions must exceed the limit. A shared strip 0.2 wide and 300 tall is no overlap,
    // while one 3 wide and 10 tall is.
    const ui::Box both = a.Intersection(b);
    return both.Size().x > touching && both.Size().y > touching;
}

bool Contains(const ui::Box& outer, const ui::Box& inner) {
    constexpr float slack = 0.5f;
    // Each edge may stick out by half a unit, which absorbs rounding: on a screen 844 wide a right
    // edge at 844.4 passes and one at 845 fails.
    return inner.min.x >= outer.min.x - slack && inner.min.y >= outer.min.y - slack &&
           inner.max.x <= outer.max.x + slack && inner.max.y <= outer.max.y + slack;
}

class PanelPlaces : public support::TrialTest {
protected:
    void SetUp() override { StartAsDeveloper(); }

    static void SetScreen(const ScreenSize& size) {
        engine::Screen::SetSize(size.width, size.height, size.density);
        // Without this the boxes read next could still be those laid out for the previous size.
        ui::InvalidateLayout();
    }

    static DisplayController& Display() { return Hub().Partner<DisplayController>(); }

    // The cast is there only because Rect::Of wants an object it may change; the box is merely
    // read.
    static ui::Box BoxOf(const GameObject& object) { return ui::Rect::Of(const_cast<GameObject&>(object)).ScreenBox(); }

    static void ExpectOnScreen(const GameObject& panel) {
        const ui::Box box = BoxOf(panel);
        EXPECT_TRUE(Contains({{0, 0}, engine::Screen::Size()}, box))
            << panel.Name() << " runs off the screen: " << Describe(box);
    }

    /// The panel lies whole on screen, clear of every shown control of another panel, of the message log and of the
    /// clocks and play buttons at the top.
    static void ExpectInPlace(const GameObject& panel) {
        SCOPED_TRACE(panel.Name());
        ExpectOnScreen(panel);
        const ui::Box box = BoxOf(panel);
        const GameObject& cameraPad = *GameObject::Find("CameraPad");  // under everything
        const auto check = [&](ui::Control& control) {
            const GameObject& object = control.Object();
            // Controls that cannot be seen or used do not matter, and the camera pad lies beneath
            // every panel, so it would always seem to be covered.
            if (!ui::IsShown(control) || !control.Usable() || Within(object, cameraPad)) return;
            const ui::Box other = ui::ScreenBox(control);
            // The panel's own controls are held to the opposite rule from the others: they must
            // lie inside its box, and everyone else's must lie outside it.
            if (Within(object, panel)) {
                EXPECT_TRUE(Contains(box, other)) << ui::WidgetName(control) << " sticks out at " << Describe(other);
            } else {
                EXPECT_FALSE(Overlap(box, other))
                    << "lies over " << ui::WidgetName(control) << " at " << Describe(other);
            }
        };
        ForEachComponent<ui::Button>(check);
        ForEachComponent<ui::TouchArea>(check);
        ForEachComponent<ui::Dropdown>(check);
        ForEachComponent<ui::TextInput>(check);
        ForEachComponent<ui::Toggle>(check);
        ForEachComponent<ui::Slider>(check);

        for (const char* region : {"Messages", "Clock"}) {
            for (const GameObject* item : GameObject::Find(region)->Children()) {
                // Leaves out items that are hidden, belong to the panel itself or have an empty
                // box, such as a text with nothing in it.
                if (!item->ActiveInHierarchy() || Within(*item, panel) || BoxOf(*item).Empty()) continue;
                EXPECT_FALSE(Overlap(box, BoxOf(*item))) << "lies over " << item->Name() << " of " << region;
            }
        }
    }

    static std::string Describe(const ui::Box& box) {
        return fmt::format("({}, {}) to ({}, {})", box.min.x, box.min.y, box.max.x, box.max.y);
    }

    /// Every shown one of them is in place.
    static void ExpectShownInPlace(std::initializer_list<ObjectHandle> panels) {
        // Null and hidden panels are passed over, so a caller can hand in all the candidates. If
        // none of them is shown, nothing is checked.
        for (const ObjectHandle& panel : panels) {
            if (panel && panel->ActiveInHierarchy()) ExpectInPlace(*panel);
        }
    }
};

TEST_F(PanelPlaces, EveryCardOfTheTourIsWholeOnScreenAndClearOfTheControlsAndTheLog) {
    const auto& help = *Hub().GetComponent<HelpStepsSailing>();
    for (const ScreenSize& size : screenSizes) {
        SCOPED_TRACE(fmt::format("{} x {} at density {}", size.width, size.height, size.density));
        SetScreen(size);
        // The tour is opened afresh for each size, because tapping past the last screen closes it.
        game->Tap("ButSettings");
        game->Tap("ButHelpTill");
        for (int screen = HelpStepsSailing::firstScreen; screen <= HelpStepsSailing::lastScreen; ++screen) {
            SCOPED_TRACE(screen);
            game->Wait(0.3f);
            // Stops here if the panel is gone, since the next line would otherwise follow its
            // handle.
            ASSERT_TRUE(IsActive(help.helpPanel));
            ExpectInPlace(*help.helpPanel);
            game->Tap("ButNextHelpScreen");
        }
        EXPECT_FALSE(IsActive(help.helpPanel));
        game->Wait(0.1f);
        EXPECT_TRUE(GameObject::Find("Messages")->ActiveSelf()) << "the log is back";
    }
}

TEST_F(PanelPlaces, EachPanelOfTheTrialEditorIsWholeOnScreenAndClearOfTheTrialsControls) {
    Pilot().Open("1");
    for (const ScreenSize& size : screenSizes) {
        SCOPED_TRACE(fmt::format("the instructions at {} x {}, density {}", size.width, size.height, size.density));
        SetScreen(size);
        // Lets the panel settle at its new size before it is measured.
        game->Wait(0.3f);
        ExpectInPlace(*Display().goTTDesciptionPanel);
    }
    game->Tap("TTDescriptionClose");
    const Chat& chat = Hub().Partner<Chat>();
    GameManager& hub = Hub();
    // The same list serves every state of the editor. Whichever of these panels the last tap has
    // opened gets measured, and the rest are passed over.
    const auto expectAllInPlace = [&] {
        game->Wait(0.3f);
        ExpectShownInPlace({chat.panChatInput, hub.goTTPanEditChoices, hub.goTTPanNew, hub.goTTPanEdit,
                            hub.goTTPanSaveObs, hub.goTTPanSavePath});
    };
    const auto inEverySize = [&](const char* state) {
        // Ends on the last size in the list, so the tap that follows a round is made on the 1280 x
        // 720 screen at density 2.
        for (const ScreenSize& size : screenSizes) {
            SCOPED_TRACE(fmt::format("{} at {} x {}, density {}", state, size.width, size.height, size.density));
            SetScreen(size);
            expectAllInPlace();
        }
    };

    // Waits for nothing to be measured until the trial can be played, so the first round really is
    // the state its label names.
    ASSERT_TRUE(game->CanTap("TTPlay"));
    inEverySize("ready to play");
    game->Tap("ButTTChoices");
    inEverySize("with the build bar open");
    for (const char* panel :
         {"ButTTShowConstructNew", "ButTTShowConstructSaveObjects", "ButTTShowConstructSaveAPath"}) {
        game->Tap(panel);
        inEverySize(panel);
    }

    // The longest names that objects can have.
    game->Tap("ButTTShowConstructEdit");
    // The slider takes the position of a name in the list, not the name: if the longest one stands
    // fifth, it is set to 4.
    const auto longest = std::ranges::max(trialTemplateNames, {}, &std::string_view::size);
    game->Slide("TTNewObjectType",
                static_cast<float>(std::ranges::find(trialTemplateNames, longest) - trialTemplateNames.begin()));
    // Twelve objects fill the editor's list well beyond one entry. Each new one is picked by its
    // current index, which changes with every pass, so the option's name has to be built anew.
    for (int made = 0; made < 12; ++made) {
        game->Tap("ButTTCreateNewObject");
        game->Tap("Option" + NumberText(Trial().intTTObjIndexCurrent));
    }
    inEverySize("with several objects");

    game->Tap("ButTTShowConstructNew");
    game->Tap("ButTTUpdateCreate");
    for (const ScreenSize& size : screenSizes) {
        SCOPED_TRACE(fmt::format("the form at {} x {}, density {}", size.width, size.height, size.density));
        SetScreen(size);
        game->Wait(0.3f);
        ExpectOnScreen(*GameObject::Find("TTFormCard"));  // over all the rest, which it dims
    }
}

TEST_F(PanelPlaces, EveryCardOfTheLessonsAndDrillsIsClearOfTheDialsAndTheInsetView) {
    const auto expectCardsInPlace = [&](std::string_view page) {
        // One wait per page, before the sizes are tried; after that the layout is measured
        // straight after each change of size.
        game->Wait(0.6f);
        for (const ScreenSize& size : screenSizes) {
            SCOPED_TRACE(fmt::format("{} at {} x {}, density {}", page, size.width, size.height, size.density));
            SetScreen(size);
            for (const char* place : {"Card", "PanDemoButs"}) {
                const GameObject* cards = GameObject::Find(place);  // the demonstration's pages go once they are read
                // If the place no longer exists, an empty span takes its children's part and the
                // loop simply does nothing.
                for (GameObject* card : cards ? cards->Children() : std::span<GameObject* const>{}) {
                    if (card->ActiveInHierarchy() && card->Name() != "Pager") ExpectInPlace(*card);
                }
            }
        }
    };
    const auto& learner = Hub().Partner<StepLearner>();
    game->Tap("ButGoMenu");
    game->Tap("GoMenuTrain");
    game->Tap("SelFindingWind");
    // LessonNext moves on without the lesson being passed, so no sailing is needed. The loop ends
    // when the step number goes beyond the last one.
    while (learner.intStepLearn <= StepLearner::lastStep) {
        expectCardsInPlace(fmt::format("lesson {}", learner.intStepLearn));
        game->Tap("LessonNext");
    }

    const auto& drills = Hub().Partner<StepControls>();
    game->Tap("ButGoMenu");
    game->Tap("GoMenuTrain");
    game->Tap("SelControls");
    while (drills.intHelpControl != StepControls::finished) {
        expectCardsInPlace(fmt::format("drill or page {}", drills.intHelpControl));
        game->Press("ButControlNext");  // shown once the drill is passed
    }
}

}  // namespace
}  // namespace Kestrane::sail

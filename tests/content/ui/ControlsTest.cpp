/*
 * Works the widgets of the kit with simulated fingers, keys, text and wheel, and compares the
 * handler calls that result. Widgets are bound to a Listener, which writes each call down as text
 * in order of arrival. Take hands over that list and empties it, so an expectation covers just
 * what happened since the previous one. Touches, keys and text take effect in the Step that
 * follows them, which the helpers run themselves.
 */
#include "content/ui/KitTest.h"
#include "engine/input/Gestures.h"

namespace content {
namespace {

using engine::Input;
using engine::Key;
using testing::ElementsAre;
using testing::IsEmpty;
using ui::Anchor;

struct Listener : Component {
    // Records the name of the pressed widget, so that several buttons can share this handler and
    // still be told apart.
    void ButGo() { calls.push_back(ui::JustPressed()->Name()); }
    void Note(const std::string& text) { calls.push_back(text); }
    void Changed(const char* name, float value) { calls.push_back(name + NumberText(value)); }
    std::vector<std::string> Take() { return std::exchange(calls, {}); }

    std::vector<std::string> calls;
};

class Controls : public KitTest {
protected:
    void Keys(std::initializer_list<Key> keys) {
        // All keys go down before the single Step, so their order within one frame matters as
        // well.
        for (const Key key : keys) Input::KeyDown(key);
        Step();
    }
    void Type(std::string text) {
        Input::Text(std::move(text));
        Step();
    }

    Listener& listener = GameObject::Create("Listener").AddComponent<Listener>();
};

TEST_F(Controls, AButtonFiresOnlyForATouchThatEndsOnItWhileItIsUsable) {
    const auto panel = kit::Overlay(canvas, "Panel").With<ui::CanvasGroup>();
    const auto button = kit::Button(panel, "Go", "Go", BIND(listener, ButGo));
    const Vec2 centre = BoxOf(button).Centre();
    Tap(button);
    EXPECT_THAT(listener.Take(), ElementsAre("Go"));

    // Five presses that must stay silent: one dragged off the button, one cancelled, one whose
    // button is hidden before the finger lifts, one in a panel that is not interactable, and one
    // on a button under a card.
    Drag(centre, {200, 0});
    Down(centre);
    Input::TouchCancel(0);
    Down(centre);
    button.Hidden();
    Up(centre);
    button.Object().SetActive(true);
    panel->interactable = false;
    Tap(button);
    panel->interactable = true;
    const auto cover = kit::Card(canvas, "Cover").Fill();
    Tap(button);
    EXPECT_THAT(listener.Take(), IsEmpty());

    cover.Hidden();
    // The second finger lands and lifts while the first still holds the button. Only one call may
    // come out of the two.
    Down(centre, 1);
    Down(centre, 2);
    Up(centre, 2);
    Up(centre, 1);
    EXPECT_THAT(listener.Take(), ElementsAre("Go")) << "two fingers are one press";
}

TEST_F(Controls, AHandlerMayDestroyItsButtonAndOutliveItsComponent) {
    const auto button = kit::Button(canvas, "Go", "Go", BIND(listener, ButGo));
    // The handle turns false once its object is destroyed, which is how the test sees that the
    // second handler ran.
    const ObjectHandle object = button;
    button->onClick.Add([object] { object->DestroyImmediate(); });
    // The listener goes before the tap, so the first handler is called for a component that no
    // longer exists and must do nothing.
    listener.Object().DestroyImmediate();
    Step();
    Tap(button);
    EXPECT_FALSE(object);
    // This point is the middle of the 844 by 390 screen, where the button was.
    EXPECT_EQ(ui::TopmostAt({422, 195}), nullptr);
}

TEST_F(Controls, ATouchOnAWidgetNeverReachesTheGesturesBeneath) {
    const auto pad = kit::Overlay(canvas, "Pad").With<ui::TouchArea>();
    const auto button = kit::Button(canvas, "Go", "Go", {});
    button->interactable = false;
    const auto card = kit::Card(canvas, "Card").Size(80, 80).At(Anchor::Left);
    const auto label = kit::Text(canvas, "Label", "Wind").At(Anchor::Right);
    engine::PanGesture pan;
    // Without a threshold the pan executes as soon as a touch reaches it, so no movement is
    // needed. The mask limits it to the pad.
    pan.threshold = 0;
    pan.mask = ui::MaskOf(pad);
    engine::Gestures::Add(pan);

    // A button blocks the touch even when it is not interactable, and so does a plain card. A text
    // lets it through.
    for (const auto& [widget, reaches] : {std::pair<kit::Parent, bool>(button, false), {card, false}, {label, true}}) {
        Down(BoxOf(widget).Centre());
        EXPECT_EQ(pan.State() == engine::GestureState::Executing, reaches) << widget.Object().Name();
        Up({});
    }
}

TEST_F(Controls, ValuesSetFromCodeRaiseTheirHandlerOnlyWhenTheyChange) {
    const auto toggle = kit::Toggle(canvas, "Toggle", "On", BIND(listener, Changed, "toggle "));
    const auto slider = kit::Slider(canvas, "Slider", {0, 10, 5, true}, BIND(listener, Changed, "slider "));
    const auto choice = kit::Dropdown(canvas, "Choice", {"a", "b"}, BIND(listener, Changed, "choice "));
    const auto input = kit::Input(canvas, "Input", "");
    input->onValueChanged.Add(BIND(listener, Note));
    // The second round sets the same values again and must raise nothing, so each handler is
    // expected once.
    for (int twice = 0; twice < 2; ++twice) {
        toggle->SetOn(true);
        slider->SetValue(99);
        choice->SetValue(7);
        input->SetText("x");
    }
    toggle->SetOnWithoutNotify(false);
    // A value that is not a number becomes the lower end of the range, here 0.
    slider->SetValueWithoutNotify(std::nanf(""));
    choice->ClearOptions();
    input->SetTextWithoutNotify("y");

    // Values out of range are clamped before they are reported: 99 becomes 10 on the slider, and 7
    // becomes 1, the index of the last of two entries.
    EXPECT_THAT(listener.Take(), ElementsAre("toggle 1", "slider 10", "choice 1", "x"));
    EXPECT_EQ(slider->Value(), 0);
    EXPECT_EQ(choice->SelectedText(), "");
}

TEST_F(Controls, OneToggleOfAGroupIsOn) {
    const auto row = kit::Row(canvas, "Row");
    const auto first = kit::Choice(row, "First", "First", BIND(listener, Changed, "first "), true);
    const auto second = kit::Choice(row, "Second", "Second", BIND(listener, Changed, "second "));
    auto& group = kit::Group(row);
    group.Add(*first);
    group.Add(*second);
    Tap(second);
    // Tapping the choice that is already on neither turns it off nor reports anything. In the
    // first tap the old choice reports its 0 before the new one its 1.
    Tap(second);
    EXPECT_THAT(listener.Take(), ElementsAre("first 0", "second 1"));
}

TEST_F(Controls, ADragInAListScrollsItUnlessItRunsAlongASlider) {
    const auto list = kit::Scroll(canvas, "List");
    list.view.Size(222, 200);
    list.content.Pad(0);
    const auto slider = kit::Slider(list.content, "Slider", {0, 100, 50, true}, BIND(listener, Changed, "slider "));
    for (int i = 0; i < 10; ++i) kit::Button(list.content, "Row" + std::to_string(i), "Row", BIND(listener, ButGo));

    // The drag runs mostly sideways, so the slider takes it and the list stays. Its 50 pixels
    // raise the value from 50 to 75.
    Drag(BoxOf(slider).Centre(), {50, 10});
    EXPECT_THAT(listener.Take(), ElementsAre("slider 75"));
    // This one starts on the slider too but runs upwards, so it scrolls the list by 12. The next
    // adds 18 from a button without pressing it, which makes the 30 expected below.
    Drag(BoxOf(slider).Centre(), {0, 12});
    Drag(BoxOf(list.content.Object().Child(2)).Centre(), {0, 18});
    EXPECT_THAT(listener.Take(), IsEmpty());
    EXPECT_NEAR(list.content.Object().LocalPosition().y, 30, 0.01f);

    ui::Control& last = *ui::FindWidget("Row9");
    // A widget scrolled out of view has no point to tap, yet still counts as tappable because
    // scrolling can reach it.
    EXPECT_FALSE(ui::TapPoint(last));
    EXPECT_THAT(ui::TappableWidgets(), testing::Contains(&last));
    EXPECT_NEAR(list.view->Offset(), 30, 0.01f) << "asking moves nothing";
    Input::Wheel(-100, BoxOf(list.view).Centre());
    Step();
    EXPECT_TRUE(list.view->AtEnd());
    Tap(last.Object());
    EXPECT_THAT(listener.Take(), ElementsAre("Row9"));
}

TEST_F(Controls, AFeedFollowsItsEndUntilThePlayerScrollsBack) {
    const auto list = kit::Scroll(canvas, "List");
    list.view.Size(200, 100)->followsEnd = true;
    // Each line is 300 high in a view of 100, so every new one moves the end well away from the
    // old offset.
    const auto addLine = [&] { kit::Stack(list.content, "Line").Height(300); };
    addLine();
    EXPECT_TRUE(list.view->AtEnd());
    addLine();
    EXPECT_TRUE(list.view->AtEnd());
    // A finger moving down pulls the content back from its end. From then on the offset has to
    // stay put when lines are added.
    Drag(BoxOf(list.view).Centre(), {0, -50});
    const float offset = list.view->Offset();
    addLine();
    EXPECT_FALSE(list.view->AtEnd());
    EXPECT_EQ(list.view->Offset(), offset);
}

TEST_F(Controls, AnInputEditsWholeCharactersWithinItsLimit) {
    const auto input = kit::Input(canvas, "Name", "Your name", BIND(listener, Note)).Width(300);
    input->characterLimit = 8;
    // The input is not being edited before it is tapped, so this text goes nowhere.
    Type("ignored");
    Tap(input);
    EXPECT_TRUE(Input::WantsText());
    Type("Zoë⛵");
    // Left steps over the boat and Backspace takes the ë. Home and Delete take the Z, which leaves
    // two characters with the caret in front.
    Keys({Key::Left, Key::Backspace, Key::Home, Key::Delete, Key{'u'}});
    EXPECT_EQ(input->Text(), "o⛵");
    // While an input takes text, a letter key must not also steer the game.
    EXPECT_FALSE(Input::KeyHeld('u'));
    // Two of eight characters are used, so six fit: the three of the tag, one space for the line
    // break, the replacement for the invalid byte, and x. The y and z are dropped, and the tag is
    // shown as plain text.
    Type("<b>\r\n\xFFxyz");
    EXPECT_THAT(ui::ShownTexts(), ElementsAre("<b> \uFFFDxo⛵"));

    // A tap near the left edge sets the caret before the first character, so Delete removes the
    // bracket. Enter ends the edit and reports it, after which the second Delete has no effect.
    Tap(BoxOf(input).min + Vec2(13, 20));
    Keys({Key::Delete, Key::Enter, Key::Delete});
    EXPECT_THAT(listener.Take(), ElementsAre("b> \uFFFDxo⛵"));
    EXPECT_FALSE(Input::WantsText());
}

TEST_F(Controls, ATextAreaTakesLinesAndEndsItsEditBeforeAButtonFires) {
    const auto form = kit::Column(canvas, "Form").Width(300);
    const auto area = kit::TextArea(form, "Notes", "", 96, BIND(listener, Note));
    const auto send = kit::Button(form, "Send", "Send", BIND(listener, ButGo));
    Tap(area);
    Type("abc");
    // Enter starts a new line here instead of ending the edit. Up then goes from behind the a in
    // line two to behind the a in line one, where the dash is put in.
    Keys({Key::Enter});
    Type("a");
    Keys({Key::Up});
    Type("-");
    Tap(send);
    EXPECT_THAT(listener.Take(), ElementsAre("a-bc\na", "Send"));
}

TEST_F(Controls, ADropdownOpensOnScreenOverEverythingAndClosesAgain) {
    const auto choice =
        kit::Dropdown(canvas, "Choice", std::vector<std::string>(30, "Entry"), BIND(listener, Changed, ""))
            .At(Anchor::BottomRight);
    const auto other = kit::Button(canvas, "Go", "Go", BIND(listener, ButGo)).At(Anchor::Left);
    Tap(choice);
    // This tap only closes the open list. The button beneath does not fire, as the next Take
    // shows.
    Tap(other);
    EXPECT_EQ(ui::FindWidget("Option0"), nullptr);

    Tap(choice);
    ui::Control& entry = *ui::FindWidget("Option29");
    // The last of 30 entries lies outside the visible part of the list, and TapPoint would have no
    // value without scrolling.
    ui::ScrollIntoView(entry);
    Tap(ui::TapPoint(entry).value());
    EXPECT_THAT(listener.Take(), ElementsAre("29"));

    Tap(choice);
    // Hiding the dropdown has to take its open list along, or the list would swallow the next tap.
    choice.Hidden();
    Tap(other);
    EXPECT_THAT(listener.Take(), ElementsAre("Go"));
}

TEST_F(Controls, OfWidgetsWithOneHandlerTheOneThatCanBeTappedIsFound) {
    kit::Button(canvas, "Hidden", "Go", BIND(listener, ButGo)).Hidden();
    kit::Button(canvas, "Covered", "Go", BIND(listener, ButGo));
    kit::Card(canvas, "Cover").Fill();
    // Created after the card, this button lies on top of it, while the other two are hidden or
    // covered. FindWidget also accepts the name of a handler and prefers a widget that can be
    // tapped.
    const auto free = kit::Button(canvas, "Free", "Go", BIND(listener, ButGo)).At(Anchor::Left);
    EXPECT_EQ(ui::FindWidget("ButGo"), &*free);
    EXPECT_THAT(ui::TappableWidgets(), ElementsAre(&*free));
}

}  // namespace
}  // namespace content

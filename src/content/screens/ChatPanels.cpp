/*
 * Builds the chat's start button, input bar, topic grid and two scrolling lists, and wires them to
 * the Chat component. Typed text goes through the BWFChat filter first, from the keyboard and the
 * Send button alike. The topics make the chat fill a bare panel with buttons, and a ButtonList
 * component then fits a scrolling card around that panel. Chat itself deals with plain panels and
 * needs to know nothing of the cards.
 */
#include "content/screens/ChatPanels.h"

#include "content/hud/Hud.h"
#include "content/ui/Kit.h"
#include "game/hub/DisplayController.h"
#include "online/chat/BWFChat.h"
#include "online/chat/Chat.h"
#include "online/chat/ChatLine.h"

namespace content {
namespace {

using kit::Align, kit::Anchor, kit::Surface, kit::Tone;

// The chat makes its buttons 30 high and spaces them by their scale; the lists enlarge them to suit a thumb.
constexpr float buttonScale = 0.4125f;
// A button 30 high comes out at 30 * 4 / 3 = 40.
constexpr float listScale = 4.0f / 3;
// Also the top margin of the lists, which keeps them below the input bar.
constexpr float inputBarHeight = 52;

/// The chat shows, hides and fills a bare panel. This keeps a scrolling card fitted around that panel's buttons.
class ButtonList : public Component {
public:
    // The panel lies inside the card, several levels down: card, scroll view, room, panel.
    ObjectHandle card, panel;
    Handle<ui::ScrollView> scroll;
    Handle<ui::Rect> room;  // what the enlarged buttons take up in the scrolling column

    void LateUpdate() override {
        // Asks for the panel's own flag and not for its state in the hierarchy. The panel is
        // inside the card, so with the card hidden it would count as inactive and the card could
        // never come back.
        card->SetActive(panel->ActiveSelf() && !panel->Children().empty());
        // A new first button is the sign that the list has been refilled; otherwise nothing is
        // measured again. An empty panel has hidden the card just above, so the first test returns
        // before `Child(0)` is asked for.
        if (!card->ActiveSelf() || firstButton_.Get() == panel->Child(0)) return;
        firstButton_ = panel->Child(0);

        const auto& button = ui::Rect::Of(*firstButton_);
        // Takes the first child as the highest button and the last as the lowest. For buttons 30
        // high at 60, 30 and 0, the room is (60 - 0 + 30) * 4 / 3 = 120 high. The panel moves by
        // -(60 + 0) / 2 * 4 / 3 = -40, which puts the outer buttons at 40 and -40, centred in the
        // room.
        const float top = firstButton_->LocalPosition().y;
        const float bottom = panel->Children().back()->LocalPosition().y;
        // Local positions and sizes are measured before the panel's scale, so they are multiplied
        // by it to suit the unscaled room.
        room->SetSize(Vec2{button.width.value, top - bottom + button.height.value} * listScale);
        panel->SetLocalPosition({0, -(top + bottom) / 2 * listScale, 0});
        // Back to the start, because the offset belonged to the previous list.
        scroll->SetOffset(0);
    }

private:
    // Empty at first, so the first list that appears is always fitted.
    ObjectHandle firstButton_;
};

// Returns the inner panel and not the card. The caller shows, hides and fills just that, and the
// ButtonList follows.
ObjectHandle BuildButtonList(kit::Parent row, kit::Name name) {
    auto card = kit::Card(row, std::string(name) + "Card", Surface::Paper).Pad(theme::space).Hidden();
    const auto scroll = kit::Scroll(card, std::string(name) + "Scroll");
    auto room = kit::Stack(scroll.content, "Room");
    auto panel = kit::Overlay(room, name).Hidden();
    // The enlargement sits on the panel, which leaves the scale of the buttons free for the chat
    // to use.
    panel.Object().SetLocalScale({listScale, listScale, 1});

    // Placed on the row because the card gets switched off, and a component on it could then not
    // switch it on again. The row carries one such component for each list, each with its own
    // handles.
    auto& list = row.Object().AddComponent<ButtonList>();
    list.card = card;
    list.panel = panel;
    list.scroll = scroll.view;
    list.room = room;
    return panel;
}

// Handed to the chat as its button template. The button has no click handler and an empty label,
// and it floats so that the layout leaves its position to the chat.
GameObject& MakeListButton(GameObject& panel) {
    auto button =
        kit::BlankButton(panel, "ChatButton", {}, Tone::Soft).Pad(6, 0).MinHeight(0).Radius(8).Float(Anchor::Centre);
    kit::Text(button, "Label", "").TextSize(10).OneLine().FillWidth();
    button.Object().SetLocalScale(Vec3{buttonScale});
    return button.Object();
}

void BuildTopics(kit::Parent row, Chat& chat) {
    auto card = kit::Card(row, "ChatTopics", Surface::Paper).Pad(theme::space).Hidden();
    chat.panChatButs1 = card;
    auto heading = kit::Row(card, "Heading");
    kit::Text(heading, "Title", "Chat", kit::Type::Heading).FillWidth().Margin(4, 0, 0, 0);
    // The binding fixes the argument to false, so this button can only close the chat actions.
    chat.butChatClose =
        kit::IconButton(heading, "ButChatClose", Icon::Close, BIND(chat, ChatActions, false), Tone::Soft);

    auto grid = kit::Grid(card, "Topics", 2).Gap(theme::space / 2).Width(124);
    // The caption is also part of the object's name, so renaming a topic renames its object. Eight
    // topics in two columns give four rows.
    const auto topic = [&](std::string_view text, Icon icon, ui::Handler<> show) {
        return kit::TileButton(grid, "ChatTopic" + std::string(text), text, icon, std::move(show), Tone::Soft)
            .Height(48);
    };
    topic("General", Icon::SentimentSatisfied, BIND(chat, ShowButsGeneral));
    topic("Boat", Icon::DirectionsBoat, BIND(chat, ShowButsBoat));
    topic("Wind", Icon::Air, BIND(chat, ShowButsWind));
    topic("Sailor", Icon::Person, BIND(chat, ShowButsSailor));
    topic("Steer", Icon::Explore, BIND(chat, ShowButsSteer));
    topic("Sail", Icon::Sailing, BIND(chat, ShowButsSail));
    topic("Race", Icon::Flag, BIND(chat, ShowButsRace));
    chat.butChatAll = topic("All", Icon::Campaign, BIND(chat, ShowButsAll));
}

// The interface level shows and hides the outer object, the chat the inner one.
void BuildInputBar(const SailingContext& scene, Chat& chat) {
    auto outer = kit::Column(scene.screen[Region::Notices], "ChatInputText").FillWidth();
    // Moves the bar to the front of its region, ahead of anything already there. What is added
    // later without an index follows it.
    outer.Object().SetSiblingIndex(0);
    scene.display.goChatInputText = outer;

    // Dark, because a locked input turns grey and its text light.
    auto bar = kit::Card(outer, "PanChatInput").Tint(theme::navy).Flow(ui::Flow::Row).Pad(4).Gap(4).Hidden();
    chat.panChatInput = bar;
    // Not among the components added in BuildScripts, so this call adds it if no earlier builder
    // has asked for it.
    auto& filter = scene.Get<BWFChat>();
    auto input = kit::Input(bar, "InChat", "").FillWidth();
    input->placeholder->SetAdaptiveColor(theme::white, theme::mutedOnLight);
    input->characterLimit = maxChatTextLength;
    // Typing goes straight to the chat, but submitting goes to the filter, and so does the Send
    // button below. Binding either of those to the chat would let text skip the filter.
    input->onValueChanged.Add(BIND(chat, ChatInputChanged));
    input->onSubmit.Add(BIND(filter, CheckUsingBWF));
    chat.chatInput = input;
    filter.chatInput = input;
    chat.butSendChat =
        kit::IconButton(bar, "ButSendChat", Icon::Send, BIND(filter, CheckUsingBWF), Tone::Primary).Hidden();
}

// The display controller holds the outer object and the chat the button in it, so each can hide
// its own without undoing the other's choice.
void BuildStartButton(const SailingContext& scene, Chat& chat) {
    auto outer = kit::Stack(scene.screen[Region::Tools], "ChatStart");
    scene.display.goChatStart = outer;
    chat.butStartChat = BarButton(outer, "ButStartChat", "Chat", Icon::Chat, BIND(chat, ChatClicked));
}

}  // namespace

// The row runs from left to right: nicknames, phrases, then topics. The topics are built last and
// so stand at the right edge, with the lists opening to their left.
void BuildChatPanels(const SailingContext& scene) {
    auto& chat = scene.Get<Chat>();
    BuildStartButton(scene, chat);
    BuildInputBar(scene, chat);

    auto lists =
        kit::Row(scene.screen[Region::Popups], "ChatLists").At(Anchor::TopRight).Margin(0, inputBarHeight, 0, 0);
    lists.AlignItems(Align::Start).Gap(theme::space / 2);
    chat.panChatButsBoats = BuildButtonList(lists, "ChatNicknames");
    chat.panChatButs2 = BuildButtonList(lists, "ChatPhrases");
    // Stores the function itself and not a button, so a new button is built at each call.
    chat.buttonTemplate = MakeListButton;
    BuildTopics(lists, chat);
}

}  // namespace content

/*
 * Runs the room chat: it opens and closes the panels, builds the nickname and phrase buttons, and
 * sends and receives lines. Typed text and phrases both end in ButChatSend, which formats the line
 * and passes it to ChatExchange, over the network when connected and directly when not.
 * ChatExchange either displays the line or, if it carries the administrative marker, gives it to
 * ReceivedOther, which can switch allowTextChat. ChatInputInteractive turns that flag, the room
 * type and the player's offences into the state of the input.
 */
#include "online/chat/Chat.h"

#include "engine/ui/Widgets.h"
#include "game/hub/AudioManager.h"
#include "game/hub/GameManager.h"
#include "online/chat/AdminCodes.h"
#include "online/chat/BWFChat.h"
#include "online/chat/ChatLine.h"
#include "online/front/NewsScene.h"
#include "online/player/FirebaseUpdates.h"
#include "online/player/FirebaseUsers.h"

namespace Kestrane::sail {
namespace {

using services::Network;
using services::NetworkView;

constexpr float nicknameButtonWidth = 120;
constexpr float phraseButtonWidth = 350;
constexpr float buttonHeight = 30;
constexpr float spacingPerScale = 80;
constexpr float stackDrop = 40;  // how far the stack of buttons sits below the panel's centre

constexpr Color lockedInput{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void Chat::Awake() {
    GetComponent<NetworkView>()->Register("ChatExchange", this, &Chat::ChatExchange);
}

void Chat::MakeChatAvailable(bool showChatBut, bool showChatInput) {
    SetActive(butStartChat, showChatBut);
    ChatActions(false);
    // Has to follow ChatActions, which shows the input in dev mode even when closing; this call
    // hides it again if chat is not available at all.
    ShowChatInput(showChatInput || (showChatBut && NewsScene::devMode));
}

void Chat::ChatClicked() {
    ChatActions(!chatActive);
}

void Chat::ChatActions(bool setChatActive) {
    chatActive = setChatActive;
    SetActive(butChatClose, chatActive);
    SetActive(panChatButs1, chatActive);
    ShowChatInput(chatActive || NewsScene::devMode);
    if (!chatActive) {
        SetActive(panChatButsBoats, false);
        SetActive(panChatButs2, false);
        return;
    }
    if (Network::IsConnected()) {
        // The names are read again at each opening, so the buttons match the players present at
        // that moment. MakeButtons also activates the panel, which therefore is not opened here
        // without a connection.
        listOfPlayers();
        MakeButtons(otherPlayers, *panChatButsBoats, nicknameButtonWidth);
    }
    SetActive(butChatAll, GetComponent<GameManager>()->inFriendsRooom || NewsScene::devMode);
}

void Chat::ShowChatInput(bool showChatTextInput) {
    SetActive(panChatInput, showChatTextInput);
    if (showChatTextInput) ChatInputInteractive();
}

void Chat::ChatInputInteractive() {
    if (!chatInput) return;
    const bool open = GetComponent<GameManager>()->inFriendsRooom || NewsScene::devMode || allowTextChat;
    // An offence outranks everything that opens the input, dev mode included.
    const bool offender = FirebaseUsers::BadWordsDet > 0;
    chatInput->interactable = open && !offender;
    chatInput->GetComponent<ui::Image>()->SetColor(chatInput->interactable ? engine::colors::white : lockedInput);
    if (offender) {
        chatInput->SetPlaceholder("Sorry, unavailable");
    } else if (open) {
        chatInput->SetPlaceholder(NewsScene::devMode ? "Dev Chat" : "Chat away ...");
    } else {
        chatInput->SetPlaceholder("Only in 'Friends'");
    }
    SetActive(butSendChat, false);
}

void Chat::ChatInputChanged() {
    SetActive(butSendChat, chatInput->interactable && !chatInput->Text().empty());
}

void Chat::listOfPlayers() {
    otherPlayers.clear();
    for (const services::Player& player : Network::OtherPlayers()) otherPlayers.push_back(player.nickName);
}

void Chat::MakeButtons(const std::vector<std::string>& listButs, GameObject& panel, float butWidth) {
    // The loop ends only because DestroyImmediate removes the child at once; with a deferred
    // removal Child(0) would keep returning the same object.
    panel.SetActive(true);
    while (GameObject* old = panel.Child(0)) old->DestroyImmediate();

    // The panel decides what a press does: a nickname is put into the input for more typing, a
    // phrase is sent straight away.
    const bool nicknames = &panel == panChatButsBoats.Get();
    const int count = static_cast<int>(listButs.size());
    const int aboveCentre = (count + 1) / 2;
    for (int i = 0; i < count; ++i) {
        const std::string& text = listButs[i];
        GameObject& button = buttonTemplate(panel);
        button.SetName(std::to_string(i));
        // Read before the scale is reset to 1 below, because the template's y scale carries the
        // spacing. With five buttons and a scale of 1, aboveCentre is 3 and the buttons sit at y
        // 200, 120, 40, -40 and -120.
        const float spacing = button.LocalScale().y * spacingPerScale;
        button.SetLocalPosition({0, static_cast<float>(aboveCentre - i) * spacing - stackDrop, 0});
        button.SetLocalScale(Vec3{1});
        ui::Rect::Of(button).SetSize({butWidth, buttonHeight});
        // Escaped so that markup in a nickname shows as plain characters and does not restyle the
        // label.
        button.Child(0)->GetComponent<ui::Label>()->SetText(ui::EscapeRichText(text));
        auto& onClick = button.GetComponent<ui::Button>()->onClick;
        if (nicknames) {
            onClick.Add(BIND(this, addChatToSendBox, text));
        } else {
            onClick.Add(BIND(this, SendChatButText, text));
        }
    }
}

void Chat::ShowPhrases(ChatTopic topic) {
    MakeButtons(ChatPhrases(topic, NewsScene::devMode), *panChatButs2, phraseButtonWidth);
}

void Chat::addChatToSendBox(const std::string& nickname) {
    chatInput->SetText(nickname + " ");
}

void Chat::SendChatButText(const std::string& phrase) {
    // The refusal notice is not the player's text and would otherwise be sent in front of the
    // phrase.
    if (chatInput->Text() == BWFChat::refusal) chatInput->SetText("");
    // What was typed goes out with the phrase, so it must not get past the filter this way.
    if (chatInput->interactable && !GetComponent<BWFChat>()->InputPasses()) return;
    const std::string text = chatInput->Text() + phrase;
    // ButChatSend sends nothing while the input is empty, so the phrase has to be in the input as
    // well as in the argument.
    chatInput->SetText(text);
    ButChatSend(text);
    ChatActions(false);
}

void Chat::ButChatSendInputText() {
    ButChatSend(std::string(chatInput->Text()));
    ChatActions(false);
}

void Chat::ButChatSend(const std::string& textToSend) {
    if (!chatInput->Text().empty()) {
        chatText = FormatChatLine(GetComponent<GameManager>()->myBoatNickName, textToSend);
        if (Network::IsConnected()) {
            GetComponent<NetworkView>()->Call("ChatExchange", services::Target::All, chatText);
        } else {
            // Without a room the line takes the same path as a received one, with the player's own
            // nickname as sender.
            ChatExchange(chatText, {.sender = {0, GetComponent<GameManager>()->myBoatNickName}});
        }
    }
    GetComponent<FirebaseUpdates>()->NewChatRecord(textToSend);
    chatInput->SetText("");
    chatActive = false;
}

void Chat::ChatExchange(const std::string& strReceived, const services::MessageInfo& info) {
    PlaySound("ShortWhip");
    const std::string& nickname = info.sender.nickName;
    // The nickname is tested too, since it would be shown beside the line. Such a line is never
    // displayed itself; at most it leads to the notice in ReceivedOther.
    if (HasAdminMarker(strReceived) || HasAdminMarker(nickname)) return ReceivedOther(strReceived);
    GetComponent<GameManager>()->UpdateChatDisplay(LineFromPlayer(nickname, strReceived));
}

void Chat::ReceivedOther(const std::string& strReceived) {
    // A line that holds both codes enables, because the enabling code is looked at first. A line
    // with neither changes nothing and shows nothing.
    const bool enable = HasEnableCode(strReceived);
    if (!enable && !HasDisableCode(strReceived)) return;
    allowTextChat = enable;
    // Applies the new flag to the input at once, without waiting for the panels to be opened
    // again.
    ChatInputInteractive();
    GetComponent<GameManager>()->UpdateChatDisplay(enable ? "Text Chat Enabled" : "Text Chat Disabled");
}

}  // namespace Kestrane::sail

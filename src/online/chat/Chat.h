#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/Prelude.h"
#include "online/chat/ChatPhrases.h"
#include "services/rooms/RoomTypes.h"

namespace Kestrane::sail {

/// Lets the players of a room talk, by ready-made phrases and, where it is open, free text. Sits on "ScriptsGame".
class Chat : public Component {
public:
    ObjectHandle butStartChat, butChatClose, butChatAll, butSendChat;
    ObjectHandle panChatInput;
    ObjectHandle panChatButsBoats;  // nickname buttons
    ObjectHandle panChatButs1;      // topic buttons
    ObjectHandle panChatButs2;      // phrase buttons
    /// Makes one button under a panel, with a label as its first child. Its y scale times 80 spaces the buttons.
    std::function<GameObject&(GameObject& panel)> buttonTemplate;
    Handle<ui::TextInput> chatInput;

    bool chatActive = false;     // the panels are open
    bool allowTextChat = false;  // an administrator has opened free text
    std::string chatText;        // the last formatted line sent
    std::vector<std::string> otherPlayers;

    void Awake() override;

    void MakeChatAvailable(bool showChatBut, bool showChatInput);
    void ChatClicked();
    void ChatActions(bool setChatActive);
    void ShowChatInput(bool showChatTextInput);
    /// Opens or locks the free-text input.
    void ChatInputInteractive();
    /// The input's text changed: the send button shows while there is something to send.
    void ChatInputChanged();
    void listOfPlayers();
    /// Replaces the buttons of a panel with one for each text.
    void MakeButtons(const std::vector<std::string>& listButs, GameObject& panel, float butWidth);

    void ShowButsGeneral() { ShowPhrases(ChatTopic::General); }
    void ShowButsBoat() { ShowPhrases(ChatTopic::Boat); }
    void ShowButsWind() { ShowPhrases(ChatTopic::Wind); }
    void ShowButsSailor() { ShowPhrases(ChatTopic::Sailor); }
    void ShowButsSteer() { ShowPhrases(ChatTopic::Steer); }
    void ShowButsSail() { ShowPhrases(ChatTopic::Sail); }
    void ShowButsRace() { ShowPhrases(ChatTopic::Race); }
    void ShowButsAll() { ShowPhrases(ChatTopic::All); }

    /// A nickname button was pressed.
    void addChatToSendBox(const std::string& nickname);
    /// A phrase button was pressed.
    void SendChatButText(const std::string& phrase);
    /// Sends the line unless the input is empty, and writes the chat record either way.
    void ButChatSend(const std::string& textToSend);
    void ButChatSendInputText();

    /// The remote call that carries a line to every player. It is shown under its sender's nickname as the room knows
    /// it, never the one that the line claims.
    void ChatExchange(const std::string& strReceived, const services::MessageInfo& info);
    /// Handles a line that holds the administrative marker.
    void ReceivedOther(const std::string& strReceived);

private:
    void ShowPhrases(ChatTopic topic);
};

}  // namespace Kestrane::sail

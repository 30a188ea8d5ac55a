/*
 * Stands between the text input and Chat: text that passes the profanity filter goes on to be
 * sent, other text is recorded, replaced and locked in.
 */
#include "online/chat/BWFChat.h"

#include "engine/ui/TextInput.h"
#include "online/chat/AdminCodes.h"
#include "online/chat/Chat.h"
#include "online/player/FirebaseUpdateUser.h"
#include "services/Profanity.h"

namespace Kestrane::sail {

void BWFChat::CheckUsingBWF() {
    if (InputPasses()) GetComponent<Chat>()->ButChatSendInputText();
}

bool BWFChat::InputPasses() {
    if (!services::Profanity::Contains(chatInput->Text())) return true;
    // Must come before SetText, which overwrites the text being recorded.
    GetComponent<FirebaseUpdateUser>()->RecordOffence(MaskAdminCodes(chatInput->Text()));
    chatInput->interactable = false;
    chatInput->SetText(refusal);
    return false;
}

}  // namespace Kestrane::sail

/*
 * Lets the player rename the boat in the launcher. The typed name is tidied and passes the local
 * checks before it is claimed from the registry, whose answer arrives later. A newly granted name
 * is adopted and saved, while a refusal shows its reason and puts the current name back.
 */
#include "online/launcher/BWFTarsel.h"

#include "engine/ui/Widgets.h"
#include "online/launcher/LauncherT.h"
#include "online/player/FirebaseUpdateUser.h"
#include "online/player/FirebaseUsers.h"
#include "online/player/TypedText.h"
#include "services/Profanity.h"
#include "services/documents/Documents.h"

namespace Kestrane::sail {

void BWFTarsel::CheckUsingBWF() {
    const std::string inputString = TidyName(inText->Text(), NameRegistry::maxNameLength);
    Log::Debug("{}", inputString);
    // The current name needs no claim; only its tidied form is put back into the input.
    if (inputString == FirebaseUsers::usr_Display) return inText->SetTextWithoutNotify(inputString);
    if (inputString.empty()) return Refuse("Your boat needs a name");
    if (const services::NameFault fault = services::CheckName(inputString); fault != services::NameFault::None) {
        return Refuse("Sorry, " + services::ReasonFor(fault));
    }

    if (services::Profanity::Contains(inputString)) {
        GetComponent<FirebaseUpdateUser>()->RecordOffence(inputString);
        Refuse("Sorry, new name not available");
        // Unlike the other refusals, this one leaves the input locked.
        inText->interactable = false;
        return;
    }
    inText->SetTextWithoutNotify(services::Profanity::Mask(inputString, Mask, Sources));
    if (NameRegistry::IsReserved(inputString)) return UserAlreadyExists();
    // Claims the text in the input, which is the masked form and not the name as typed.
    Claim(inText->Text());
}

// The player may be on the water before the registry answers, and a name that it grants is theirs all the same.
void BWFTarsel::Claim(const std::string& name) {
    using Answer = NameRegistry::Answer;
    // Locked until the answer comes, because UserDoesNotExist takes the name from the input and it
    // must still be the one claimed.
    inText->interactable = false;
    NameRegistry::Claim(
        nullptr, name,
        [self = Handle<BWFTarsel>(this), name, player = FirebaseUsers::usr_Unique](const NameRegistry::Reply& reply) {
            const Answer answer = reply.answer;
            // Another player may have become current since the claim, and must not receive this
            // name. The adoption stands before the test of the handle, so it happens even if the
            // component is gone.
            if (answer == Answer::Free && player == FirebaseUsers::usr_Unique) {
                FirebaseUsers::AdoptName(name);
                // The player's latest name is this one, not one that a stopped save on the welcome scene left.
                FirebaseUsers::NoteNameBeingSaved({});
                services::Documents::Update(nullptr, PlayerRecord::Address(), PlayerRecord::NameFields());
            }
            if (!self) return;
            self->inText->interactable = true;
            switch (answer) {
                case Answer::Free:
                // Own skips the adoption and the save above, but refreshes the shown name just as
                // Free does.
                case Answer::Own: return self->UserDoesNotExist();
                case Answer::Taken: return self->UserAlreadyExists();
                case Answer::Refused: return self->Refuse("Sorry, " + reply.reason);
                case Answer::Unreachable: return self->Refuse("The database could not be reached");
            }
        });
}

void BWFTarsel::UserAlreadyExists() {
    Refuse("Sorry, that is not available");
}

void BWFTarsel::UserDoesNotExist() {
    FirebaseUsers::usr_Display = inText->Text();
    services::Network::SetNickName(FirebaseUsers::usr_Display);
    GetComponent<LauncherT>()->UpdateSailNumber();
}

void BWFTarsel::Refuse(const std::string& reason) {
    GetComponent<LauncherT>()->sailNumberDescription->SetText(reason);
    // Restores the current name without notifying, so the change does not count as a new entry to
    // check.
    inText->SetTextWithoutNotify(FirebaseUsers::usr_Display);
}

}  // namespace Kestrane::sail

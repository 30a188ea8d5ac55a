// FirebaseUsers: checking and saving the chosen player's display name.

#include <utility>

#include "engine/ui/Widgets.h"
#include "online/front/NewsScene.h"
#include "online/front/WelcomeScreen.h"
#include "online/player/FirebaseUpdateUser.h"
#include "online/player/FirebaseUsers.h"
#include "online/player/TypedText.h"
#include "services/Profanity.h"
#include "services/documents/Documents.h"

namespace Kestrane::sail {
namespace {

using Answer = NameRegistry::Answer;
using services::Documents;
using services::Profanity;
using services::Snapshot;
using services::Status;

// Random names have four digits, and one more after each run of this many draws.
constexpr int drawsPerLength = 20;
constexpr int lowestLongestName = 100'000'000;

}  // namespace

void FirebaseUsers::ShowRowButtons(bool save, bool check) {
    ActiveRow().saveButton->SetActive(save);
    ActiveRow().checkButton->SetActive(check);
}

void FirebaseUsers::NewNameInputSelected() {
    ShowRowButtons(false, true);
}

void FirebaseUsers::NewNameSaveComplete() {
    attempt_.nameBusy = false;
    ActiveRow().nameInput->interactable = BadWordsDet < 1;
}

void FirebaseUsers::CreateNewRandomName() {
    if (!attempt_.playerKnown || attempt_.nameBusy) return;
    attempt_.searchAndSaveNewName = true;
    ActiveRow().nameInput->SetTextWithoutNotify(DrawRandomName());
    ButNameCheck();
}

std::string FirebaseUsers::DrawRandomName() {
    int lowest = 1000;
    for (int runs = attempt_.randomDraws++ / drawsPerLength; runs > 0 && lowest < lowestLongestName; --runs)
        lowest *= 10;
    const std::string name = std::to_string(Random::Range(lowest, 10 * lowest - 1));
    // The filter reads digits as letters, and the player is not to blame for a draw.
    return Profanity::Contains(name) ? DrawRandomName() : name;
}

void FirebaseUsers::ButNameCheck() {
    if (!attempt_.playerKnown || attempt_.nameBusy) return;
    ui::TextInput& input = *ActiveRow().nameInput;
    const std::string name = TidyName(input.Text(), NameRegistry::maxNameLength);
    const services::NameFault fault = services::CheckName(name);
    attempt_.freeName.clear();

    if (fault == services::NameFault::Empty) {
        UpdateMessageToUser("Please type a name first");
        NameNotAvailable();
    } else if (fault != services::NameFault::None) {
        Refused(services::ReasonFor(fault));
    } else if (Profanity::Contains(name)) {
        auto& fields = *GetComponent<FirebaseUpdateUser>();
        fields.ReadUpdateUserString("BadWords", name, true);
        fields.UpdateUserFlData("BadWordsDet", 1);
        ++BadWordsDet;
        UpdateMessageToUser("Sorry, name not available");
        CreateNewRandomName();
    } else {
        input.SetTextWithoutNotify(Profanity::Mask(name, Mask, Sources));
        UpdateMessageToUser("Please wait a moment longer");
        NameCheck(input.Text());
    }

    if (BadWordsDet > 0) {
        input.interactable = false;
        UpdateMessageToUser("Continue (button below)");
    }
}

void FirebaseUsers::NameCheck(const std::string& name) {
    if (NameRegistry::IsReserved(name)) {
        attempt_.searchAndSaveNewName = true;
        return NameNotAvailable();
    }
    if (!NewsScene::devMode) ActiveRow().nameInput->interactable = false;
    attempt_.nameBusy = true;
    UpdateMessageToUser("Search: " + UpperCaseName(name));
    NameRegistry::LookUp(this, name, WhileChosen([this, name](Answer answer) { NameLookedUp(name, answer); }));
}

void FirebaseUsers::NameLookedUp(const std::string& name, Answer answer) {
    if (answer == Answer::Unreachable) return NameNotSaved();
    // A player takes back a name of their own, while a new one is given a name that no player has had.
    if (answer == Answer::Own)
        answer = attempt_.searchAndSaveNewName || NewsScene::devMode ? Answer::Taken : Answer::Free;
    if (answer == Answer::Taken && !NewsScene::devMode) {
        UpdateMessageToUser("Sorry been Taken: " + name);
        return NameNotAvailable();
    }
    UpdateMessageToUser((answer == Answer::Taken ? "Dev Duplicate: " : "Available: ") + name);
    NameAvailable(name);
}

void FirebaseUsers::Refused(const std::string& reason) {
    UpdateMessageToUser("Sorry, " + reason);
    // A new player is given another name, as for a name that is taken.
    if (attempt_.writeFullUserInfo) attempt_.searchAndSaveNewName = true;
    NameNotAvailable();
}

void FirebaseUsers::NameNotAvailable() {
    NewNameSaveComplete();
    if (attempt_.searchAndSaveNewName) CreateNewRandomName();
}

void FirebaseUsers::NameAvailable(const std::string& name) {
    attempt_.freeName = name;
    ShowRowButtons(true, false);
    NewNameSaveComplete();
    if (attempt_.searchAndSaveNewName) NewNameSave();
}

void FirebaseUsers::NewNameSave() {
    if (attempt_.nameBusy) return;
    const std::string name = ActiveRow().nameInput->Text();
    if (name.empty() || name != attempt_.freeName) return ButNameCheck();

    attempt_.nameBusy = true;
    ActiveRow().nameInput->interactable = false;
    ShowRowButtons(false, false);
    Welcome().DatabaseBusy();
    if (name == attempt_.claimedName) return NameClaimed(name, {Answer::Free});
    // A new player has no record to come back to. Another's name is noted first, so that a game stopped between the
    // registry and the record finishes the save at the next sign-in.
    if (!attempt_.writeFullUserInfo) NoteNameBeingSaved(name);
    attempt_.nameToClaim = name;
    ClaimWhenNoted();
}

void FirebaseUsers::ClaimWhenNoted() {
    if (attempt_.nameToClaim.empty() || !(attempt_.writeFullUserInfo || Prefs::Saved())) return;
    const std::string name = std::exchange(attempt_.nameToClaim, {});
    NameRegistry::Claim(this, name,
                        WhileChosen([this, name](const NameRegistry::Reply& reply) { NameClaimed(name, reply); }));
}

void FirebaseUsers::FinishNameSave(const std::string& name) {
    ActiveRow().nameInput->SetTextWithoutNotify(name);
    attempt_.freeName = name;
    NewNameSave();
}

void FirebaseUsers::NameClaimed(const std::string& name, const NameRegistry::Reply& reply) {
    // The player is told that the name is not theirs, and is not to come back under it.
    if (reply.answer != Answer::Free) NoteNameBeingSaved({});
    if (reply.answer == Answer::Unreachable) return NameNotSaved();
    if (reply.answer == Answer::Taken || reply.answer == Answer::Refused) {
        Welcome().dataUpdateCompleted = !attempt_.writeFullUserInfo;
        if (reply.answer == Answer::Refused) return Refused(reply.reason);
        UpdateMessageToUser("Sorry been Taken: " + name);
        return NameNotAvailable();
    }
    if (name != attempt_.claimedName) AdoptName(name);
    attempt_.claimedName = name;
    if (attempt_.writeFullUserInfo) {
        WriteNewUpdatedUser();
    } else {
        WriteUpdateUserFlDisplay();
    }
}

void FirebaseUsers::WriteNewUpdatedUser() {
    const auto saved = [this](const Status& status) { NameSaved(status, "Play on, button below"); };
    // A ban of another player of this install holds for a new one too, and the server shows it in the record.
    const auto readStanding = [saved](const Snapshot& record) {
        if (record.exists) usr_Status = record.fields.Text("usr_Status", goodStatus);
        saved({});
    };
    Documents::Set(this, PlayerRecord::Address(), attempt_.record.FullFields(),
                   WhileChosen([this, saved, readStanding](const Status& status) {
                       if (!status.Ok()) return saved(status);
                       Documents::Get(this, PlayerRecord::Address(), WhileChosen(readStanding));
                   }));
}

void FirebaseUsers::WriteUpdateUserFlDisplay() {
    Documents::Update(this, PlayerRecord::Address(), PlayerRecord::NameFields(),
                      WhileChosen([this](const Status& status) { NameSaved(status, "Play on (below)"); }));
}

void FirebaseUsers::NameSaved(const Status& status, const std::string& feedback) {
    if (!status.Ok()) {
        return NameNotSaved(status.outcome == services::Outcome::Denied ? "Sorry, " + status.reason + "."
                                                                        : "The database could not be reached.");
    }
    NoteNameBeingSaved({});
    attempt_.writeFullUserInfo = false;
    attempt_.searchAndSaveNewName = false;
    attempt_.randomDraws = 0;
    Welcome().dataUpdateCompleted = true;
    NewNameSaveComplete();
    UpdateMessageToUser(feedback);
}

// A player without a record has to sign in again. Any other can play on, or press the same button once more.
void FirebaseUsers::NameNotSaved(const std::string& why) {
    attempt_.searchAndSaveNewName = false;
    if (attempt_.writeFullUserInfo) return ReportStuck(why);
    const bool checked = !attempt_.freeName.empty();
    ShowRowButtons(checked, !checked);
    Welcome().dataUpdateCompleted = true;
    NewNameSaveComplete();
    UpdateMessageToUser(why + " Please try again.");
}

}  // namespace Kestrane::sail

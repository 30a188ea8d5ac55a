/*
 * Writes chat lines, trial results, reference paths and trial objects to the document store. New
 * records pass `ReadyFor`, which refuses them until `Update` has seen the database ready.
 * `Stamped` or `StampedInRoom` then adds the time, the writer and the room, and `Report` tells the
 * player how a trial write ended. The trial's data comes from the `TimeTrial` component on the
 * same object, and messages go out through its `GameManager`.
 */
#include "online/player/FirebaseUpdates.h"

#include "engine/ui/RichText.h"
#include "game/hub/GameManager.h"
#include "online/chat/AdminCodes.h"
#include "online/launcher/LauncherT.h"
#include "online/player/FirebaseUsers.h"
#include "services/documents/Documents.h"
#include "timetrial/TimeTrial.h"
#include "timetrial/TimeUtils.h"
#include "timetrial/formats/TrialDocuments.h"

namespace Kestrane::sail {
namespace {

using services::Documents;
using services::Status;
using services::Table;

// Both lengths are limits for `Truncate`, whose "..." comes on top, so a cut chat text takes up to
// 503.
constexpr int chatTextLength = 500;
constexpr int chatIdPartLength = 10;

/// The fields with the time and the writer's name added.
Table Stamped(Table fields) {
    fields["Date_now"] = services::Timestamp::Now();
    fields["UnixTimeSecs"] = TimeUtils::GetUnixTime();
    fields["usr_Display"] = FirebaseUsers::usr_Display;
    return fields;
}

Table StampedInRoom(Table fields) {
    // The room choice is static in `LauncherT`, so it can still be read when the launcher scene is
    // gone.
    fields["Room_name"] = LauncherT::roomName;
    fields["Room_region"] = LauncherT::strRegion;
    return Stamped(std::move(fields));
}

// Trial "T7" with path "2" gives "T7_2". The document and the trial's link to it both take their
// id from here and so agree.
std::string ReferencePathId(const TimeTrial& trial) {
    return trial.tTID + "_" + trial.pathNumToSave;
}

}  // namespace

void FirebaseUpdates::Update() {
    // Once set, this stays set, even if the shared flag is cleared later.
    if (FirebaseUsers::firebaseGoodToGo) setupDone = true;
}

// Counts in UTF-16 units, where a character above 0xFFFF takes two, and cuts between whole
// characters. With a limit of 10, a text of exactly 10 letters comes back unchanged and "Kestrel
// Bay" becomes "Kestrel Ba...".
std::string FirebaseUpdates::Truncate(std::string_view stringIn, int maxChars) {
    const std::u32string characters = ui::DecodeUtf8(stringIn);
    int units = 0;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        units += characters[i] > 0xFFFF ? 2 : 1;
        if (units > maxChars) return ui::EncodeUtf8(characters.substr(0, i)) + "...";
    }
    return std::string(stringIn);
}

void FirebaseUpdates::NewChatRecord(const std::string& chatText) {
    if (!ReadyFor("chat")) return;
    // Masked first, because the text goes into the document's id as well as into its `Chat_text`.
    const std::string text = MaskAdminCodes(chatText);
    const std::string id = FirebaseUsers::usr_Display + "_" + Truncate(LauncherT::roomName, chatIdPartLength) + "_" +
                           Truncate(text, chatIdPartLength);
    const Table record = StampedInRoom({
        {"usr_Unique", FirebaseUsers::usr_Unique},
        {"Players_In_room", services::Network::PlayerCount()},
        {"Chat_text", Truncate(text, chatTextLength)},
    });
    Documents::Set(this, {"ChatRecords", id}, record,
                   [](const Status& status) { Log::Debug("chat record {}", status.Ok() ? "written" : status.reason); });
}

void FirebaseUpdates::NewTTResultsRecord(float tSecs) {
    if (!ReadyFor("results")) return;
    const TimeTrial& trial = *GetComponent<TimeTrial>();
    Table record = StampedInRoom(trial.pathStrings);
    record["Secs_Fl"] = tSecs;
    record["TTID"] = trial.tTID;
    // The time in the id gives a player's later result a document of its own.
    const std::string id = trial.tTID + "_" + FirebaseUsers::usr_Display + "_" + NumberText(TimeUtils::GetUnixTime());
    Documents::Set(this, trialdocs::Results(trial.tTID).Child(id), record, [this](const Status& status) {
        Report(status, " *** Time trial Results Written", "Your result could not be saved");
    });
}

void FirebaseUpdates::NewPositionRecord() {
    if (!ReadyFor("timetrial")) return;
    const TimeTrial& trial = *GetComponent<TimeTrial>();
    Table record = Stamped(trial.pathStrings);
    // Taken out of the copy only; the trial keeps its own strings.
    record.Erase("PPosY");
    record["Secs_Fl"] = trial.tTClock;
    Documents::Set(this, trialdocs::ReferencePath(ReferencePathId(trial)), record, [this](const Status& status) {
        Report(status, " *** Time trial Written", "The path could not be saved");
    });
    // The link is requested after the path, so the path's write goes out first.
    UpdatePathInfo();
}

void FirebaseUpdates::UpdatePathInfo() {
    const TimeTrial& trial = *GetComponent<TimeTrial>();
    // Path "2" goes into the field "TTPath2", so each path number has a link of its own in the
    // trial's document.
    const Table link = Stamped({{"TTPath" + trial.pathNumToSave, services::SafeId(ReferencePathId(trial))}});
    Documents::Update(this, trialdocs::Trial(trial.tTID), link, [this](const Status& status) {
        Report(status, " *** PathID Updated", "The path could not be linked to the trial");
    });
}

void FirebaseUpdates::UpdateTTObjects() {
    TimeTrial& trial = *GetComponent<TimeTrial>();
    // An empty `stStrNameOb` is taken to mean that there are no objects to upload, so the trial's
    // objects are reset without a write.
    if (trial.objectStrings.Text("stStrNameOb").empty()) {
        GetComponent<GameManager>()->Announce(" *** Time trial Objects NOT updated");
        return trial.ResetTTObjects();
    }
    Documents::Update(this, trialdocs::Trial(trial.tTID), Stamped(trial.objectStrings), [this](const Status& status) {
        Report(status, " *** Time trial Objects Written", "The trial's objects could not be saved");
        // After a failure the edits stay on the water, so that they can be uploaded again.
        if (status.Ok()) GetComponent<TimeTrial>()->ResetTTObjects();
    });
}

bool FirebaseUpdates::ReadyFor(std::string_view what) const {
    // A refused write is only logged; it is not kept for a later try.
    if (!setupDone) Log::Debug("write {} unsuccessful, setup not complete", what);
    return setupDone;
}

void FirebaseUpdates::Report(const Status& status, const std::string& success, const std::string& failure) const {
    // The technical reason goes to the log, while the player sees just the plain sentence.
    if (!status.Ok()) Log::Warning("{}: {}", failure, status.reason);
    GetComponent<GameManager>()->Announce(status.Ok() ? success : failure);
}

}  // namespace Kestrane::sail

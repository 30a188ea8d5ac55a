/*
 * Runs the form that finds, checks and creates trial documents. Requests are answered later
 * through callbacks: lookups compare the id they were sent for with tTID and drop stale answers,
 * while a creation carries its own NewTrial from step to step. Creating goes in a fixed order:
 * claim the document, gather the source's paths if wanted, then write the three paths one after
 * another. The developer list is extended alongside the path steps, without waiting for them.
 */
#include "timetrial/TTCreateUpdate.h"

#include <algorithm>

#include "engine/ui/Widgets.h"
#include "game/hub/DisplayController.h"
#include "game/hub/GameManager.h"
#include "online/player/FirebaseUsers.h"
#include "services/documents/Documents.h"
#include "timetrial/TimeTrial.h"
#include "timetrial/TimeUtils.h"
#include "timetrial/formats/ListText.h"
#include "timetrial/formats/TrialDocuments.h"

namespace Kestrane::sail {

using services::Documents;
using services::Snapshot;
using services::Status;
using services::Table;

namespace {

constexpr std::array pathListKeys{"PPosX", "PPosY", "PPosZ", "PRotY", "HrX", "HrZ", "MsA"};
constexpr float placeholderSecs = 999;
// Fields of a trial document that are set by hand and have no input of their own.
constexpr std::array administeredKeys{"TTDesc", "setMainsheetValue"};

// A found document fills these inputs, but they are neither checked nor written.
bool IsStamp(std::string_view field) {
    return field == "Date_now" || field == "ID_display" || field == "ID_uniq";
}

// A path of a single sample at zero. The 999 seconds are held twice, as text and as a number, and
// both must be set.
Table PlaceholderPath() {
    Table path{{"ID_display", FirebaseUsers::usr_Display}, {"Secs_count", "999"}, {"Secs_Fl", placeholderSecs}};
    for (const char* key : pathListKeys) path[key] = "0";
    return path;
}

// What the source lacks keeps its placeholder; a list that it lacks is as long as the others.
void CopyPath(const Table& source, Table& path) {
    // If PPosX has 40 entries and MsA is missing, MsA becomes 40 zeros, which keeps the lists in
    // step.
    const std::string zeros = ZerosLike(source.Text("PPosX"));
    for (const char* key : pathListKeys) path[key] = source.Text(key).empty() ? zeros : source.Text(key);
    for (const char* key : {"Secs_count", "ID_display"}) path[key] = source.Text(key, path.Text(key));
    path["Secs_Fl"] = source.Float("Secs_Fl", placeholderSecs);
}

}  // namespace

// The form as it stood when create was pressed.
struct TTCreateUpdate::NewTrial {
    std::string id;
    std::string buttonText;
    std::string pathSource;  // The trial whose paths are copied; empty for none.
    std::array<Table, otherBoatCount> paths;
};

// The field must have an input, as there is no fallback for an unknown name. Besides the
// document's fields, this code relies on TTButtonText, TTPath1 to TTPath3, stFlPXOb, stFlPYOb and
// the two showJoy inputs.
ui::TextInput& TTCreateUpdate::Input(std::string_view field) const {
    return **std::ranges::find_if(dataInputs, [field](const auto& input) { return input->Object().Name() == field; });
}

void TTCreateUpdate::Say(std::string_view message) {
    // Messages contain ids as typed, so markup in them is escaped and shown as plain text.
    txtSystemMessage->SetText(ui::EscapeRichText(message));
}

void TTCreateUpdate::TakeId(ui::TextInput& input) {
    tTID = engine::ToUpper(input.Text());
    // Written back without notifying, so that the change to upper case does not count as a new
    // edit.
    input.SetTextWithoutNotify(tTID);
}

void TTCreateUpdate::ClearAllFields() {
    // With the id gone, the answer to a lookup still under way for a trial no longer matches and
    // is dropped.
    tTID.clear();
    inTTToFind->SetText("");
    inTTToFind->interactable = true;
    inTTToCreate->SetText("");
    for (const auto& hidden : {goButUpdate, goButCreate, goRowCreate}) SetActive(hidden, false);
    ClearAllDataFields();
    Say("Enter TT to Find");
}

void TTCreateUpdate::ClearAllDataFields() {
    // Otherwise the administered fields of the trial found before would pass into the next one
    // created.
    TrialDocumentDictionary = {};
    for (const auto& input : dataInputs) input->SetText(emptyMarker);
    // These two may be left blank. An empty text differs from the marker, so EmptyFieldExists does
    // not report them.
    Input("showJoySailorAuto").SetText("");
    Input("showJoyCentreboard").SetText("");
    Say("Cleared data fields");
}

bool TTCreateUpdate::EmptyFieldExists() const {
    return std::ranges::any_of(
        dataInputs, [](const auto& input) { return !IsStamp(input->Object().Name()) && input->Text() == emptyMarker; });
}

void TTCreateUpdate::FindAndLoad() {
    TakeId(*inTTToFind);
    ClearAllDataFields();
    if (tTID.empty()) {
        Say("Enter TT to search");
        return;
    }
    Documents::Get(this, trialdocs::Trial(tTID), [this, id = tTID](const Snapshot& trial) {
        // If A is looked up and then B, A's answer arrives while tTID is B and must not fill the
        // form. CheckTTEmpty sets tTID too, so it also outdates a pending search.
        if (id != tTID) return;
        if (!trial.exists) {
            Say(id + " Sorry, couldn't find it");
            return;
        }
        SetActive(goButUpdate, true);
        // CreateNewTT reads the source of the paths from this input, so the lock keeps it in line
        // with the fields loaded here.
        inTTToFind->interactable = false;
        SetActive(goRowCreate, true);
        SetActive(goButCreate, false);
        TrialDocumentDictionary = trial.fields;
        FillInputs(trial.fields);
        Say(EmptyFieldExists() ? " WARNING, empty field(s)" : id + " Found, ready");
    });
}

void TTCreateUpdate::FillInputs(const Table& document) {
    // A field that the document lacks keeps the input's present text, which is the marker after a
    // clear, and so shows up in the warning.
    for (const auto& input : dataInputs) input->SetText(document.Text(input->Object().Name(), input->Text()));
    // Must follow the loop, since the number of zeros comes from the X list just filled in.
    if (document.Text("stFlPYOb").empty()) Input("stFlPYOb").SetText(ZerosLike(Input("stFlPXOb").Text()));
}

void TTCreateUpdate::CheckTTEmpty() {
    TakeId(*inTTToCreate);
    // Hidden until the answer is in, so an id checked earlier cannot vouch for this one.
    SetActive(goButCreate, false);
    Say("checking if " + tTID + " exists");
    Documents::Get(this, trialdocs::Trial(tTID), [this, id = tTID](const Snapshot& trial) {
        if (id != tTID) return;
        // A failed request neither exists nor is missing. It must not pass for a free id, so the
        // create button stays hidden.
        if (!trial.Missing()) {
            Say(id + (trial.exists ? " already exists" : " could not be checked"));
            return;
        }
        Say(id + " is empty");
        SetActive(goButCreate, true);
        SetActive(goButUpdate, false);
        // The inputs may still name the paths of the trial that was loaded; the new document has
        // to point to its own.
        NamePaths();
    });
}

void TTCreateUpdate::NamePaths() {
    for (int slot = 1; slot <= otherBoatCount; ++slot) {
        Input("TTPath" + NumberText(slot)).SetText(trialdocs::PathId(tTID, slot));
    }
}

void TTCreateUpdate::UpdateExistingTT() {
    Say(tTID + " Updating not active yet");
}

void TTCreateUpdate::CreateNewTT() {
    TakeId(*inTTToCreate);
    Say("Creating new " + tTID);
    // Repeated because the id may have been edited since CheckTTEmpty named the paths.
    NamePaths();

    // Shared by the callbacks that follow and alive until the last of them is done. Typing in the
    // form meanwhile does not change which trial they write.
    const auto trial = std::make_shared<NewTrial>();
    trial->id = tTID;
    trial->buttonText = Input("TTButtonText").Text();
    if (togCopyExistingPaths->IsOn()) trial->pathSource = inTTToFind->Text();
    // Each slot starts complete, so a source path that cannot be read still leaves a record to
    // write.
    trial->paths.fill(PlaceholderPath());
    WriteToDatabase(trial);
}

// The document claims the id, so the paths are written only once it is ours.
void TTCreateUpdate::WriteToDatabase(const Creation& trial) {
    Table document{{"Date_now", services::Timestamp::Now()}, {"usr_Display", FirebaseUsers::usr_Display}};
    for (const auto& input : dataInputs) {
        const std::string& field = input->Object().Name();
        // The button text goes to the developer list instead, and the date was set above.
        if (!IsStamp(field) && field != "TTButtonText") document[field] = input->Text();
    }
    for (const char* key : administeredKeys) {
        if (TrialDocumentDictionary.Has(key)) document[key] = TrialDocumentDictionary.At(key);
    }

    // Create refuses an id that is already taken, which covers a trial made by someone else after
    // the check.
    Documents::Create(this, trialdocs::Trial(trial->id), std::move(document), [this, trial](const Status& status) {
        if (!status.Ok()) {
            const bool taken = status.outcome == services::Outcome::AlreadyExists;
            Say(trial->id + (taken ? " already exists" : " could not be created"));
            return;
        }
        GetComponent<GameManager>()->Announce(" *** Time trial new  Written");
        Say("Created new " + trial->id);
        GetComponent<DisplayController>()->ShowTTPanCreateUpdate(false);
        if (trial->pathSource.empty()) {
            WriteNewOtherPaths(trial, 1);
        } else {
            CopySourcePath(trial, 1);
        }
        AppendToDeveloperList(trial);
    });
}

// Fetches one slot per call and starts the next from the callback. Writing begins after slot 3 has
// been answered, when all three tables are settled.
void TTCreateUpdate::CopySourcePath(const Creation& trial, int slot) {
    const services::Path source = trialdocs::ReferencePath(trialdocs::PathId(trial->pathSource, slot));
    Documents::Get(this, source, [this, trial, slot](const Snapshot& record) {
        if (record.exists) CopyPath(record.fields, trial->paths[slot - 1]);
        if (slot < otherBoatCount) {
            CopySourcePath(trial, slot + 1);
        } else {
            WriteNewOtherPaths(trial, 1);
        }
    });
}

void TTCreateUpdate::WriteNewOtherPaths(const Creation& trial, int slot) {
    // Works on a copy and stamps it with the time of writing, so a copied path does not keep its
    // source's date.
    Table record = trial->paths[slot - 1];
    record["Date_now"] = services::Timestamp::Now();
    record["UnixTimeSecs"] = TimeUtils::GetUnixTime();

    const services::Path path = trialdocs::ReferencePath(trialdocs::PathId(trial->id, slot));
    Documents::Set(this, path, std::move(record), [this, trial, slot](const Status& status) {
        GetComponent<GameManager>()->Announce(
            (status.Ok() ? " *** Time trial Written " : " *** Time trial NOT saved: path ") + NumberText(slot));
        // Goes on after a failure as well: if path 1 is not saved, 2 and 3 are still tried, each
        // with its own announcement.
        if (slot < otherBoatCount) WriteNewOtherPaths(trial, slot + 1);
    });
}

void TTCreateUpdate::AppendToDeveloperList(const Creation& trial) {
    Documents::Get(this, trialdocs::DeveloperList(), [this, trial](const Snapshot& list) {
        if (!list.exists) return;
        // Both texts gain one entry in the same update, so their positions keep matching. With
        // "A1^A2" in TTSIdent, creating A3 gives "A1^A2^A3".
        Documents::Update(this, trialdocs::DeveloperList(),
                          {{"TTSDesc", list.fields.Text("TTSDesc") + "^" + trial->id + " " + trial->buttonText},
                           {"TTSIdent", list.fields.Text("TTSIdent") + "^" + trial->id},
                           {"usr_Display", FirebaseUsers::usr_Display}});
    });
}

}  // namespace Kestrane::sail

/*
 * Translates between stored tables and the static values of `CurrentPlayer`, with the first date,
 * the info text and the step counts kept in the object itself. One of the three entry points for a
 * found, an older or an absent record has to run before `FullFields`, which writes out what they
 * left behind. Older records spell their keys differently, so reading tries several spellings
 * while writing uses only the newest. The version number stored under "updated_toFl" decides which
 * form a record has and is renewed by the full write and the migration.
 */
#include "online/player/PlayerRecord.h"

#include <fmt/format.h>

#include <initializer_list>

#include "game/PrefKeys.h"
#include "game/Prelude.h"
#include "online/front/NewsScene.h"
#include "online/front/WelcomeScreen.h"
#include "online/launcher/LauncherT.h"
#include "online/player/CurrentPlayer.h"
#include "online/player/IPAddressFinder.h"
#include "timetrial/TimeUtils.h"

namespace Kestrane::sail {
namespace {

using Player = CurrentPlayer;
using services::Table;

// A stored 8.18 is a float, which lies just above this double and so counts as current.
constexpr double lastOutdatedForm = 8.18;

/// The value under the first of the keys, newest spelling first, that the record holds; otherwise null.
services::Value FirstOf(const Table& record, std::initializer_list<std::string_view> keys) {
    // The first key present wins even if its value turns out to be unreadable; later spellings are
    // not tried then.
    for (const std::string_view key : keys) {
        if (record.Has(key)) return record.At(key);
    }
    return {};
}

int ReadCount(const Table& record, std::string_view kind, std::size_t number, std::string_view event) {
    // For kind "StepLearn", number 3 and event "Fin" the keys tried are "StepLearn3FinFl",
    // "StepLearn03Fin" and "StepLearn3Fin". The formatted strings are temporaries that live until
    // the end of this statement, which is long enough for the views that `FirstOf` takes.
    const services::Value count =
        FirstOf(record, {fmt::format("{}{}{}Fl", kind, number, event), fmt::format("{}0{}{}", kind, number, event),
                         fmt::format("{}{}{}", kind, number, event)});
    // A value that does not parse as a whole number counts as 0.
    return count.ParseInt().value_or(0);
}

template <std::size_t slots>
void ReadSteps(const Table& record, std::string_view kind, StepCounts<slots>& counts) {
    for (std::size_t n = 0; n < slots; ++n) {
        counts.started[n] = ReadCount(record, kind, n, "Start");
        counts.finished[n] = ReadCount(record, kind, n, "Fin");
    }
}

// Both bounds are included and `last` must stay below `slots`, because the arrays are indexed
// without a check.
template <std::size_t slots>
void WriteSteps(Table& record, std::string_view kind, const StepCounts<slots>& counts, int first, int last) {
    for (int n = first; n <= last; ++n) {
        record[fmt::format("{}{}StartFl", kind, n)] = counts.started[n];
        record[fmt::format("{}{}FinFl", kind, n)] = counts.finished[n];
    }
}

void ReadStanding(const Table& record) {
    // Overwrites the player's status even when the record has none, in which case it becomes the
    // good status.
    Player::usr_Status = record.Text("usr_Status", Player::goodStatus);
    Player::BadWordsDet = record.Int("BadWordsDet");
}

Table StampedIdentity() {
    return {
        {"usr_Display", Player::usr_Display},
        {"usr_Unique", Player::usr_Unique},
        {"Date_last", services::Timestamp::Now()},
        {"UnixTimeSecs", TimeUtils::GetUnixTime()},
    };
}

Table DeviceFields() {
    return {
        {"DeviceType", Application::PlatformName()},
        {"DeviceModel", Application::DeviceModel()},
        {"IPAddress", IPAddressFinder::IPAddress},
        {"IPLocation", IPAddressFinder::myIPLocation},
    };
}

}  // namespace

// Depends on `usr_Unique`, so sign-in has to set that before it asks for the address.
services::Path PlayerRecord::Address() {
    return {"UsersFl", Player::usr_Unique};
}

services::Path PlayerRecord::OldAddress() {
    // Contains no slot number, so every slot of a device would get the same address. Without a
    // stored player name it is "0_" followed by the user id.
    return {"users", Prefs::GetString(prefkey::playerName, "0") + "_" + WelcomeScreen::userId};
}

PlayerRecord::Form PlayerRecord::FormOf(const Table& record) {
    const std::optional<float> updatedTo = record.At("updated_toFl").ParseFloat();
    // A value that is not a number is treated like a missing one. With a readable number, 8.1 is
    // outdated and 9 is current.
    if (!updatedTo) return Form::Early;
    return static_cast<double>(*updatedTo) > lastOutdatedForm ? Form::Current : Form::Outdated;
}

void PlayerRecord::ReadUserFlRecord(const Table& record) {
    ReadStanding(record);
    Player::usr_Display = record.Text("usr_Display", Player::usr_Display);
    // Status and name are already applied here, so an early record still supplies those two. The
    // counters and previous names keep what `CurrentPlayer` held before.
    if (FormOf(record) == Form::Early) return;
    ReadCounters(record);
    Player::prevUsr_DisplayUsed = record.Int("prevUsr_DisplayUsed");
    Player::prevUsr_DisplayNames = record.Text("prevUsr_DisplayNames");
}

void PlayerRecord::ReadUserOldRecord(const Table& oldRecord) {
    ReadOrigin(oldRecord);
    ReadStanding(oldRecord);
    // Falls back from the newer key to "ID_name" and then to the default name, which the caller
    // goes on to register.
    Player::usr_Display = oldRecord.Text("usr_Display", oldRecord.Text("ID_name", defaultName));
    ReadCounters(oldRecord);
}

// Empty tables make each read take its default, so a new player passes through the same code as a
// converted one and ends with a first date of now and the good status.
void PlayerRecord::WriteNewUser() {
    ReadOrigin({});
    ReadStanding({});
    ReadCounters({});
}

void PlayerRecord::ReadCounters(const Table& record) {
    Player::myMins_playedFl = FirstOf(record, {"mins_playedFl", "mins_played"}).ParseFloat().value_or(0);
    // Minutes have to be read before seconds, which are derived from them when the record has
    // none: 2.5 minutes give 150 seconds.
    Player::mySecs_playedFl = record.Float("secs_playedFl", Player::myMins_playedFl * 60);
    Player::myTimes_playedInt = FirstOf(record, {"times_playedInt", "times_played"}).ParseInt().value_or(0);
    Player::myEvent_countInt = FirstOf(record, {"event_countInt", "event_count"}).ParseInt().value_or(0);
    ReadSteps(record, "StepControl", drills_);
    ReadSteps(record, "StepLearn", lessons_);
}

// An older first date survives only as text.
void PlayerRecord::ReadOrigin(const Table& oldRecord) {
    myDate_first = services::Timestamp::Now();
    strMyDate_first = oldRecord.Text("Date_first", myDate_first.ToText());
    // The number belongs to a first date of now. When the text was taken over from an older record
    // it is 0, so that it does not contradict the text.
    intMyDate_first = oldRecord.Has("Date_first") ? 0 : TimeUtils::GetUnixTime();
    info = oldRecord.Text("info");
}

// These fields carry the form's version, so whichever write includes them also changes what
// `FormOf` says about the record next time.
Table PlayerRecord::OriginFields() const {
    return {
        {"Date_first", myDate_first},
        {"strDate_first", strMyDate_first},
        {"intDate_first", intMyDate_first},
        {"info", info},
        {"updated_toFl", NewsScene::flMyVersion},
    };
}

Table PlayerRecord::FullFields() const {
    Table record{
        {"Room_name", LauncherT::roomName},
        {"Room_region", LauncherT::strRegion},
        {"usr_Status", Player::usr_Status},
        {"usr_Num", Player::usr_Num},
        {"times_playedInt", Player::myTimes_playedInt},
        {"mins_playedFl", Player::myMins_playedFl},
        {"secs_playedFl", Player::mySecs_playedFl},
        {"sailorFl", -1.0f},  // the can-you-sail question has not been answered
    };
    // An offence from before the record existed would otherwise be forgotten at the next sign-in.
    if (Player::BadWordsDet > 0) record["BadWordsDet"] = Player::BadWordsDet;
    // The merged groups share no key with each other or with the fields above, so their order does
    // not matter.
    record.Merge(OriginFields());
    record.Merge(DeviceFields());
    record.Merge(NameFields());
    // Writes ten drills and forty lessons with two fields each, 100 in all. Reading covers more
    // slots than this, 20 and 50.
    WriteSteps(record, "StepControl", drills_, 0, 9);
    WriteSteps(record, "StepLearn", lessons_, 1, 40);
    return record;
}

Table PlayerRecord::NameFields() {
    Table fields = StampedIdentity();
    fields["prevUsr_DisplayNames"] = Player::prevUsr_DisplayNames;
    fields["prevUsr_DisplayUsed"] = Player::prevUsr_DisplayUsed;
    return fields;
}

Table PlayerRecord::MigrationFields(const Table& oldRecord) {
    // `ReadUserFlRecord` does not fill the origin values, so they must be read here before
    // `OriginFields` uses them. The counters are not among the fields returned.
    ReadOrigin(oldRecord);
    Table fields = StampedIdentity();
    fields["VersionFl"] = NewsScene::flMyVersion;
    fields.Merge(OriginFields());
    return fields;
}

// Leaves out "updated_toFl" on purpose of form: a visit records the app's version but does not
// make an outdated record count as converted.
Table PlayerRecord::VisitFields() {
    Table fields = DeviceFields();
    fields["Date_last"] = services::Timestamp::Now();
    fields["VersionFl"] = NewsScene::flMyVersion;
    return fields;
}

}  // namespace Kestrane::sail

/*
 * Reads and writes single fields of a player's record without making the caller wait. Plain
 * updates go straight to `Write`. Calls that need the stored value go through `Read`, which queues
 * a `Turn` for that record and key; `TakeTurn` fetches the record, lets the front turn work out a
 * value, writes it and starts the next. The queues belong to no component, so they carry on after
 * the one that filled them is gone.
 */
#include "online/player/FirebaseUpdateUser.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>

#include "game/hub/GameManager.h"
#include "online/player/CurrentPlayer.h"
#include "online/player/PlayerRecord.h"
#include "services/documents/Documents.h"
#include "timetrial/TTSelection.h"
#include "timetrial/TimeUtils.h"

namespace Kestrane::sail {
namespace {

using services::Snapshot;
using services::Table;
using services::Value;

/// One key of one player's record.
struct Field {
    services::Path record;
    std::string key;

    // Record "u1" and key "BadWords" give "u1/BadWords", so two players' turns on the same key do
    // not wait for each other.
    std::string QueueName() const { return record.Id() + "/" + key; }
};

/// Looks at the record as read and gives the field's new value, if any.
using Turn = std::function<std::optional<Value>(const Snapshot& record)>;

/// The turns of each field that has any; the first is under way.
std::map<std::string, std::deque<Turn>> queues;

void Write(const services::Path& record, Table fields) {
    // No record has been chosen yet, so the update is dropped.
    if (record.Id().empty()) return;
    // A turn can end after another player has been chosen, or while this one is still being signed in.
    if (record == PlayerRecord::Address() && !CurrentPlayer::usr_Status.empty()) {
        fields.Merge({
            {"usr_Display", CurrentPlayer::usr_Display},
            {"usr_Unique", CurrentPlayer::usr_Unique},
            {"usr_Status", CurrentPlayer::usr_Status},
        });
    }
    fields["UnixTimeSecs"] = TimeUtils::GetUnixTime();
    services::Documents::Update(nullptr, record, std::move(fields));
}

void UpdateField(const std::string& key, Value value) {
    Write(PlayerRecord::Address(), key == "Date_last" ? PlayerRecord::VisitFields() : Table{{key, std::move(value)}});
}

// Requests are carried out in order, so the next turn's read sees this turn's write.
void TakeTurn(const Field& field) {
    services::Documents::Get(nullptr, field.record, [field](const Snapshot& record) {
        std::deque<Turn>& queue = queues[field.QueueName()];
        // `ResetStatics` may have emptied the queues while the read was on its way.
        if (queue.empty()) return;
        if (const std::optional<Value> value = queue.front()(record)) Write(field.record, {{field.key, *value}});
        // The turn leaves the queue only after its write has been requested. Until then the queue
        // is not empty, so a `Read` made meanwhile joins it instead of starting a second fetch.
        queue.pop_front();
        if (queue.empty()) {
            // This ends the life of `queue`, which must not be used afterwards.
            queues.erase(field.QueueName());
        } else {
            TakeTurn(field);
        }
    });
}

void Read(const std::string& key, Turn turn) {
    const Field field{.record = PlayerRecord::Address(), .key = key};
    std::deque<Turn>& queue = queues[field.QueueName()];
    queue.push_back(std::move(turn));
    // A size of 1 means that no turn was under way; otherwise the running chain reaches the new
    // one.
    if (queue.size() == 1) TakeTurn(field);
}

/// The counter and best-score rule. Nothing follows from a failed read, which says nothing about what is stored.
template <class Number>
std::optional<Number> Scored(const Snapshot& record, const std::string& key, std::optional<Number> stored, Number value,
                             bool higherBetter) {
    if (!record.Ok()) return std::nullopt;
    // Tested before `stored`, which is empty both for an absent field and for one that is no
    // number; only the absent one may take the value.
    if (!record.fields.Has(key)) return value;
    if (!stored) return std::nullopt;
    // With 5 stored, a value of 7 gives 7, 1 gives 6, and an equal 5 gives 10.
    if (higherBetter) return value > *stored ? value : value + *stored;
    // With 42.5 stored, 40 is written and 45 writes nothing.
    return value < *stored ? std::optional(value) : std::nullopt;
}

}  // namespace

void FirebaseUpdateUser::UpdateUserData(const std::string& fieldID, const std::string& value) {
    UpdateField(fieldID, value);
}

void FirebaseUpdateUser::UpdateUserFlData(const std::string& fieldID, float value) {
    UpdateField(fieldID, value);
}

void FirebaseUpdateUser::ReadFlUserKey(const std::string& keyID, float defaultValue, const std::string& writeTo) {
    // The targets are looked up now, while the component exists, since the answer comes later. Any
    // other `writeTo` leaves both handles empty and the result goes nowhere.
    const Handle<GameManager> hub = writeTo == "GM" ? GetComponent<GameManager>() : nullptr;
    const Handle<TTSelection> selection = writeTo == "Res" ? GetComponent<TTSelection>() : nullptr;
    Read(keyID, [=](const Snapshot& record) {
        const float result = record.fields.Has(keyID) ? record.fields.Float(keyID) : defaultValue;
        if (hub) hub->flTtBestScore = result;
        if (selection) {
            selection->flTtBestScore = result;
            selection->UpdateResultsWithMine();
        }
        // Nothing is written, but by taking a turn the read sees the writes queued before it.
        return std::nullopt;
    });
}

void FirebaseUpdateUser::ReadUserKey(const std::string& keyID, int defaultValue) {
    const Handle<GameManager> hub = GetComponent<GameManager>();
    Read(keyID, [=](const Snapshot& record) {
        if (hub) hub->ttBestScore = record.fields.Has(keyID) ? record.fields.Int(keyID) : defaultValue;
        return std::nullopt;
    });
}

void FirebaseUpdateUser::ReadUpdateFlUserKey(const std::string& keyID, float keyValue, bool higherBetter) {
    Read(keyID, [=](const Snapshot& record) -> std::optional<Value> {
        return Scored(record, keyID, record.fields.At(keyID).ParseFloat(), keyValue, higherBetter);
    });
}

void FirebaseUpdateUser::ReadUpdateUserKey(const std::string& keyID, int keyValue, bool higherBetter) {
    Read(keyID, [=](const Snapshot& record) -> std::optional<Value> {
        const auto result =
            Scored<std::int64_t>(record, keyID, record.fields.At(keyID).ParseInt(), keyValue, higherBetter);
        if (!result) return std::nullopt;
        return std::to_string(*result);
    });
}

void FirebaseUpdateUser::ReadUpdateUserString(const std::string& keyID, const std::string& keyValue, bool appendText) {
    Read(keyID, [=](const Snapshot& record) -> std::optional<Value> {
        // A replacement does not depend on the old text, so it goes ahead even after a failed
        // read. Appending "b" to "a" gives "a b" and needs that read.
        if (!appendText) return keyValue;
        if (!record.Ok()) return std::nullopt;
        return record.fields.Has(keyID) ? record.fields.Text(keyID) + " " + keyValue : keyValue;
    });
}

void FirebaseUpdateUser::RecordOffence(const std::string& text) {
    ReadUpdateUserString("BadWords", text, true);
    ReadUpdateUserString("BadWordsDet", "1", false);
    // Raised at once, without waiting for the database, so a name input that awakes from now on is
    // locked.
    ++CurrentPlayer::BadWordsDet;
}

void FirebaseUpdateUser::ResetStatics() {
    // The waiting turns are dropped without being run.
    queues.clear();
}

}  // namespace Kestrane::sail

/*
 * Keeps the preferences in a map and writes them as JSON from a background thread. Each change
 * edits the map under the mutex, raises a counter and wakes the saver, which gathers further
 * changes, copies the map and writes the copy unlocked. Comparing the counter with the one held by
 * the last write tells Saved whether anything is outstanding. The destructor asks for a last round
 * and joins the thread.
 */
#include "engine/core/PrefStore.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/math/Math.h"

namespace engine {
namespace {

/// Changes that come this close together are saved as one.
constexpr auto gatherTime = std::chrono::milliseconds(200);

// Starts from an object, so that an empty map gives {} and not null, which Load would take for
// damage. Invalid UTF-8 is replaced, since by default dump would throw, here on the saver thread.
std::string Serialise(const PrefStore::Values& values) {
    auto root = nlohmann::json::object();
    for (const auto& entry : values) {
        std::visit([&](const auto& value) { root[entry.first] = value; }, entry.second);
    }
    return root.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace

PrefStore::PrefStore(std::filesystem::path file, bool onVirtualTime)
    : file_(std::move(file)), onVirtualTime_(onVirtualTime) {
    if (file_.empty()) return;
    // Runs before the thread starts, so it needs no lock.
    Load();
    saver_ = std::thread([this] { SaveWhenChanged(); });
}

PrefStore::~PrefStore() {
    if (!saver_.joinable()) return;
    {
        const std::scoped_lock lock(mutex_);
        // Set under the mutex, so that the saver cannot miss it between testing its condition and
        // going to sleep.
        closing_ = true;
    }
    wake_.notify_one();
    saver_.join();
}

void PrefStore::Load() {
    std::error_code error;
    if (!std::filesystem::exists(file_, error)) return;
    // A file that cannot be read parses as empty text, which is no object, and so is treated as
    // damaged.
    const auto root = nlohmann::json::parse(ReadFile(file_).value_or(""), nullptr, /*allow_exceptions=*/false);
    if (!root.is_object()) {
        const std::string aside = file_.string() + ".damaged";
        std::filesystem::rename(file_, aside, error);
        Log::Warning("The preferences are damaged. They were set aside as {}; starting from the defaults.", aside);
        return;
    }
    for (const auto& [key, value] : root.items()) {
        if (value.is_string()) {
            values_.emplace(key, value.get<std::string>());
        } else if (value.is_number_integer()) {
            // Read as a double, because get<int> would wrap a number too large for int. Floats do
            // not land here: 2.0f is written as 2.0 and comes back as a float.
            values_.emplace(key, TruncateToInt(value.get<double>()));
        } else if (value.is_number() && std::abs(value.get<double>()) <= std::numeric_limits<float>::max()) {
            values_.emplace(key, value.get<float>());
        }
    }
}

void PrefStore::SaveWhenChanged() {
    bool failing = false;
    std::unique_lock lock(mutex_);
    for (bool last = false; !last;) {
        wake_.wait(lock, [this] { return unsaved_ || closing_; });
        // Waits out the gathering time unless the store is closing or Saved is in a hurry.
        wake_.wait_for(lock, gatherTime, [this] { return closing_ || hurried_; });
        // Read before the write, so that closing still gets one last attempt.
        last = closing_;
        hurried_ = false;
        if (!std::exchange(unsaved_, false)) continue;

        const Values snapshot = values_;
        // If the copy holds change 5 and change 6 arrives during the write, tried_ becomes 5 and
        // unsaved_ is true again, so another round follows.
        const std::uint64_t held = changes_;
        lock.unlock();
        const bool saved = WriteFileDurably(file_, Serialise(snapshot));
        // Logged once per run of failures, as the write is retried about every gatherTime.
        if (!saved && !failing) Log::Error("The preferences cannot be saved to {}", file_.string());
        failing = !saved;
        lock.lock();
        tried_ = held;
        wrote_.notify_all();
        unsaved_ = unsaved_ || failing;
    }
}

template <class Edit>
void PrefStore::Change(Edit edit) {
    const std::scoped_lock lock(mutex_);
    edit();
    ++changes_;
    // Only the first unsaved change needs to wake the saver; after that it is already gathering or
    // writing.
    if (!std::exchange(unsaved_, true)) wake_.notify_one();
}

bool PrefStore::Saved() {
    // Needs no lock: tried_ is atomic, and changes_ is altered by the calling main thread alone.
    if (file_.empty() || tried_ == changes_) return true;
    std::unique_lock lock(mutex_);
    hurried_ = true;
    wake_.notify_one();
    // In real time the caller asks again later instead of blocking on the disk.
    if (!onVirtualTime_) return false;
    wrote_.wait(lock, [this] { return tried_ == changes_; });
    return true;
}

const PrefStore::Value* PrefStore::Find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

void PrefStore::Set(std::string_view key, Value value) {
    const Value* stored = Find(key);
    // An equal value causes no write. The comparison includes the type, so the float 1 replaces
    // the int 1.
    if (stored && *stored == value) return;
    Change([&] { values_.insert_or_assign(std::string(key), std::move(value)); });
}

void PrefStore::Erase(std::string_view key) {
    if (Find(key)) Change([&] { values_.erase(values_.find(key)); });
}

void PrefStore::Clear() {
    Change([&] { values_.clear(); });
}

}  // namespace engine

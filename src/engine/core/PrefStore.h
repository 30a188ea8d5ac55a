#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <variant>

#include "engine/core/Engine.h"

namespace engine {

/// The preferences and their file. The main thread reads and changes them; a thread of the store's own saves them.
class PrefStore final : public System {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    /// Reads the file. A damaged one is set aside as FILE.damaged. With an empty path nothing is stored.
    /// On virtual time, `Saved` waits for the file, as the game waits for other work there.
    explicit PrefStore(std::filesystem::path file, bool onVirtualTime = false);
    /// Saves what is still unsaved.
    ~PrefStore() override;

    const Value* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);
    void Erase(std::string_view key);
    void Clear();
    /// Whether every change made so far has been written to the file, or has failed to be and been logged. When not,
    /// the changes are written without waiting for more.
    bool Saved();

private:
    void Load();
    void SaveWhenChanged();
    template <class Edit>
    void Change(Edit edit);

    std::filesystem::path file_;
    Values values_;  ///< changed under the mutex by the main thread alone, which may therefore read without it
    bool unsaved_ = false;
    std::uint64_t changes_ = 0;            ///< counted under the mutex by the main thread
    std::atomic<std::uint64_t> tried_{0};  ///< the count of changes that the last write held, set under the mutex
    bool hurried_ = false;
    bool closing_ = false;
    bool onVirtualTime_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable wrote_;
    std::thread saver_;
};

}  // namespace engine

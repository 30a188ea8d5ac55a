#pragma once

#include <condition_variable>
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
    explicit PrefStore(std::filesystem::path file);
    /// Saves what is still unsaved.
    ~PrefStore() override;

    const Value* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);
    void Erase(std::string_view key);
    void Clear();

private:
    void Load();
    void SaveWhenChanged();
    template <class Edit>
    void Change(Edit edit);

    std::filesystem::path file_;
    Values values_;  ///< changed under the mutex by the main thread alone, which may therefore read without it
    bool unsaved_ = false;
    bool closing_ = false;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::thread saver_;
};

}  // namespace engine

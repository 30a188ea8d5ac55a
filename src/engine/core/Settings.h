#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace engine {

/// The settings file: a JSON object of addresses, links, codes and keys. Nested objects give dotted keys, so
/// {"links": {"privacy": "..."}} sets "links.privacy". docs/settings.example.json lists every key.
class Settings {
public:
    /// Throws std::runtime_error, naming the file and what is wrong with it.
    static Settings Load(const std::filesystem::path& file);

    std::string Text(std::string_view key, std::string_view fallback = {}) const;
    void Set(std::string key, std::string value);

private:
    std::map<std::string, std::string, std::less<>> values_;
};

/// One setting of the running game, declared where it is used:
///     constexpr engine::Setting privacyLink{"links.privacy"};
struct Setting {
    std::string_view key;
    std::string_view fallback = {};

    std::string Value() const;
};

}  // namespace engine

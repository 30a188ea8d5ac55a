/*
 * Reads a JSON file into a flat map from dotted keys to texts, which the running game then queries
 * through Setting. Loading is strict: one value that is neither a text nor a group fails the whole
 * file, and the errors raised here carry the file's name.
 */
#include "engine/core/Settings.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Files.h"

namespace engine {
namespace {

// Recurses into objects, lengthening the prefix. From four levels, the longest key has five parts,
// as in a.b.c.d.e; an object in the fifth place is refused like a number. Objects are visited in
// sorted order, so a literal "a.b" comes after the group "a" and overrides its "b".
void ReadGroup(const nlohmann::json& group, const std::string& prefix, int levelsLeft, Settings& settings) {
    for (const auto& [name, value] : group.items()) {
        const std::string key = prefix + name;
        if (value.is_object() && levelsLeft > 0) {
            ReadGroup(value, key + ".", levelsLeft - 1, settings);
        } else if (value.is_string()) {
            settings.Set(key, value.get<std::string>());
        } else {
            throw std::runtime_error(fmt::format("\"{}\" must be a text in quotes", key));
        }
    }
}

}  // namespace

Settings Settings::Load(const std::filesystem::path& file) {
    constexpr int deepestGroup = 4;
    // Builds the exception without throwing it, so that each throw stays visible where it happens.
    const auto failure = [&](std::string_view reason) {
        return std::runtime_error(fmt::format("settings file {}: {}", file.string(), reason));
    };
    const auto text = ReadFile(file);
    if (!text) throw failure("cannot be read");
    try {
        const auto root = nlohmann::json::parse(*text, nullptr, true, /*ignore_comments=*/true);
        // Thrown inside the try so that the last handler adds the file name, as it does for
        // ReadGroup's errors.
        if (!root.is_object()) throw std::runtime_error("must hold one JSON object");
        Settings settings;
        ReadGroup(root, "", deepestGroup, settings);
        return settings;
    } catch (const nlohmann::json::parse_error& error) {
        // The parser's own message quotes the file, which may hold keys.
        throw failure(fmt::format("is not valid JSON at byte {}", error.byte));
    } catch (const std::exception& error) {
        throw failure(error.what());
    }
}

// The fallback serves absent keys only; a key set to an empty text gives that empty text.
std::string Settings::Text(std::string_view key, std::string_view fallback) const {
    const auto found = values_.find(key);
    return found == values_.end() ? std::string(fallback) : found->second;
}

void Settings::Set(std::string key, std::string value) {
    values_.insert_or_assign(std::move(key), std::move(value));
}

// Looked up on each call, so a Setting can be a constant made before any engine runs, but Value
// needs a running one.
std::string Setting::Value() const {
    return Engine::Current().GetSettings().Text(key, fallback);
}

}  // namespace engine

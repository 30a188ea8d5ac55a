/*
 * Typed access to the running engine's PrefStore, looked up anew on each call. Reads pick one type
 * out of the stored variant, and writes go to the store, which saves them in its own time.
 */
#include "engine/core/Prefs.h"

#include <cmath>

#include "engine/core/PrefStore.h"

namespace engine::Prefs {
namespace {

// Needs a running engine that holds a PrefStore, as the result is dereferenced unchecked.
PrefStore& Store() {
    return *Engine::Current().Find<PrefStore>();
}

template <class T, class Fallback>
T Get(std::string_view key, Fallback fallback) {
    // get_if gives null both for a null pointer and for another type, so one test covers both:
    // with 2.5f stored, GetInt(key, 7) returns 7.
    const T* value = std::get_if<T>(Store().Find(key));
    return value ? *value : T(fallback);
}

}  // namespace

bool HasKey(std::string_view key) {
    return Store().Find(key) != nullptr;
}

int GetInt(std::string_view key, int fallback) {
    return Get<int>(key, fallback);
}

float GetFloat(std::string_view key, float fallback) {
    return Get<float>(key, fallback);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    return Get<std::string>(key, fallback);
}

void SetInt(std::string_view key, int value) {
    Store().Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    // JSON has no such numbers; they would be written as null, which loading skips.
    if (std::isfinite(value)) Store().Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Store().Set(key, std::string(value));
}

void DeleteKey(std::string_view key) {
    Store().Erase(key);
}

void DeleteAll() {
    Store().Clear();
}

bool Saved() {
    return Store().Saved();
}

}  // namespace engine::Prefs

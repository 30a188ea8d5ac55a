#pragma once

#include <string>
#include <string_view>

/// The player's stored preferences. A key that is absent, or holds another type, reads as the fallback. Changes reach
/// the disk by themselves well within a second, off the main thread.
namespace engine::Prefs {

bool HasKey(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
/// Ignores NaN and the infinities.
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);
void DeleteAll();
/// Whether every change made so far is on the disk, or has failed to reach it; when not, they go there without waiting
/// for more. A step that must not be taken before a change would survive the app's being killed waits for this.
bool Saved();

/// Flags are stored as the integers 1 and 0; anything but 1 is off.
inline bool GetFlag(std::string_view key, bool fallback = false) {
    return GetInt(key, fallback ? 1 : 0) == 1;
}
inline void SetFlag(std::string_view key, bool on) {
    SetInt(key, on ? 1 : 0);
}

}  // namespace engine::Prefs

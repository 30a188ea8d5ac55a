#pragma once

#include <functional>
#include <string>
#include <string_view>

/// Scenes by index and name. A load takes effect at the end of the frame: every object that is not kept across scenes
/// is destroyed, the new scene is built, and its components wake. Of several requests in a frame the last one wins.
namespace engine::Scenes {

inline constexpr int none = -1;

void Register(int index, std::string name, std::function<void()> build);
bool Exists(int index);

/// An unknown scene is logged as an error, and nothing changes.
void Load(int index);
void Load(std::string_view name);
/// Whether a load waits for the end of this frame.
bool IsLoading();

int ActiveIndex();
const std::string& ActiveName();
/// Game time at which the active scene was built.
double LoadTime();

}  // namespace engine::Scenes

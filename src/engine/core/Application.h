#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// The app and the device it runs on.
namespace engine::Application {

std::string Version();
/// Random text made at the first start and kept in the data folder.
const std::string& InstallId();
/// Where this install keeps its files.
const std::filesystem::path& DataFolder();

/// "Linux", "Android" or "Apple".
std::string_view PlatformName();
bool IsApplePlatform();
std::string DeviceModel();
std::string DeviceName();
std::string OperatingSystem();
/// Whether any network interface other than loopback is up.
bool IsNetworkReachable();

/// Opens a link in the browser or mail program. An empty one opens nothing.
void OpenUrl(std::string_view url);
/// Ends the app after this frame.
void Quit();

}  // namespace engine::Application

/*
 * Answers questions about the app, the device and the network, and passes requests to open links
 * or quit to the engine. Device facts are read afresh from the system on each call, while the
 * install id lives in a system that the engine makes on first use. The functions that go through
 * Engine::Current need a living engine.
 */
#include "engine/core/Application.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <random>

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace engine::Application {
namespace {

/// The install id is drawn from the system and not from the game's generator: installs with one seed must differ.
class Install final : public System {
public:
    Install() {
        const std::filesystem::path file = DataFolder() / "install-id";
        const bool kept = !DataFolder().empty();
        if (kept) id = Trimmed(ReadFile(file).value_or(""));
        // Only exactly 32 lowercase hexadecimal digits are accepted. A missing, cut off or altered
        // id is replaced by a new one.
        if (id.size() == idLength && id.find_first_not_of("0123456789abcdef") == std::string::npos) return;

        std::random_device device;
        // Four 32-bit numbers of eight digits each, padded with zeros, always make up idLength.
        id = fmt::format("{:08x}{:08x}{:08x}{:08x}", device(), device(), device(), device());
        // If saving fails the new id still serves this run, but the next start will draw another.
        if (kept && !WriteFileDurably(file, id + "\n"))
            Log::Error("The install id cannot be saved to {}", file.string());
    }

    static constexpr std::size_t idLength = 32;
    std::string id;
};

utsname Kernel() {
    // Zeroed first, so that a failing uname leaves empty strings.
    utsname facts{};
    uname(&facts);
    return facts;
}

}  // namespace

std::string Version() {
    return ORVELA_VERSION;
}

const std::string& InstallId() {
    return Engine::Current().Use<Install>().id;
}

const std::filesystem::path& DataFolder() {
    return Engine::Current().DataFolder();
}

std::string_view PlatformName() {
#if defined(__ANDROID__)
    return "Android";
#elif defined(__APPLE__)
    return "Apple";
#else
    return "Linux";
#endif
}

bool IsApplePlatform() {
    return PlatformName() == "Apple";
}

std::string DeviceModel() {
    const std::string product(Trimmed(ReadFile("/sys/class/dmi/id/product_name").value_or("")));
    // Where the system offers no product name, the processor type stands in, such as x86_64.
    return product.empty() ? Kernel().machine : product;
}

std::string DeviceName() {
    return Kernel().nodename;
}

std::string OperatingSystem() {
    const utsname kernel = Kernel();
    return fmt::format("{} {}", kernel.sysname, kernel.release);
}

bool IsNetworkReachable() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    // Frees the list on both returns below.
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> interfaces(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // This looks at the state of the interfaces only; it does not show that any server can be
        // reached.
        if ((entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK)) return true;
    }
    return false;
}

void OpenUrl(std::string_view url) {
    const auto& open = Engine::Current().openUrl;
    if (open && !url.empty()) open(std::string(url));
}

void Quit() {
    Engine::Current().RequestQuit();
}

}  // namespace engine::Application

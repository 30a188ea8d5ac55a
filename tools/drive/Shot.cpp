#include "drive/Driver.h"
#include "engine/platform/Offscreen.h"

namespace drive {
namespace {

// Made at the first shot, so that a run without one needs no graphics driver.
struct Studio final : engine::System {
    engine::Offscreen screen;
};

}  // namespace

void Driver::Shot(const std::filesystem::path& file) {
    WaitUntil(SceneHasStarted);
    try {
        engine::Offscreen& screen = GetEngine().Use<Studio>().screen;
        screen.Draw();
        screen.Read().SavePng(file);
    } catch (const std::runtime_error& error) {
        throw Failure(error.what());
    }
}

}  // namespace drive

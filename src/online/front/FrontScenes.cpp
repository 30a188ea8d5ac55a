/*
 * Gathers the small actions that the front scenes share: usage events, store and review pages, the
 * upgrade button and quitting. The page addresses come from settings.
 */
#include "online/front/FrontScenes.h"

#include "engine/core/Settings.h"
#include "engine/input/Input.h"
#include "engine/ui/Widgets.h"
#include "game/UsageEvents.h"

namespace Kestrane::sail {
namespace {

constexpr engine::Setting appleStoreLink{"links.storeApple"};
constexpr engine::Setting googleStoreLink{"links.storeGoogle"};
constexpr engine::Setting appleReviewLink{"links.reviewApple"};

}  // namespace

float SecondsInScene() {
    return static_cast<float>(Time::SinceSceneLoad());
}

void OpenStorePage() {
    Application::OpenUrl((Application::IsApplePlatform() ? appleStoreLink : googleStoreLink).Value());
}

void OpenReviewPage() {
    // Android has no review setting of its own and gets its store page; any other platform gets
    // the Apple review page.
    Application::OpenUrl((Application::PlatformName() == "Android" ? googleStoreLink : appleReviewLink).Value());
}

void GoToUpgrade() {
    // Sent before the page opens, since opening it may put the app in the background.
    SendUsageEvent("playerLeft", {{"newsUpgrade", 1}, {"timeNewsUpgrade", SecondsInScene()}});
    OpenStorePage();
}

void ShowUpgradeButton(GameObject& button, std::string_view note, Color color) {
    button.SetActive(true);
    button.Child(0)->GetComponent<ui::Label>()->SetText(note);
    button.GetComponent<ui::Image>()->SetColor(color);
}

void ShowEssentialUpgradeButton(GameObject& button) {
    ShowUpgradeButton(button, "\n \n Essential", Color{1, 0, 0, 1});
}

void ReportNewsLeft() {
    SendUsageEvent("playerLeft", {{"newsBack", 1}, {"timeLeftNews", SecondsInScene()}});
}

void QuitOnEscape() {
    // Tests the key at the moment of the call, so a scene has to call this on each update.
    if (engine::Input::KeyHeld(engine::Key::Escape)) Application::Quit();
}

}  // namespace Kestrane::sail

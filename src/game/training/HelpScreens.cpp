/*
 * Shared helpers for help screens: whether help is still due, button tinting, and one spoken
 * explanation at a time.
 */
#include "game/training/HelpScreens.h"

#include "game/PrefKeys.h"
#include "game/WidgetAccess.h"
#include "game/hub/AudioManager.h"
#include "game/training/ColourMe.h"

namespace Kestrane::sail {

bool HelpScreens::HelpIsDue() {
    // With neither value stored this is 1 >= 1, so help is due.
    return Prefs::GetInt(prefkey::helpTillXTimes, 1) >= Prefs::GetInt(prefkey::loadedTimes, 1);
}

void HelpScreens::TintButtons(std::initializer_list<ObjectHandle> buttons) const {
    const ColourMe* palette = FindComponent<ColourMe>();
    if (!palette) return;
    for (const ObjectHandle& button : buttons) Tint(button, palette->blueBright);
}

void HelpScreens::Speak(std::string_view explanation) {
    if (!AudioManager::instance) return;
    if (!speaking_.empty()) AudioManager::instance->Stop(speaking_);
    // With sound off the name is left empty, so there is nothing to stop next time.
    speaking_ = playerSounds == 1 && Prefs::GetFlag(prefkey::soundPlayer, true) ? explanation : "";
    if (!speaking_.empty()) AudioManager::instance->Play(speaking_);
}

}  // namespace Kestrane::sail

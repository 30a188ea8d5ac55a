/*
 * A moved control shows its icon and refills that icon's time; the slow tick drains the time and
 * hides icons that have none left.
 */
#include "game/training/HelpIcons.h"

#include "game/PrefKeys.h"

namespace Kestrane::sail {

void HelpIcons::Start() {
    for (std::size_t i = 0; i < icons_.size(); ++i) icons_[i].object = GameObject::Find(iconNames[i]);
    ReadPartPrefs();
}

void HelpIcons::StartTimer(HelpIcon startEnum) {
    if (showJoyHelp != 1) return;
    Icon& icon = icons_[static_cast<std::size_t>(startEnum)];
    SetActive(icon.object, true);
    // Both amounts are below one tick's 0.43, so the first tick uses them up and the second hides
    // the icon.
    icon.secondsLeft = startEnum == HelpIcon::CameraMiddle ? 0.25f * icoTimeMax : icoTimeMax;
}

bool HelpIcons::IsShown(HelpIcon icon) const {
    return IsActive(icons_[static_cast<std::size_t>(icon)].object);
}

void HelpIcons::ReadPartPrefs() {
    showJoyHelp = Prefs::GetInt(prefkey::showJoyHelp);
}

void HelpIcons::Every05() {
    IcoTimers(timeDelta05);
}

void HelpIcons::IcoTimers(float timeRepeated) {
    for (Icon& icon : icons_) {
        if (icon.secondsLeft > 0) {
            icon.secondsLeft -= timeRepeated;
        } else {
            SetActive(icon.object, false);
        }
    }
}

}  // namespace Kestrane::sail

#pragma once

#include <string_view>

#include "game/Prelude.h"

// What several of the front scenes do alike.
namespace Kestrane::sail {

/// The time that usage events report.
float SecondsInScene();

/// Opens the app's page in this platform's store.
void OpenStorePage();
/// Opens the page on which this platform's store takes reviews.
void OpenReviewPage();
/// The upgrade button of the welcome and news scenes: a usage event, then the store page.
void GoToUpgrade();
/// Shows an upgrade button. It has an image, and its first child is the label for the note.
void ShowUpgradeButton(GameObject& button, std::string_view note, Color color);
void ShowEssentialUpgradeButton(GameObject& button);

/// The usage event for leaving the news or review scene.
void ReportNewsLeft();
void QuitOnEscape();

}  // namespace Kestrane::sail

/*
 * Shows the question panel, and for an answer opens the advice, scrolls to it and records the
 * level.
 */
#include "game/training/CanYouSail.h"

#include "game/PrefKeys.h"
#include "game/hub/GameManager.h"
#include "game/training/StepSelection.h"
#include "online/player/FirebaseUpdateUser.h"

namespace Kestrane::sail {

void CanYouSail::Start() {
    ShowQuestionPanel(false);
    SetActive(answerPanel, false);
}

void CanYouSail::ShowQuestionPanel(bool showPanel) {
    SetActive(questionPanel, showPanel);
    ScrollToSpot(0);
}

void CanYouSail::ScrollToSpot(float newScroll) {
    if (scrollBox) scrollBox->SetLocalPosition({0, newScroll, 0});
}

// The level indexes the scroll table unchecked, so it must be 0 to 2: "some" is 1, scrolls to 550
// and is stored as 1.
void CanYouSail::Answer(int level) {
    SetActive(answerPanel, true);
    ScrollToSpot(answerScroll[level]);
    Prefs::SetFlag(prefkey::hasSailorQuest, true);
    GetComponent<FirebaseUpdateUser>()->UpdateUserFlData("sailor", static_cast<float>(level));
}

void CanYouSail::ButJustSailOLD() {
    SetActive(questionPanel, false);
    GetComponent<GameManager>()->ButGoSteps();
    GetComponent<StepSelection>()->ButClosePanel();
}

}  // namespace Kestrane::sail

/*
 * Answers the buttons of the review scene with a page, a scene change or an exit. The feedback
 * flag records that the review page was requested, not that a review was written.
 */
#include "online/front/Review.h"

#include "game/PrefKeys.h"
#include "online/front/FrontScenes.h"

namespace Kestrane::sail {

void Review::ReviewRequest() {
    if (Prefs::GetFlag(prefkey::hasLeftFeedback)) Scenes::Load(SceneIndex::news);
    Prefs::SetFlag(prefkey::hasLeftFeedback, true);
    OpenReviewPage();
}

void Review::ButNotNow() {
    Scenes::Load(SceneIndex::welcome);
}

void Review::CloseLeave() {
    ReportNewsLeft();
    Application::Quit();
}

}  // namespace Kestrane::sail

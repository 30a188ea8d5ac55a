/*
 * Asks the player for a review after sailing. The card offers to leave one or to go back to the
 * harbour, and a tool button quits; the three ways out have separate handlers in the Review
 * component.
 */
#include "content/scenes/FrontScenes.h"
#include "content/screens/FrontScreen.h"
#include "online/front/Review.h"

namespace content {

void BuildReviewScene() {
    auto& review = GameObject::Create("ScriptsReview").AddComponent<Review>();
    const FrontScreen screen(FrontScreen::Title::Large);

    auto card = screen.AddCard("ReviewCard");
    auto stars = kit::Row(card, "Stars").Gap(2);
    // Decoration only: the five stars are plain symbols without handlers, so tapping one gives no
    // rating.
    for (int i = 0; i < 5; ++i) kit::Symbol(stars, "Star", Icon::Star, 28).Tint(theme::yellowBright);
    kit::Text(card, "Title", "How was the sailing?", kit::Type::Title);
    kit::Text(card, "Text", "A short review helps other sailors find Orvela, and tells us what to make better.");
    MainButton(card, "ButReview", "Leave a review", Icon::ThumbUp, BIND(review, ReviewRequest));
    kit::Button(card, "ButNotNow", "Back to the harbour", BIND(review, ButNotNow), kit::Tone::Soft);

    screen.AddTool("ButQuit", "Quit", Icon::Logout, BIND(review, CloseLeave));
}

}  // namespace content

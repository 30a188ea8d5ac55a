/*
 * Creates the canvas and one child object per region, placed from a table that is indexed by the
 * Region value. The other builders then reach their parent through the index operator, so the
 * screen must be constructed before any of them runs. Order matters twice: the table must match
 * the enum, and later children lie in front of earlier ones.
 */
#include "content/hud/SailingScreen.h"

#include "engine/ui/Widgets.h"

namespace content {

namespace {

using ui::Align, ui::Anchor, ui::Flow;

constexpr float margin = SailingScreen::margin;
constexpr float barHeight = SailingScreen::barHeight;
constexpr float belowBar = SailingScreen::belowBar;
// Shared by the foot and the editor's sticks above it, so that both cover the same strip between
// the thumbs.
constexpr float centreWidth = 326;
constexpr float footHeight = 100;
// On a phone, what lies under the top bar and above the foot's controls: the notices squeeze, and scroll, into it.
constexpr float noticesHeight = ui::Canvas::referenceSize.y - belowBar - footHeight - 4;

// The defaults describe a region that covers the screen, which is why entries such as CameraPad
// give only a name.
struct Place {
    const char* name;
    Anchor anchor = Anchor::Centre;
    Vec2 offset{0, 0};
    Vec2 size{0, 0};  ///< Zero covers the screen; a height of zero fits the content.
    Flow flow = Flow::Free;
    Align align = Align::Centre;
    Align justify = Align::Start;
};

// In the order of Region.
constexpr Place places[] = {
    {"CameraPad"},
    {"NameTags"},
    {"LeftThumb", Anchor::BottomLeft, {margin, margin}, SailingScreen::thumbSize},
    {"RightThumb", Anchor::BottomRight, {-margin, margin}, SailingScreen::thumbSize},
    {"EditorSticks", Anchor::Bottom, {0, 84}, {centreWidth, 64}, Flow::Row, Align::Centre, Align::Centre},
    {"Foot", Anchor::Bottom, {0, 4}, {centreWidth, footHeight}, Flow::Column, Align::End, Align::End},
    {"Messages", Anchor::TopLeft, {margin, -belowBar}, SailingScreen::messagesSize, Flow::Column, Align::Start},
    {"Side", Anchor::TopRight, {-margin, -belowBar}, SailingScreen::sideSize, Flow::Column, Align::End},
    {"Card", Anchor::TopRight, {-margin, -belowBar}, SailingScreen::sideSize},
    {"Notices", Anchor::Top, {-9, -belowBar}, {330, 0}, Flow::Column},
    {"Menus", Anchor::TopLeft, {margin, -margin}, {336, barHeight}, Flow::Row},
    {"Clock", Anchor::Top, {0, -margin}, {150, barHeight}, Flow::Row, Align::Centre, Align::Centre},
    {"Tools", Anchor::TopRight, {-margin, -margin}, {330, barHeight}, Flow::Row, Align::Centre, Align::End},
    {"Popups"},
    {"Dialogs"},
    {"Overlay"},
};

// The width alone decides whether a region covers the screen. Notices, with {330, 0}, gets a fixed
// width and a height that fits its content, while {0, 0} fills both ways.
void LayOut(ui::Rect& rect, const Place& place) {
    rect.SetAnchor(place.anchor);
    rect.offset = place.offset;
    rect.flow = place.flow;
    rect.align = place.align;
    rect.justify = place.justify;
    rect.gap = 4;
    const bool coversScreen = place.size.x == 0;
    rect.width = coversScreen ? ui::Length::Fill() : ui::Length::Fixed(place.size.x);
    rect.height = coversScreen ? ui::Length::Fill() : ui::Length::Fit();
    // Must follow the choice above, which it overrides for a given height.
    if (place.size.y > 0) rect.height = ui::Length::Fixed(place.size.y);
}

}  // namespace

SailingScreen::SailingScreen() : canvas_(GameObject::Create("Canvas")) {
    // Stops the build when a region is added without a place, but compares only the counts, not
    // the order.
    static_assert(std::size(places) == std::tuple_size_v<decltype(regions_)>);
    canvas_->AddComponent<ui::Canvas>();
    ui::Rect::Of(*canvas_);
    for (std::size_t i = 0; i < regions_.size(); ++i) {
        regions_[i] = canvas_->AddChild(places[i].name);
        LayOut(ui::Rect::Of(*regions_[i]), places[i]);
    }
    // Popups fills the screen, so its padding keeps menus and their backdrops below the bar: 6 +
    // 44 + 4 = 54 from the top.
    ui::Rect::Of((*this)[Region::Popups]).padding = {margin, belowBar, margin, margin};
    // Its height fits the content, so it needs this limit to stay off the foot: 390 - 54 - 100 - 4
    // = 232 on a screen 390 high.
    ui::Rect::Of((*this)[Region::Notices]).maxSize.y = noticesHeight;
}

}  // namespace content

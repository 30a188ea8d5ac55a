// The column at the left: the feed, the chat display and the on-board coach.

#include "content/hud/Hud.h"
#include "game/hub/DisplayController.h"
#include "game/hub/GameManager.h"
#include "game/hub/TextBoxBump.h"

namespace content {

namespace {

using kit::Anchor, kit::Surface, kit::Type;
using ui::Picture;

constexpr float width = SailingScreen::messagesSize.x;
constexpr Vec2 textPadding{8, 4};
constexpr float feedHeight = 66;
constexpr float chatHeight = 48;
constexpr float chatPeek = 24;  // What shows of the chat box at rest: its last line.

// The common look of the column's cards. Callers override single settings afterwards, as the coach
// does with its padding.
kit::Widget<ui::Image> TextCard(kit::Parent parent, kit::Name name) {
    return kit::Card(parent, name, Surface::Frost)
        .Width(width)
        .Radius(theme::controlRadius)
        .Pad(textPadding.x, textPadding.y);
}

/// Trims a scrolling text's window to the last lines that fit it whole, so that none is shown cut in half.
class WholeLines final : public Component {
public:
    // The text to measure. It must be set before the first LateUpdate, which uses it unchecked.
    Handle<ui::Label> label;
    // The room inside the card, and so the upper limit for the window.
    float greatestHeight = 0;

    void LateUpdate() override {
        // The width from the layout decides where the text wraps, and so how many lines there are.
        const float width = ui::Rect::Of(label->Object()).computed.size.x;
        const auto& lines = label->LinesFor(width).Lines();
        float height = 0;
        for (auto line = lines.rbegin(); line != lines.rend() && height + line->height <= greatestHeight; ++line) {
            height += line->height;
        }
        // The sum is zero when there is no line or when the last one alone is too tall. The window
        // then takes the full height instead of vanishing.
        ui::Rect::Of(Object()).maxSize.y = height > 0 ? height : greatestHeight;
    }
};

// Returns the label for the hub to write to. The view follows the end of the text, which is why
// WholeLines counts from the last line.
Handle<ui::Label> ScrollingText(kit::Parent card, kit::Name name, float cardHeight) {
    const auto scroll = kit::Scroll(card, "Scroll");
    scroll.view->followsEnd = true;
    const auto window = scroll.view.With<WholeLines>();
    window->label = kit::Text(scroll.content, name, "", Type::Small).TextSize(theme::captionSize);
    // Takes off the padding above and below: 66 - 8 = 58 for the feed and 48 - 8 = 40 for the
    // chat.
    window->greatestHeight = cardHeight - 2 * textPadding.y;
    return window->label;
}

void BuildFeed(const SailingContext& scene) {
    // A maximum, not a fixed height: a short feed gives a low card and leaves the rest to the
    // column.
    auto feed = TextCard(scene.screen[Region::Messages], "LeftPanel").MaxHeight(feedHeight);
    scene.display.goLeftPanel = feed;
    scene.hub.backgroundHints = feed;
    scene.hub.leftText = ScrollingText(feed, "LeftText", feedHeight);
}

void BuildChatDisplay(const SailingContext& scene) {
    GameManager& hub = scene.hub;
    scene.display.goChatTextDisplay = kit::Column(scene.screen[Region::Messages], "ChatTextDisplay");
    auto window = kit::Stack(scene.display.goChatTextDisplay, "ChatWindow").Size(width, chatHeight).Hidden();
    // Without clipping, the part of the box that is pushed above the window would show over the
    // feed.
    window.Rect().clips = true;
    hub.backgroundChat = window;

    // Offsets count upwards, so the box sits 48 - 24 = 24 above its window's top and only its
    // lower 24 show. Aligning its content to the end keeps the last line in that strip.
    constexpr float tuckedAway = chatHeight - chatPeek;
    auto box =
        TextCard(window, "ChatTextBox").Height(chatHeight).At(Anchor::Top, 0, tuckedAway).Justify(kit::Align::End);
    hub.chatTextDisplay = ScrollingText(box, "ChatText", chatHeight);
    hub.textBoxBump = box.Object().AddComponent<TextBoxBump>();
    hub.textBoxBump->goToMove = box;
    // The same distance as the offset above; the two must change together.
    hub.textBoxBump->addIfNewMessage = tuckedAway;
}

// How one telltale is drawn; each value has its own case in DrawTelltale.
enum class Wool { Streaming, Lifting, Drooping, Flogging };

// `name` ends the card's object name, `starboard` is drawn in green and `port` in red, which the
// advice texts rely on.
struct Pictogram {
    const char* name;
    Wool starboard;
    Wool port;
    const char* advice;
};

// In the order of the coach's codes. The windward telltale lifts when the boat points too high for its trim, and the
// leeward one droops when it points too low.
constexpr Pictogram pictograms[] = {
    {"FlappingHigh", Wool::Flogging, Wool::Flogging, "<b>Too close to the wind</b>\nBear away until the sail fills"},
    {"FlappingOut", Wool::Flogging, Wool::Flogging, "<b>Sail flapping</b>\nPull the mainsheet in"},
    {"Perfect", Wool::Streaming, Wool::Streaming, "<b>Perfect trim</b>\nBoth telltales are streaming"},
    {"Ignore", Wool::Drooping, Wool::Drooping, "<b>Running</b>\nTelltales don't work downwind"},
    {"StarHigh", Wool::Lifting, Wool::Streaming, "<b>Green is lifting</b>\nBear away, or sheet in"},
    {"PortHigh", Wool::Streaming, Wool::Lifting, "<b>Red is lifting</b>\nBear away, or sheet in"},
    {"StarLow", Wool::Streaming, Wool::Drooping, "<b>Red has stalled</b>\nPoint up, or ease the sheet"},
    {"PortLow", Wool::Drooping, Wool::Streaming, "<b>Green has stalled</b>\nPoint up, or ease the sheet"},
};

// The shapes start at zero with y pointing up, and are then moved to `root`. A lifting starboard
// telltale ends at (15, 13), which from root (-10, 4) becomes (5, 17), still inside the picture's
// half height of 21.
void DrawTelltale(Picture& picture, Vec2 root, Wool wool, Color color) {
    Picture::Points points;
    switch (wool) {
        case Wool::Streaming: points = {{0, 0}, {24, 0}}; break;
        case Wool::Lifting: points = Picture::Curve({0, 0}, {13, 0}, {15, 13}); break;
        case Wool::Drooping: points = Picture::Curve({0, 0}, {9, 0}, {9, -12}); break;
        case Wool::Flogging: points = {{0, 0}, {5, 4}, {10, -3}, {15, 4}, {20, -2}}; break;
    }
    for (Vec2& point : points) point += root;
    picture.Polyline(points, 2.6f, color).Circle(root, 2.2f, theme::navy);
}

/// A patch of sail behind the mast, with the two telltales on it.
Picture PictogramPicture(const Pictogram& pictogram) {
    // The origin is the centre, so the picture reaches from -23 to 23 across and from -21 to 21
    // upwards.
    Picture picture({46, 42});
    picture.RoundedBox({0, 0}, {46, 42}, 6, theme::white).Line({-20, -18}, {-20, 18}, 2.5f, theme::grey);
    DrawTelltale(picture, {-10, 4}, pictogram.starboard, theme::greenMid);
    DrawTelltale(picture, {-10, -5}, pictogram.port, theme::red);
    return picture;
}

// Makes a hidden card for each code from 0 to 7, so that showing advice only means switching a
// card on.
void BuildCoach(const SailingContext& scene) {
    GameObject& column = scene.screen[Region::Messages];
    for (std::size_t code = 0; code < std::size(pictograms); ++code) {
        const Pictogram& pictogram = pictograms[code];
        auto card = TextCard(column, std::string("CoachTelltales") + pictogram.name).Flow(ui::Flow::Row).Pad(4).Gap(6);
        kit::Picture(card.AlignItems(kit::Align::Centre), "Pictogram", PictogramPicture(pictogram));
        kit::Text(card, "Advice", pictogram.advice, Type::Small).TextSize(theme::captionSize).FillWidth();
        // The index is the coach's code: CoachTelltalesPerfect, third in the table, is card 2.
        // Reordering the table would show the wrong advice.
        scene.hub.coachTelltales[code] = card.Hidden();
    }
    auto box = TextCard(column, "OnBoardCoachText").Tint(theme::yellowBright.WithAlpha(0.92f)).Pad(2, 4);
    kit::Text(box, "Text", "", Type::Small).TextSize(theme::captionSize).Centred();
    scene.hub.goOnBoardCoachText = box.Hidden();
}

}  // namespace

// The calls set the order in the column from top to bottom: feed, chat, coach.
void BuildMessages(const SailingContext& scene) {
    BuildFeed(scene);
    BuildChatDisplay(scene);
    BuildCoach(scene);
}

}  // namespace content

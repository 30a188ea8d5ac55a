/*
 * Shows the harbour news and the ways on from there, with notices in a corner for special cases.
 * The card and the row of buttons share the screen's column, whereas the notices are anchored to
 * the canvas and leave that column alone. The NewsScene component gets a handle to each part that
 * can appear or vanish, and it handles the clicks.
 */
#include "online/front/NewsScene.h"

#include "content/scenes/FrontScenes.h"
#include "content/screens/FrontScreen.h"
#include "content/ui/Palette.h"

namespace content {
namespace {

using kit::Anchor, kit::Surface, kit::Tone, kit::Type;

// The spinner sits in the heading and the text in the scrolling area, so a wait can be shown
// without disturbing the news. The text starts empty.
void BuildNewsCard(const FrontScreen& screen, NewsScene& news) {
    auto card = screen.AddCard("NewsCard", Surface::Paper);
    auto heading = kit::Row(card, "Heading");
    kit::Symbol(heading, "Icon", Icon::Newspaper).Tint(theme::accent);
    kit::Text(heading, "Title", "Harbour news", Type::Heading).FillWidth();
    news.goWaiting = kit::Spinner(heading, "Waiting", theme::iconSize);
    news.goNews = kit::Text(kit::Scroll(card, "NewsScroll").content, "News", "");
}

// The row is hidden as a whole and stored under a single handle, so the three buttons appear
// together.
void BuildWaysOn(kit::Parent column, NewsScene& news) {
    auto row = kit::Row(column, "PlayButtons").Hidden();
    news.goPlayButton = row;
    kit::TileButton(row, "ButFriends", "Sail with friends", Icon::Groups, BIND(news, PrivateRoomOption)).Size(108, 48);
    kit::TileButton(row, "ButSearch", "Find sailors", Icon::Search, BIND(news, ButSearchServers)).Size(88, 48);
    MainButton(row, "ButPlay", "Play", Icon::PlayArrow, BIND(news, LoadNextLevel));
}

/// What only a developer, an outdated app or a device without a network gets to see.
void BuildNotices(kit::Parent canvas, NewsScene& news) {
    // A column closes up around hidden children, so whichever notices are shown gather in the
    // corner.
    auto notices = kit::Column(canvas, "Notices").At(Anchor::BottomRight).Width(280).Margin(2 * theme::space);

    auto message = kit::Card(notices, "InternetCheck");
    news.goInternetCheckMessage = message;
    news.txtInternetCheck = kit::Text(message, "Text", "");
    news.butCheckInternet = kit::Button(notices, "ButCheckInternet", "No network: check again", Icon::WifiOff,
                                        BIND(news, ButCheckInternet), Tone::Warning);

    // The handle covers the whole card, so the toggle and the clear button inside it come and go
    // together.
    auto developer = kit::Card(notices, "VersionSelect");
    news.verSelect = developer;
    kit::Section(developer, "Developer");
    news.goCutDownTog = kit::Toggle(developer, "TogCutDown", "Cut-down scenery", BIND(news, ButCutDownTog));
    kit::Button(developer, "ButClearProgress", "Clear training progress", BIND(news, ClearAllPrefsForTesting),
                Tone::Soft);

    news.goUpgradeButton = UpgradeButton(notices, BIND(news, ButUpgrade));
}

}  // namespace

// The news component is added before the screen because each of the builders below binds clicks to
// it and fills its handles.
void BuildNewsScene() {
    GameObject& scripts = GameObject::Create("ScriptsNews");
    FillPalette(scripts.AddComponent<ColourMe>());
    auto& news = scripts.AddComponent<NewsScene>();

    const FrontScreen screen(FrontScreen::Title::Small, 460);
    BuildNewsCard(screen, news);
    BuildWaysOn(screen.column, news);
    BuildNotices(screen.canvas, news);
    screen.AddTool("ButBack", "Back", Icon::ArrowBack, BIND(news, BackButton));
}

}  // namespace content

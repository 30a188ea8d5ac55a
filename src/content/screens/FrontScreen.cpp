/*
 * Builds the frame that the front scenes share, and two buttons for use with it. The constructor
 * makes the canvas first, because the column and the row of tools are created inside it, then adds
 * the backdrop, the wordmark and a spacer. AddCard and AddTool later add to that column and row,
 * which the object keeps as members.
 */
#include "content/screens/FrontScreen.h"

#include "content/harbour/Backdrop.h"
#include "content/screens/Logo.h"

namespace content {
namespace {

using kit::Anchor;

constexpr float edge = 2 * theme::space;

}  // namespace

FrontScreen::FrontScreen(Title title, float columnWidth)
    : canvas(kit::Canvas()),
      column(kit::Column(canvas, "FrontColumn")),
      tools(kit::Row(canvas, "FrontTools").At(Anchor::TopRight, -edge, -edge)) {
    BuildBackdrop();
    column.At(Anchor::Left).Width(columnWidth).FillHeight().Margin(3 * theme::space, theme::space, 0, edge);

    // The small title goes without the motto and is scaled by 0.55, so a picture of 350 by 108 is
    // shown at 192.5 by 59.4.
    const ui::PictureRef wordmark = Wordmark(title == Title::Large);
    const Vec2 size = wordmark->Size() * (title == Title::Large ? 1 : 0.55f);
    kit::Picture(kit::Stack(column, "Title"), "Wordmark", wordmark).Size(size.x, size.y).At(Anchor::Left);
    kit::Spacer(column);
}

kit::Widget<ui::Image> FrontScreen::AddCard(kit::Name name, kit::Surface surface) const {
    auto card = kit::Card(column, name, surface).Pad(1.5f * theme::space);
    // Denser than over open water, since the city lies behind it.
    return surface == kit::Surface::Glass ? card.Tint(theme::WithAlpha(theme::navy, 0.84f)) : card;
}

kit::Widget<ui::Button> FrontScreen::AddTool(kit::Name name, std::string_view text, Icon icon,
                                             ui::Handler<> onClick) const {
    return kit::TileButton(tools, name, text, icon, std::move(onClick)).Size(60, 48);
}

kit::Widget<ui::Button> MainButton(kit::Parent parent, kit::Name name, std::string_view text, Icon icon,
                                   ui::Handler<> onClick) {
    return kit::Button(parent, name, text, icon, std::move(onClick))
        .FillWidth()
        .Height(48)
        .TextSize(theme::titleSize)
        .Bold();
}

kit::Widget<ui::Button> UpgradeButton(kit::Parent parent, ui::Handler<> onClick) {
    // Made hidden and with an empty note, so showing it and filling in the note are left to other
    // code. The label is moved 6 off the centre, as it shares the height of 64 with the note.
    auto button = kit::BlankButton(parent, "ButUpgrade", std::move(onClick), kit::Tone::Primary).Height(64).Hidden();
    kit::Text(button, "Note", "").Centred().Bold().Float(Anchor::Top, 0, -6);
    kit::Text(button, "Label", kit::IconText(Icon::Download) + " Upgrade Orvela", kit::Type::Title)
        .Float(Anchor::Centre, 0, 6);
    return button;
}

}  // namespace content

#pragma once

#include "content/ui/Kit.h"
#include "game/Prelude.h"

namespace content {

/// The frame that the front scenes share: the harbour behind, the game's name top left, a column for the scene's
/// panels below it, and a row of tools top right. The right of the screen is left to the boat.
struct FrontScreen {
    enum class Title { Large, Small };

    explicit FrontScreen(Title title, float columnWidth = 400);

    /// A panel in the column.
    kit::Widget<ui::Image> AddCard(kit::Name name, kit::Surface surface = kit::Surface::Glass) const;
    /// A captioned button in the row of tools.
    kit::Widget<ui::Button> AddTool(kit::Name name, std::string_view text, Icon icon, ui::Handler<> onClick) const;

    kit::Widget<> canvas;
    kit::Widget<> column;
    kit::Widget<> tools;
};

/// The button that leads on from a front screen.
kit::Widget<ui::Button> MainButton(kit::Parent parent, kit::Name name, std::string_view text, Icon icon,
                                   ui::Handler<> onClick);

/// A hidden button for `ShowUpgradeButton`, whose note takes its third line.
kit::Widget<ui::Button> UpgradeButton(kit::Parent parent, ui::Handler<> onClick);

}  // namespace content

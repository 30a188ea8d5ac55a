#pragma once

#include <string_view>

#include "content/ui/Kit.h"
#include "engine/ui/Picture.h"

namespace content {

/// What a lesson or a drill teaches.
struct Page {
    engine::ui::Picture (*diagram)();
    std::string_view title;
    /// What to do. Empty for the lessons whose task the game itself words.
    std::string_view task;
    std::string_view why;
};

/// `step` is 1 to 41.
const Page& PageOfStep(int step);
/// The second and third leg of the two beats.
const Page& PageOfLeg(int leg);

struct PageCard {
    kit::Widget<engine::ui::Image> card;
    kit::Widget<> figure;  ///< holds the diagram
    kit::Widget<engine::ui::Label> title, task, why;
};
/// A hidden card that fills the width of the lesson corner.
PageCard AddPageCard(kit::Parent corner, kit::Name name, const Page& page);

/// A page's diagram at the size of the card's.
kit::Widget<engine::ui::Image> AddDiagram(kit::Parent parent, const engine::ui::Picture& diagram, float size = 72);

/// An icon as a diagram, for pages that have nothing to draw.
engine::ui::Picture IconDiagram(Icon icon);
template <Icon icon>
engine::ui::Picture IconOf() {
    return IconDiagram(icon);
}

}  // namespace content

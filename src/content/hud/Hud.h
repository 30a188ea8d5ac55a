#pragma once

#include "content/scenes/SailingScene.h"
#include "content/ui/Kit.h"

// The hub's own pieces of the sailing screen.

namespace content {

/// Home, the go menu and the four top rows. The race and the time trial add their own buttons to their rows.
void BuildMenus(const SailingContext& scene);
/// Wind and boat speed. They come first among the tools at the top right.
void BuildReadouts(const SailingContext& scene);
/// The coach, settings and eye buttons with their panels.
void BuildTools(const SailingContext& scene);
void BuildBoatPanel(const SailingContext& scene);
/// The options panel, and the wind slider that it can bring up.
void BuildOptions(const SailingContext& scene);
/// The feed, the chat display and the on-board coach.
void BuildMessages(const SailingContext& scene);
/// The countdown, the banners and the room information.
void BuildNotices(const SailingContext& scene);
void BuildInstruments(const SailingContext& scene);
void BuildThrottle(const SailingContext& scene);
void BuildNameTag(GameObject& root);

/// A button of the top bar: an icon over a caption.
kit::Widget<ui::Button> BarButton(kit::Parent parent, kit::Name name, std::string_view caption, Icon icon,
                                  ui::Handler<> onClick, kit::Tone tone = kit::Tone::Glass);

}  // namespace content

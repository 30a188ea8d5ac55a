#pragma once

#include "content/scenes/SailingScene.h"
#include "content/ui/Kit.h"

namespace Kestrane::sail {
class HelpSteps;
}

// The screens that teach.
namespace content {

/// The lessons' cards, buttons and progress bar.
void BuildLessons(const SailingContext& scene);
/// The scrolling pages of the lesson on twist.
void BuildVangInstructions(const SailingContext& scene);
/// The drills' cards and demonstration pages.
void BuildDrills(const SailingContext& scene);
/// The list of lesson groups.
void BuildLessonList(const SailingContext& scene);
/// The welcome panel and the can-you-sail question.
void BuildWelcome(const SailingContext& scene);
/// The thirteen help screens, the help icons and the hint hands of the sailing scene.
void BuildSailingHelp(const SailingContext& scene);
/// The launcher's five help screens.
void BuildLauncherHelp(kit::Parent canvas, HelpSteps& help);

/// A short, hidden message in the middle of the screen.
kit::Widget<ui::Image> AddVerdict(const SailingContext& scene, kit::Name name, Icon icon, std::string_view text,
                                  Color color);

}  // namespace content

/*
 * Builds the race's own part of the sailing screen: RaceReport gets the hub, the stopwatch is laid
 * out, and the guide, the options and the results board are left to their own builders. The
 * stopwatch starts hidden and without text, and its card goes to both the hub and RaceControl, so
 * the two act on the same object.
 */
#include "content/course/RaceScreens.h"

#include "content/scenes/SailingScene.h"
#include "content/ui/Kit.h"
#include "game/hub/GameManager.h"
#include "online/race/RaceControl.h"
#include "online/race/RaceReport.h"

namespace content {

namespace {

void BuildStopwatch(const SailingContext& scene) {
    auto watch = kit::Card(scene.screen[Region::Clock], "RaceClock").Flow(ui::Flow::Row);
    watch.Size(108, SailingScreen::barHeight).Pad(12, 0).Gap(4).AlignItems(kit::Align::Centre);
    scene.hub.raceClock = watch.Radius(theme::roundRadius).Tint(theme::yellowBright).Hidden();
    kit::Symbol(watch, "Icon", Icon::Timer);

    auto& control = scene.Get<RaceControl>();
    control.stopwatch = watch;
    control.stopwatchText =
        kit::Text(watch, "Seconds", "", kit::Type::Title).TextSize(26).FillWidth().Centred().OneLine();
}

}  // namespace

void BuildRaceScreens(const SailingContext& scene) {
    scene.Get<RaceReport>().gameManager = scene.hub;
    BuildStopwatch(scene);
    BuildRaceGuide(scene);
    BuildRaceOptions(scene);
    BuildResultsBoard(scene);
}

}  // namespace content

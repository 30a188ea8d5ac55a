#pragma once

namespace content {

struct SailingContext;

/// The stopwatch, the guide to the next mark, the results board and the race options, with their buttons in the race's
/// top row. The course and the menus must have been built.
void BuildRaceScreens(const SailingContext& scene);

// Its pieces
void BuildRaceGuide(const SailingContext& scene);
void BuildResultsBoard(const SailingContext& scene);
void BuildRaceOptions(const SailingContext& scene);

}  // namespace content

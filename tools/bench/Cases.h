#pragma once

#include <vector>

#include "services/Value.h"

/// Each case does its work and returns its figures by name. It throws `std::exception` when the work itself fails.
namespace bench {

/// A race of twenty boats, not drawn, as fast as one core runs it.
services::Table Sim();
/// The same race drawn at 1280x720 by the software renderer, after a cold start.
services::Table Frame();
/// 1,000 players in rooms of 20, all streaming through a real server for ten seconds.
services::Table Rooms();
/// 100,000 results of one trial written through a real server, and then ranked.
services::Table Documents();
/// One player's single-field writes, timed while thirty installs at one address write as much as they are let.
services::Table Greedy();
/// A racing game's processor time and memory while a stranger in its room drops marks as fast as the host lets it.
services::Table Marks();
/// Two real games racing in a public room for `seconds`, while a member of the room spoils every race as far as the
/// host lets it; or, when `calm`, sits in the room and does nothing.
services::Table SpoiledRaces(double seconds, bool calm);

/// Starts of a real server on a club's database of the previous version: 300,000 results of 20 trials by 20,000
/// players, whose records hold 150 numbers each, with the rankings checked each time.
services::Table UpgradeSqlite();
services::Table UpgradePostgres();

/// The sample that `fraction` of all samples do not exceed.
double Percentile(std::vector<double> samples, double fraction);

}  // namespace bench

#pragma once

#include <cstdint>
#include <map>

namespace drive {

class Driver;

/// Where the player is: in a front scene, at one of the sailing scene's activities, or in the trial editor.
enum class Place { Ashore, FreeSailing, Lesson, Drill, Race, Trial, Editor };

/// Game seconds spent in each place.
using Visits = std::map<Place, float>;

/// Taps, drags and types at random for that many game seconds. It never quits the app. Chance alone would keep it in
/// the menus, so it is drawn to the water, and there now and then heads for the place it has seen least of.
Visits Monkey(Driver& driver, std::uint64_t seed, float seconds);

}  // namespace drive

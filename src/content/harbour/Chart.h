#pragma once

#include "game/Prelude.h"

/// Where things are. North is +z, and lessons are sailed in a northerly.
///
///                         c o u n t r y
///            moorings      pontoon  beach              north head
///     bridge      free sailing   mooring    lessons
///          flag island                     drills   tide      open sea
///       city             race course                   lighthouse
///                                           ship
///                   big ship, port
namespace content::chart {

/// Races and time trials have the water within this distance of the origin to themselves.
inline constexpr float openWaterRadius = 400;

inline constexpr Vec3 freeSailing{-300, 0, 335};
inline constexpr Vec3 lessons{250, 0, 250};
inline constexpr Vec3 reachPathStart{370, 0, 320};
inline constexpr Vec3 drills{410, 0, 130};
inline constexpr Vec3 mooringApproach{-40, 0, 405};
inline constexpr Vec3 shipChannel{450, 0, -280};

inline constexpr Vec3 pinkMark = mooringApproach + Vec3{-29, 0, 30};
/// Its shore end.
inline constexpr Vec3 pontoon = mooringApproach + Vec3{-80, 0, 64};
/// Where the sand meets the water.
inline constexpr Vec3 beach{30, 0, 488};

inline constexpr Vec3 flagIsland{-470, 0, 250};
inline constexpr Vec3 tideway{580, 0, 60};
inline constexpr Vec3 bridge{-780, 0, 320};
inline constexpr Vec3 cityCentre{-730, 0, -40};
inline constexpr Vec3 lighthouse{738, 0, -128};
inline constexpr Vec3 port{20, 0, -500};

}  // namespace content::chart

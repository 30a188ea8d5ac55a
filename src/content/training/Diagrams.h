#pragma once

#include "engine/ui/Picture.h"

/// The lessons' drawings, each 100 units square, for a light panel. In those seen from above the wind blows from the
/// top, and an angle is the boat's heading off the wind, negative with the wind over its starboard side.
namespace content::diagram {

using engine::ui::Picture;

// Signs of the wind.
Picture MooredBoats();
Picture Flag();
Picture Ripples();

// Steering.
Picture PointOfSail(float angle);
Picture Turn(float from, float to);
Picture PointsOfSail();
Picture Tack();
Picture Gybe();
Picture Beat(int legsSailed);
Picture Chase();

// Trimming.
enum class Sheet { PullIn, EaseOut };
Picture Trim(float angle, Sheet sheet);
Picture Luffing();
Picture Telltales();
Picture Halyard();
/// From astern; 0 is a closed leech and 1 a wide open one.
Picture Twist(float twist);
Picture Vang();

// Arriving.
Picture Mooring();
Picture Pontoon(float length);
Picture Beach();

// Balance.
Picture Leeway();
Picture WeightForward();
Picture Hiking();

}  // namespace content::diagram

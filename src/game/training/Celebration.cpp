/*
 * Hides its own object once its time has run out.
 */
#include "game/training/Celebration.h"

namespace Kestrane::sail {

void Celebration::Update() {
    if (Time::Now() > timeStart + timeAlive) Object().SetActive(false);
}

}  // namespace Kestrane::sail

#include "game/AppState.h"

namespace Kestrane::sail {

void ResetAppState() {}

}  // namespace Kestrane::sail

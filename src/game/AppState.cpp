#include "game/AppState.h"

#include "game/boat/BoatManager.h"
#include "game/hub/AudioManager.h"
#include "game/hub/GameManager.h"

namespace Kestrane::sail {

void ResetAppState() {
    AudioManager::ResetStatics();
    BoatManager::ResetStatics();
    GameManager::ResetStatics();
}

}  // namespace Kestrane::sail

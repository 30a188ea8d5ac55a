/*
 * Resets the game's class-wide state by having each class that holds some put back its own.
 */
#include "game/AppState.h"

#include "game/boat/BoatManager.h"
#include "game/hub/AudioManager.h"
#include "game/hub/GameManager.h"
#include "online/front/NewsScene.h"
#include "online/front/WelcomeScreen.h"
#include "online/launcher/LauncherT.h"
#include "online/player/FirebaseUpdateUser.h"
#include "online/player/FirebaseUsers.h"
#include "online/player/IPAddressFinder.h"

namespace Kestrane::sail {

// A class that gains state outliving a scene needs a call here, or its old values carry over into
// the next start.
void ResetAppState() {
    AudioManager::ResetStatics();
    BoatManager::ResetStatics();
    FirebaseUpdateUser::ResetStatics();
    FirebaseUsers::ResetStatics();
    GameManager::ResetStatics();
    IPAddressFinder::ResetStatics();
    LauncherT::ResetStatics();
    NewsScene::ResetStatics();
    WelcomeScreen::ResetStatics();
}

}  // namespace Kestrane::sail

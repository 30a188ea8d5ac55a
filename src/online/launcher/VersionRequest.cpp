/*
 * Shows the play buttons and leaves it to `LauncherT::ShowFriendsBut` whether the friends button
 * appears.
 */
#include "online/launcher/VersionRequest.h"

#include "online/launcher/LauncherT.h"

namespace Kestrane::sail {

void VersionRequest::ShowGoPlayButtons(bool show) {
    if (!show) return;
    SetActive(goSailingAny, true);
    GetComponent<LauncherT>()->ShowFriendsBut(true);
}

}  // namespace Kestrane::sail

/*
 * Switches off the six heavy scenery objects when NewsScene::cutDownVer is set, and otherwise
 * leaves them as they are.
 */
#include "sailing/aids/CutDownVer.h"

#include "online/front/NewsScene.h"

namespace Kestrane::sail {

void CutDownVer::initCutDown() {
    if (!NewsScene::cutDownVer) return;
    for (const ObjectHandle& scenery : {goBigShip, go400Learning, go400Mooring, go400Tide, goCanvasWorld, goHarbour}) {
        SetActive(scenery, false);
    }
}

}  // namespace Kestrane::sail

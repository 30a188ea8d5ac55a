#include "content/Content.h"

#include "content/boats/BoatModels.h"
#include "content/boats/BoatTemplate.h"
#include "content/hud/Hud.h"
#include "content/scenes/SailingScene.h"
#include "game/Prelude.h"
#include "game/hub/BoatUI.h"

namespace content {

void RegisterContent() {
    Scenes::Register(SceneIndex::sailing, "Sailing", BuildSailingScene);
    Templates::Register({BoatUI::templateName, BuildNameTag});
    RegisterBoatModels();
    RegisterBoatTemplate();
}

}  // namespace content

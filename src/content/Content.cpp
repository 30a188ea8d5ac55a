/*
 * Ties scene numbers and template names to the functions that build them. Scenes are registered
 * here one by one, while the boats, trials and courses register their own templates through the
 * calls that follow.
 */
#include "content/Content.h"

#include "content/boats/BoatModels.h"
#include "content/boats/BoatTemplate.h"
#include "content/course/CourseTemplates.h"
#include "content/hud/Hud.h"
#include "content/scenes/DevelopmentScene.h"
#include "content/scenes/FrontScenes.h"
#include "content/scenes/SailingScene.h"
#include "content/trials/TrialTemplates.h"
#include "game/Prelude.h"
#include "game/hub/BoatUI.h"

namespace content {

void RegisterContent() {
    // Only the build function is handed over here. Game checks --scene against these numbers, so
    // this must run before a scene is loaded.
    Scenes::Register(SceneIndex::welcome, "Welcome", BuildWelcomeScene);
    Scenes::Register(SceneIndex::news, "News", BuildNewsScene);
    Scenes::Register(SceneIndex::launcher, "Launcher", BuildLauncherScene);
    Scenes::Register(SceneIndex::sailing, "Sailing", BuildSailingScene);
    Scenes::Register(SceneIndex::review, "Review", BuildReviewScene);
    Scenes::Register(SceneIndex::test, "Test", BuildTestScene);
    Scenes::Register(SceneIndex::fieldEditor, "FieldEditor", BuildFieldEditorScene);
    Scenes::Register(SceneIndex::development, "Development", BuildDevelopmentScene);
    RegisterTestBoat();
    Templates::Register({BoatUI::templateName, BuildNameTag});
    RegisterBoatModels();
    RegisterBoatTemplate();
    RegisterTrialTemplates();
    RegisterCourseTemplates();
}

}  // namespace content

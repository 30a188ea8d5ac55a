#pragma once

// The scenes before and after the water.
namespace content {

void BuildWelcomeScene();
void BuildNewsScene();
void BuildLauncherScene();
void BuildReviewScene();
void BuildFieldEditorScene();
void BuildTestScene();

/// The basic boat that the test scene creates.
void RegisterTestBoat();

}  // namespace content

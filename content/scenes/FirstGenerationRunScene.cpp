/*
 * Builds the run world first, since the camera and the HUD are attached to the objects it returns.
 */
#include "content/scenes/FirstGenerationRunScene.h"

#include "content/scenes/GameplayScene.h"
#include "content/screens/first_generation/FirstGenerationRunHud.h"
#include "content/screens/run/RunScreens.h"

void BuildFirstGenerationRunScene(engine::Scene& /*scene*/) {
  GameplaySceneObjects world = BuildRunWorld();
  AddRunCamera(world.camera);
  BuildFirstGenerationRunHud(world.controller);
}

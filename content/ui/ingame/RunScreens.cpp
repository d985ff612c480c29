/*
 * Adds the run camera and the HUD to the gameplay scene through an extension callback, registered
 * once however often the function is called.
 */
#include "content/ui/ingame/RunScreens.h"

#include "content/gameplay/GameplayScene.h"
#include "content/ui/ingame/IngameHud.h"
#include "engine/core/GameObject.h"
#include "gameplay/run/IngameCamera.h"

void RegisterRunScreens() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  ExtendGameplayScene([](GameplaySceneObjects& scene) {
    scene.camera.AddComponent<IngameCamera>();
    BuildIngameHud(scene.controller);
  });
}

/*
 * Queues one more step for builds of the scene "gameplay", which hangs the developer components on
 * a single object. Steps run in the order they were queued, so this one must be queued after the
 * step that builds the HUD.
 */
#include "content/scenes/DevTools.h"

#include "content/scenes/GameplayScene.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "gameplay/devtools/CaptureScreenshot.h"
#include "gameplay/devtools/CropGamePlay.h"
#include "gameplay/devtools/Testing.h"
#include "gameplay/screens/IngameUIController.h"

namespace {

// The HUD's canvas, built by an earlier step of the scene.
engine::GameObject* FindHud() {
  for (IngameUIController* hud : engine::FindObjectsOfType<IngameUIController>(true))
    if (!hud->gameObject().pendingDestroy()) return &hud->gameObject();
  return nullptr;
}

}  // namespace

void EnableDevTools() {
  // Queued steps are never removed, so a second registration would create two DevTools objects in
  // each build.
  static bool enabled = false;
  if (enabled) return;
  enabled = true;
  ExtendGameplayScene([](GameplaySceneObjects&) {
    engine::GameObject& tools = *engine::GameObject::Create("DevTools");
    tools.AddComponent<CaptureScreenshot>();
    auto& crop = tools.AddComponent<CropGamePlay>();
    crop.uiCanvas = FindHud();
    tools.AddComponent<Testing>();
  });
}

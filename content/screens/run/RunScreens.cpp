#include "content/screens/run/RunScreens.h"

#include "content/scenes/GameplayScene.h"
#include "content/screens/run/IngameHud.h"
#include "engine/core/GameObject.h"
#include "gameplay/camera/IngameCamera.h"

namespace {

constexpr float kFollowTime = 0.03f;  // seconds
constexpr float kZoomPerUnit = 0.3f;  // size added per unit between camera and doll

}  // namespace

void AddRunCamera(engine::GameObject& camera) {
  // Tuned for the doll's speeds on a portrait screen: a quicker follow and a wider zoom-out
  // keep a fast doll in view.
  auto& follow = camera.AddComponent<IngameCamera>();
  follow.TimeZoom = kFollowTime;
  follow._zoom = kZoomPerUnit;
}

void RegisterRunScreens() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  ExtendGameplayScene([](GameplaySceneObjects& scene) {
    AddRunCamera(scene.camera);
    BuildIngameHud(scene.controller);
  });
}

/*
 * Builds the scene "editor" and adds the map builder to the scene "gameplay". The build sets
 * layers and gravity before it creates the cameras, probes and pointer ray, and ends with the
 * canvas, which is handed the map builder. Registration is separate and may be repeated: each of
 * its parts either checks whether it is already in place or is simply registered again.
 */
#include "content/scenes/EditorScene.h"

#include "content/scenes/GameLayers.h"
#include "content/scenes/GameplayScene.h"
#include "content/scenes/MapSceneParts.h"
#include "content/scenes/PersistentServices.h"
#include "content/screens/editor/EditorScreen.h"
#include "editor/CameraRaycast.h"
#include "editor/MapFollowUps.h"
#include "editor/MapLimits.h"
#include "editor/MapSave.h"
#include "editor/ScreenshotHandler.h"
#include "editor/WallDetector.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace {

constexpr float kCameraZ = -10.0f;
constexpr float kCameraSize = 40.0f;
constexpr float kProbeGap = 2.0f;  // units outside the map box
const engine::Color kBackdrop{0.16f, 0.19f, 0.3f, 1.0f};

// The main and the thumbnail camera both come from here, so they start with the same position,
// size and backdrop.
engine::Camera& BuildCamera(const char* name) {
  engine::GameObject& object = *engine::GameObject::Create(name);
  object.transform().SetPosition({0.0f, 10.0f, kCameraZ});
  auto& camera = object.AddComponent<engine::Camera>();
  camera.orthographicSize = kCameraSize;
  camera.backgroundColor = kBackdrop;
  return camera;
}

// A probe standing outside the map box on its side, sweeping towards the middle.
engine::Ref<WallDetector> Probe(const char* name, glm::vec2 at,
                                WallDetector::RaycastDirection sweep) {
  engine::GameObject& object = *engine::GameObject::Create(name);
  object.transform().SetPosition({at, 0.0f});
  auto& probe = object.AddComponent<WallDetector>();
  probe.direction = sweep;
  return probe;
}

void BuildThumbnails() {
  using Sweep = WallDetector::RaycastDirection;
  // A static shared by the probes. It holds half the box, measured from the centre, not the full
  // width and height.
  WallDetector::mapSize = map_limits::kHalfBox;
  // Measured from the origin, so a half box of 50 by 30 would put the probes at x = -52 and 52 and
  // at y = -32 and 32.
  const glm::vec2 edge = map_limits::kHalfBox + glm::vec2(kProbeGap);
  auto& thumbnails =
      engine::GameObject::Create("ScreenshotHandler")->AddComponent<ScreenshotHandler>();
  engine::Camera& camera = BuildCamera("ThumbnailCamera");
  camera.SetEnabled(false);  // draws only for a thumbnail
  thumbnails.myCamera = camera;
  thumbnails.detectors = {Probe("LeftProbe", {-edge.x, 0.0f}, Sweep::Right),
                          Probe("RightProbe", {edge.x, 0.0f}, Sweep::Left),
                          Probe("TopProbe", {0.0f, edge.y}, Sweep::Down),
                          Probe("BottomProbe", {0.0f, -edge.y}, Sweep::Up)};
}

}  // namespace

void BuildEditorScene(engine::Scene& /*scene*/) {
  EnsurePersistentServices();
  RegisterGameLayers();
  engine::Physics::SetGravity({0.0f, 0.0f, 0.0f});
  BuildCamera("Main Camera").gameObject().SetTag("MainCamera");
  BuildThumbnails();
  engine::GameObject& ray = *engine::GameObject::Create("CameraRaycast");
  // The ray starts at the same depth as the cameras, in front of the map's plane at z = 0.
  ray.transform().SetPosition({0.0f, 0.0f, kCameraZ});
  ray.AddComponent<CameraRaycast>().canDestroyOnLoad = true;
  // The map builder is the argument, so it is complete before the canvas is started.
  BuildEditorScreen(BuildMapSave());
}

void RegisterMapScenes() {
  // The build list belongs to the engine, the gameplay extension to the program.
  if (engine::SceneManager::BuildIndexOf("editor") < 0)
    engine::SceneManager::AddToBuildList("editor", BuildEditorScene);
  MapFollowUps::Register();
  // Without this flag each further call would queue another step, and every gameplay scene would
  // get one more map builder.
  static bool extended = false;
  if (extended) return;
  extended = true;
  ExtendGameplayScene([](GameplaySceneObjects&) { BuildMapSave(); });
}

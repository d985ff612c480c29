/*
 * Builds the objects of a run, then lets other parts of the program add theirs. BuildRunWorld
 * creates the stage and the controller and returns the camera object and the controller.
 * BuildGameplayScene passes these to the queued steps in order, so a later step can look up what
 * an earlier one built. A scene that calls BuildRunWorld directly gets none of those steps.
 */
#include "content/scenes/GameplayScene.h"

#include <vector>

#include "content/scenes/RunStage.h"
#include "content/templates/ArtLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/widgets/TextLabel.h"
#include "gameplay/props/RandomHexagon.h"
#include "gameplay/run/GameController.h"
#include "gameplay/run/GameParticlesManager.h"
#include "gameplay/run/GameTimeManager.h"

namespace {

engine::GameObject& Create(const char* name, engine::Transform* parent = nullptr) {
  return *engine::GameObject::Create(name, parent);
}

// A scatterer of background shapes: named by its shape set, one group of shapes.
engine::Ref<RandomHexagon> Scatterer(const char* name, const char* art) {
  engine::GameObject& root = Create(name);
  engine::GameObject& group = Create("Shapes", &root.transform());
  // The shapes are built under an inactive group, so none is drawn until the group is switched on.
  group.SetActive(false);
  for (int i = 0; i < 24; ++i) {
    engine::GameObject& shape = Create("Shape", &group.transform());
    // Sizes repeat through 4, 6, 8, 10 and 12: shape 7 has 7 % 5 = 2 and so a scale of 8.
    shape.transform().SetLocalScale(glm::vec3(4.0f + static_cast<float>(i % 5) * 2.0f));
    auto& sprite = shape.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = ArtLibrary::Sprite(art, glm::vec2(1.0f));
    sprite.sortingOrder = -50;
  }
  return root.AddComponent<RandomHexagon>();
}

std::vector<std::function<void(GameplaySceneObjects&)>>& Extensions() {
  // Created on first use, so steps can be queued at any time before a build, and kept for the
  // whole program, so each build runs them again.
  static std::vector<std::function<void(GameplaySceneObjects&)>> steps;
  return steps;
}

// A bare object without components, whose active state is all that is set here.
engine::Ref<engine::GameObject> Marker(const char* name, bool shown) {
  engine::GameObject& object = Create(name);
  object.SetActive(shown);
  return object;
}

}  // namespace

GameplaySceneObjects BuildRunWorld() {
  const RunWorld world = PrepareRunStage();
  Create("GameTimeManager").AddComponent<GameTimeManager>();
  const RunStage stage = BuildRunStage(world);

  engine::GameObject& countLabel = Create("lbCount");
  auto& lbCount = countLabel.AddComponent<TextLabel>();
  countLabel.SetActive(false);

  // The references below are filled in after AddComponent has returned, so code that runs while
  // the component is being added cannot rely on them.
  auto& run = Create("GameController").AddComponent<GameController>();
  run.scenery.gameParticles = stage.particles;
  run.scenery.hexaLevel1 = Scatterer("1", "level/hexagon");
  run.scenery.hexaLevel2 = Scatterer("2", "level/circle");
  run.scenery.hexaLevel3 = Scatterer("3", "level/triangle");
  run.scenery.explodeAudio = stage.explodeAudio;
  run.scenery.Background = stage.camera;
  run.countdown.lbCount = lbCount;
  run.buttons.propsButton = Marker("PropsButton", false);
  run.buttons.useKitButton = Marker("UseKitButton", false);
  run.buttons.ejectButton = Marker("EjectButton", false);
  run.buttons.resetBtn = Marker("ResetButton", false);
  run.buttons.UIs = Marker("UIs", true);

  return {stage.cameraObject, run};
}

void BuildGameplayScene(engine::Scene& /*scene*/) {
  GameplaySceneObjects objects = BuildRunWorld();
  for (const auto& step : Extensions()) step(objects);
}

void ExtendGameplayScene(std::function<void(GameplaySceneObjects&)> step) {
  // An empty function is dropped, because calling it during a build would throw. Do not queue from
  // inside a step: growing the vector can invalidate the loop that is running over it.
  if (step) Extensions().push_back(std::move(step));
}

/*
 * Holds the set-up shared by the run scene and the versus scene, in two steps. PrepareRunStage
 * readies services, layers and gravity and returns the world's values; the caller adds its time
 * manager, then passes those values to BuildRunStage.
 */
#include "content/scenes/RunStage.h"

#include "content/scenes/GameLayers.h"
#include "content/scenes/PersistentServices.h"
#include "content/templates/RunEffects.h"
#include "content/templates/RunTemplates.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "foundation/catalogue/GameData.h"
#include "gameplay/run/GameParticlesManager.h"

RunWorld PrepareRunStage() {
  EnsurePersistentServices();
  RegisterGameLayers();
  const RunWorld world = LoadRunWorld();
  ApplyRunWorld(world);
  // EnsurePersistentServices must have run before this, as it creates the catalogue looked up
  // here.
  if (GameData* data = GameData::instance()) AttachRunTemplates(*data);
  return world;
}

RunStage BuildRunStage(const RunWorld& world) {
  auto& particles =
      engine::GameObject::Create("GameParticlesManager")->AddComponent<GameParticlesManager>();
  particles.dustParticlePrefab = run_effects::Dust();
  particles.gearParticlePrefab = run_effects::Gears();
  particles.meteorParticle = run_effects::Meteor();
  particles.explodeParticle = run_effects::Explosion();

  engine::GameObject& cameraObject = *engine::GameObject::Create("Main Camera");
  cameraObject.SetTag("MainCamera");
  cameraObject.transform().SetPosition({0.0f, 10.0f, -10.0f});
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.orthographicSize = world.cameraSize;

  auto& explodeAudio =
      engine::GameObject::Create("ExplodeAudio")->AddComponent<engine::AudioSource>();
  // The struct holds plain references, so it is valid only while these scene objects live.
  return {particles, cameraObject, camera, explodeAudio};
}

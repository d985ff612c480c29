/*
 * Passes each request to whichever run stands at the moment of the call; nothing is cached here,
 * so calls stay correct when scenes change between them. The run controller, the camera and the
 * particle manager are looked up separately, so each can be absent on its own.
 */
#include "gameplay/run/RunStage.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "foundation/wiring/Seam.h"
#include "foundation/wiring/VersusStage.h"
#include "gameplay/camera/IngameCamera.h"
#include "gameplay/props/Level.h"
#include "gameplay/run/GameController.h"
#include "gameplay/run/GameParticlesManager.h"

namespace run_stage {

engine::AudioSource* ExplodeAudio() {
  if (const GameController* run = GameController::instance())
    return run->scenery.explodeAudio.get();
  return Seam<VersusStage>::current().explodeAudio();
}

void ShakeCamera(float duration, float strength) {
  if (IngameCamera* camera = IngameCamera::Instance())
    camera->Shake(duration, strength);
  else
    Seam<VersusStage>::current().ShakeCamera(duration, strength);
}

void HideUseKitButton() {
  // A standing single-player run ends the search even when its button is gone; the versus button
  // is then left untouched.
  if (const GameController* run = GameController::instance()) {
    if (engine::GameObject* button = run->buttons.useKitButton.get()) button->SetActive(false);
    return;
  }
  Seam<VersusStage>::current().HideUseKitButton();
}

bool Simulating() {
  if (const GameController* run = GameController::instance())
    return run->State() == GAMESTATE::SIMULATING;
  const VersusStage& versus = Seam<VersusStage>::current();
  // The seam answers even with no match, so exists() is asked first: no match gives true, a match
  // that is not simulating gives false.
  return !versus.exists() || versus.simulating();
}

void ShowExplosion(const glm::vec3& position) {
  if (GameParticlesManager* particles = GameParticlesManager::instance())
    particles->showExplodeParticle(position);
}

void ShowMeteorEffect(const glm::vec3& position) {
  if (GameParticlesManager* particles = GameParticlesManager::instance())
    particles->showMeteorParticle(position);
}

std::optional<float> LevelBottom() {
  const GameController* run = GameController::instance();
  const Level* level = run ? run->currentLevel() : nullptr;
  // Empty rather than 0, since 0 would be a valid bound.
  if (!level) return std::nullopt;
  return level->yBound.x;
}

}  // namespace run_stage

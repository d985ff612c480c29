/*
 * Each effect is a coroutine on this component. showParticle starts Live, which spawns the copy,
 * records it in instantiatedPaticles, waits out its lifetime and then removes and destroys it. The
 * named show methods only choose a prefab and a lifetime, while TearTrail calls showParticle again
 * and again from a coroutine of its own.
 */
#include "gameplay/run/GameParticlesManager.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/wiring/ServiceSlot.h"

GameParticlesManager* GameParticlesManager::instance() {
  return ServiceSlot<GameParticlesManager>::registered();
}

void GameParticlesManager::Awake() {
  if (!ServiceSlot<GameParticlesManager>::Claim(*this, false)) return;
  instantiatedPaticles.clear();
}

void GameParticlesManager::showParticle(const engine::Prefab& effect, const glm::vec3& position,
                                        const glm::vec3& euler, engine::Transform* parent,
                                        float aliveTime) {
  if (!effect) return;
  StartCoroutine(Live(effect, position, euler, parent, aliveTime));
}

// The arguments are held by value because the coroutine outlives the call: a reference to a
// temporary such as glm::vec3(0.0f) would dangle after the wait.
engine::Routine GameParticlesManager::Live(engine::Prefab effect, glm::vec3 position,
                                           glm::vec3 euler, engine::Ref<engine::Transform> parent,
                                           float aliveTime) {
  engine::GameObject* copy =
      engine::Instantiate(effect, position, glm::quat(glm::radians(euler)), nullptr);
  if (!copy) co_return;
  const engine::Ref<engine::GameObject> handle(copy);
  instantiatedPaticles.push_back(handle);
  // A parent that is already gone leaves the copy at the scene root.
  if (engine::Transform* p = parent.get()) copy->transform().SetParent(p, true);
  co_await engine::WaitForSeconds{aliveTime};
  std::erase(instantiatedPaticles, handle);
  engine::Object::Destroy(handle.get());
}

void GameParticlesManager::showDustParticle(const glm::vec3& position) {
  showParticle(dustParticlePrefab, position, glm::vec3(0.0f), nullptr, 2.0f);
}

void GameParticlesManager::showGearParticle(const glm::vec3& position) {
  showParticle(gearParticlePrefab, position, glm::vec3(0.0f), nullptr, 1.0f);
}

void GameParticlesManager::showMeteorParticle(const glm::vec3& position) {
  showParticle(meteorParticle, position, glm::vec3(0.0f), nullptr, 1.5f);
}

void GameParticlesManager::showExplodeParticle(const glm::vec3& position) {
  showParticle(explodeParticle, position, glm::vec3(0.0f), nullptr, 5.0f);
}

void GameParticlesManager::showTearParticle(const engine::Prefab& effect, engine::Transform& part) {
  if (!effect) return;
  StartCoroutine(TearTrail(effect, part));
}

engine::Routine GameParticlesManager::TearTrail(engine::Prefab effect,
                                                engine::Ref<engine::Transform> part) {
  constexpr float kStep = 0.04f;
  constexpr float kRunLength = 3.0f;
  float runTime = 0.0f;
  do {
    // Looked up anew in every step, since the part can be destroyed during the wait.
    const engine::Transform* p = part.get();
    if (!p) co_return;
    // Counts nominal steps, not measured time, so late wake-ups stretch the trail instead of
    // dropping copies.
    runTime += kStep;
    const engine::Transform& stump = p->childCount() >= 3 ? *p->GetChild(2) : *p;
    showParticle(effect, stump.position(), p->eulerAngles(), nullptr, 1.0f);
    co_await engine::WaitForSeconds{kStep};
  } while (runTime < kRunLength);
}

void GameParticlesManager::ResetParticles() {
  // Stopping comes first: a stopped Live never reaches its own clean-up, so the loop below
  // destroys the copies it leaves in the list.
  StopAllCoroutines();
  for (const auto& effect : instantiatedPaticles) engine::Object::Destroy(effect.get());
  instantiatedPaticles.clear();
}

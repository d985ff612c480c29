/*
 * Start sets up the repeating timers, and each tick of one runs spawnMeteor, which places and
 * scales a single meteor.
 */
#include "gameplay/traps/MeteorShower.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "gameplay/run/RunStage.h"

namespace {

constexpr float kFirstSpawn = 1.0f;

}  // namespace

void MeteorShower::Start() {
  CancelInvoke();
  // The timers share the first drop, then drift apart: periods of 0.25 and 0.75 drop next at 1.25
  // s and 1.75 s.
  for (int i = 0; i < numSpawn; ++i)
    InvokeRepeating(
        "spawnMeteor", [this] { spawnMeteor(); }, kFirstSpawn, engine::Random::Range(0.25f, 0.75f));
}

void MeteorShower::spawnMeteor() {
  // The timers run on outside the flight; their ticks just drop nothing.
  if (!run_stage::Simulating() || !meteorPrefab) return;
  const glm::vec3 at = transform().position();
  const glm::vec3 position(at.x + engine::Random::Range(boundLeft, boundRight), at.y, 0.0f);
  engine::GameObject* meteor =
      engine::Instantiate(meteorPrefab, position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  if (!meteor) return;
  meteor->transform().SetLocalScale(meteor->transform().localScale() *
                                    engine::Random::Range(0.75f, 1.0f));
}

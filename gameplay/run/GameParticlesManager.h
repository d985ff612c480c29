#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// Spawns the short-lived effects of a run (blood, dust, gears, meteor trails, explosions,
// the blood trail of a torn limb), removes each after its lifetime in game time, and clears
// them all when a new run starts.
class GameParticlesManager : public engine::Component {
 public:
  // The live manager, or null.
  static GameParticlesManager* instance();

  engine::Prefab dustParticlePrefab;
  engine::Prefab gearParticlePrefab;
  engine::Prefab meteorParticle;
  engine::Prefab explodeParticle;
  // Every effect alive now.
  std::vector<engine::Ref<engine::GameObject>> instantiatedPaticles;

  void Awake() override;

  // A copy of `effect` at `position` turned by `euler` (degrees) under `parent` (null: the
  // scene root), destroyed after `aliveTime` seconds of game time. An empty template spawns
  // nothing.
  void showParticle(const engine::Prefab& effect, const glm::vec3& position, const glm::vec3& euler,
                    engine::Transform* parent, float aliveTime);
  void showDustParticle(const glm::vec3& position);     // 2 s
  void showGearParticle(const glm::vec3& position);     // 1 s
  void showMeteorParticle(const glm::vec3& position);   // 1.5 s
  void showExplodeParticle(const glm::vec3& position);  // 5 s
  // The blood trail of a torn limb: a copy of `effect` every 0.04 s of game time for 3 s at
  // the third child of `part` (the part itself when it has fewer children), turned like the
  // part, each living 1 s: 76 copies. Ends early when the part goes.
  void showTearParticle(const engine::Prefab& effect, engine::Transform& part);
  // Stops every trail and lifetime wait and destroys every effect still alive.
  void ResetParticles();

 private:
  engine::Routine Live(engine::Prefab effect, glm::vec3 position, glm::vec3 euler,
                       engine::Ref<engine::Transform> parent, float aliveTime);
  engine::Routine TearTrail(engine::Prefab effect, engine::Ref<engine::Transform> part);
};

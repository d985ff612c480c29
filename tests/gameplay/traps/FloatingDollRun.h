#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/ragdoll/Doll.h"
#include "gameplay/ragdoll/DollPart.h"
#include "gameplay/run/GameController.h"
#include "tests/support/game/RunFixture.h"

// A launched run whose doll floats above the level, away from everything, with the hits its
// parts take recorded in order.
class FloatingDollRun : public RunFixture {
 protected:
  void SetUp() override {
    SetUpRun();
    MarkGameplayScene();
    for (const auto& [name, ref] : doll().parts)
      ref->OnHit.Subscribe(run(), [this](int damage, DollPart& p) {
        hits_.push_back({p.gameObject().name(), damage});
      });
    FloatDoll();
    run().startSimulate(0.0f);
    Frames(2);
  }

  // An object from `prefab`, unrotated, `offset` from the doll's chest.
  engine::GameObject& PlaceByChest(const engine::Prefab& prefab, glm::vec3 offset) {
    return *engine::Instantiate(prefab, part("Chest").rigidbody->position() + offset,
                                glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  }

  std::vector<std::pair<std::string, int>> hits_;  // part name, damage
};

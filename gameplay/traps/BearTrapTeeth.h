#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/tween/Tweener.h"

// One jaw of a bear trap, turning about its hinge end.
class BearTrapTeeth : public engine::Component {
 public:
  static constexpr float kBiteTime = 0.25f;  // seconds

  bool CanMove = true;    // cleared by its first collision
  float moveTime = 0.3f;  // kept for the template; the bite takes kBiteTime

  // Turns the jaw to the world angles `target` (degrees; z counts) within kBiteTime.
  void Bite(const glm::vec3& target);
  // Back to the world angle zero at once.
  void Open();

  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  engine::Tweener bite_;
};

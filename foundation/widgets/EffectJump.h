#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

// A pooled bonus icon that flies in an arc from a start point to a destination (real time),
// then raises its event and goes back to its pool.
class EffectJump : public engine::Component {
 public:
  engine::Ref<engine::ParticleSystem> trail;
  float JumpProgress = 0.0f;  // 0 to a little over 1
  engine::Ref<engine::Image> icon;
  std::vector<std::shared_ptr<engine::Sprite>> bonusIcon;  // set on the object
  // Takes the icon back; unset, the icon's object is deactivated.
  std::function<void(EffectJump&)> returnToPool;

  // Shows bonusIcon[index] at its own size at `startPos` and flies it to `destination` in
  // `time` seconds, bulging by up to maxWidth to the right and maxHeight up; `e` (optional)
  // runs once at the end, also when the destination is destroyed on the way.
  void Jump(int index, glm::vec3 startPos, engine::Ref<engine::Transform> destination,
            float maxWidth, float maxHeight, float time, std::function<void()> e);

 private:
  engine::Routine Flight(engine::Ref<engine::Transform> destination, float maxWidth,
                         float maxHeight, float time, std::function<void()> e);
  void Finish(const std::function<void()>& e);
  engine::RoutineHandle flight_;
};

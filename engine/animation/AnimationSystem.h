#pragma once

#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"

namespace engine {

class Animation;

// Advances the playing animation players once per frame, after Update and the routines and
// before LateUpdate (so late updates see this frame's pose). Added on first use.
class AnimationSystem final : public EngineSystem {
 public:
  // The current engine's system, added when there is none yet.
  static AnimationSystem& Get();

  // Advances `player` every frame while it plays and is enabled.
  void Track(Animation& player);

  void AfterUpdate() override;

 private:
  std::vector<Ref<Animation>> tracked_;
};

}  // namespace engine

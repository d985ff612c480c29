#include "engine/animation/AnimationSystem.h"

#include <algorithm>
#include <memory>

#include "engine/animation/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {

AnimationSystem& AnimationSystem::Get() {
  return Engine::EnsureSystem<AnimationSystem>();
}

void AnimationSystem::Track(Animation& player) {
  const Ref<Animation> ref(player);
  if (std::find(tracked_.begin(), tracked_.end(), ref) == tracked_.end()) tracked_.push_back(ref);
}

void AnimationSystem::AfterUpdate() {
  const float seconds = Time::deltaTime();
  // Posing never starts a player, so the list cannot grow while it is walked. A disabled
  // player drops out here and comes back through its OnEnable.
  std::erase_if(tracked_, [seconds](const Ref<Animation>& ref) {
    Animation* player = ref.get();
    if (!player || player->pendingDestroy() || !player->isActiveAndEnabled()) return true;
    player->Advance(seconds);
    return !player->isPlaying();
  });
}

}  // namespace engine

/*
 * Builds the record of a new tween and hands it to the current engine's TweenSystem.
 */
#include "engine/tween/Tween.h"

#include <cmath>

#include "engine/tween/TweenRecord.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

Tweener Tween::Add(const Ref<Object>& target, std::string property,
                   std::unique_ptr<TweenValue> value, float duration) {
  auto record = std::make_unique<TweenRecord>();
  record->target = target.id();
  record->property = std::move(property);
  record->value = std::move(value);
  // A NaN, infinite or negative duration becomes 0, so the tween ends on its first step past the
  // delay.
  record->duration = std::isfinite(duration) && duration > 0 ? duration : 0;
  return TweenSystem::Current().Add(std::move(record));
}

int Tween::Kill(const Ref<Object>& target, bool complete) {
  // Existing() creates no system just to kill nothing.
  TweenSystem* system = TweenSystem::Existing();
  return system ? system->KillTarget(target.id(), complete) : 0;
}

}  // namespace engine

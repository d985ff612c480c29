#include "engine/core/Component.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

Component::Component() : Object("") {}
Component::~Component() {
  // Deleted with the engine that runs it current (a flush, a scene switch, the engine's end).
  constexpr std::uint8_t kListed = kPhaseFixedUpdate | kPhaseUpdate | kPhaseLateUpdate;
  if ((phases_ & kListed) && gameObject_ && Engine::exists()) Engine::Current().Unlist(*this);
}

Transform& Component::transform() const {
  return gameObject_->transform();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  ++activityChanges_;
  if (gameObject_) Engine::Current().ComponentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

std::string_view Component::typeName() const {
  return typeName_;
}

RoutineHandle Component::StartCoroutine(Routine routine) {
  return Engine::Current().StartRoutine(*this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle handle) {
  Engine::Current().StopRoutine(handle);
}

void Component::StopAllCoroutines() {
  Engine::Current().StopRoutinesOf(*this);
}

TimerHandle Component::Invoke(std::string key, std::function<void()> call, float delaySeconds) {
  return InvokeRepeating(std::move(key), std::move(call), delaySeconds, -1.0f);
}

TimerHandle Component::InvokeRepeating(std::string key, std::function<void()> call,
                                       float delaySeconds, float repeatSeconds) {
  Timers::Entry entry;
  entry.owner = id();
  entry.hasOwner = true;
  entry.clock = TimeClock::Game;
  entry.due = Time::timeAsDouble() + std::max(0.0f, delaySeconds);
  entry.repeat = repeatSeconds;
  entry.key = std::move(key);
  entry.call = std::move(call);
  return Engine::Current().AddTimer(std::move(entry));
}

void Component::CancelInvoke() {
  Engine::Current().CancelTimers(id(), nullptr);
}

void Component::CancelInvoke(std::string_view key) {
  Engine::Current().CancelTimers(id(), &key);
}

bool Component::IsInvoking(std::string_view key) const {
  return Engine::Current().HasTimer(id(), key);
}

}  // namespace engine

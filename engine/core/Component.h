#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Timers.h"

namespace engine {

class CastAnswers;
class GameObject;
class Transform;
// Defined by engine/physics; the core only passes them on.
class Collider;
struct Collision;

// Phases a component type takes part in, found at AddComponent from which callbacks the
// type overrides (so components without an Update cost nothing per frame, and contacts are
// described only to objects that have a listener).
enum ComponentPhase : std::uint8_t {
  kPhaseFixedUpdate = 1 << 0,
  kPhaseUpdate = 1 << 1,
  kPhaseLateUpdate = 1 << 2,
  kPhaseCollisionEnter = 1 << 3,  // overrides OnCollisionEnter
  kPhaseCollisionStay = 1 << 4,   // overrides OnCollisionStay
  kPhaseCollisionExit = 1 << 5,   // overrides OnCollisionExit
  kPhaseTriggers = 1 << 6,        // overrides an OnTrigger callback
  kPhaseCollisions = kPhaseCollisionEnter | kPhaseCollisionStay | kPhaseCollisionExit,
};

// A piece of behaviour on a GameObject. The engine calls, in order: Awake (once, when the
// component is added to an active object, after a build scope has set its fields), OnEnable,
// Start (once, before its first Update), FixedUpdate / Update / LateUpdate every step or
// frame while enabled and active, OnDisable, OnDestroy. A callback that throws is logged
// with the type and object name; the frame goes on.
class Component : public Object {
 public:
  ~Component() override;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, and its object active in the hierarchy.
  bool isActiveAndEnabled() const;

  // The component's readable type name ("GameController"), for logs and lookups.
  std::string_view typeName() const;
  // Counts, since launch, the changes of which components take part in the frame: a
  // component enabled or disabled, an object's activeInHierarchy flipping, a component marked
  // for destroy apart from its object. Whoever keeps state on them can tell nothing changed.
  static std::uint64_t activityChanges() { return activityChanges_; }

  // Whether its type overrides one of the given phases' callbacks (ComponentPhase bits).
  bool takesPart(std::uint8_t phases) const { return (phases_ & phases) != 0; }

  // Routines: run at once until their first wait; end when this component is disabled or
  // destroyed.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(RoutineHandle handle);
  void StopAllCoroutines();

  // Delayed calls in game time, owned by this component (cancelled when it is destroyed).
  // `key` names the call for CancelInvoke(key) and IsInvoking(key).
  TimerHandle Invoke(std::string key, std::function<void()> call, float delaySeconds);
  TimerHandle InvokeRepeating(std::string key, std::function<void()> call, float delaySeconds,
                              float repeatSeconds);
  void CancelInvoke();
  void CancelInvoke(std::string_view key);
  bool IsInvoking(std::string_view key) const;

  // Callbacks (engine order; see above).
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionStay(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnJointBreak(float /*breakForce*/) {}

 protected:
  Component();

 private:
  friend class GameObject;
  friend class Engine;
  template <class T>
  friend T* ComponentCast(Component* component);
  GameObject* gameObject_ = nullptr;
  CastAnswers* castAnswers_ = nullptr;  // of its concrete type (see ComponentCast.h)
  std::string_view typeName_;
  std::uint8_t phases_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
  std::uint32_t routines_ = 0;  // its routines not yet stopped (the engine keeps the count)
  static inline std::uint64_t activityChanges_ = 0;
};

}  // namespace engine

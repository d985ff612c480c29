#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/ObjectId.h"
#include "engine/tween/TweenRecord.h"
#include "engine/tween/Tweener.h"

namespace engine {

// Steps every tween of one engine after Update and the routines (the AfterUpdate phase), in
// the order the tweens were made. A tween made during a frame takes its first step in the
// next frame, so a tween of d seconds shows its end value d seconds after it was made.
// Callbacks may make and kill tweens, their own included; one that throws is logged and
// contained, and a throwing getter, setter or update callback also ends its tween.
class TweenSystem final : public EngineSystem {
 public:
  // The current engine's tween system, added to it on first use.
  static TweenSystem& Current();
  // The current engine's tween system, or null when there is no engine or no system yet.
  static TweenSystem* Existing();

  // Takes a new tween. It replaces (kills without completing) the live tweens of the same
  // target whose property is the same or lies under it ("localPosition" replaces
  // "localPosition.x"; not the reverse).
  Tweener Add(std::unique_ptr<TweenRecord> record);
  // The live tween with that id, or null (also once its target has been destroyed).
  TweenRecord* Find(std::uint64_t id);
  // Ends one tween (see Tweener::Kill); false when it was not live.
  bool Kill(std::uint64_t id, bool complete);
  // Ends every live tween of `target`, in the order they were made; returns how many.
  int KillTarget(ObjectId target, bool complete);

  void AfterUpdate() override;
  void Shutdown() override;

 private:
  // Records are removed only when no loop over them is running (callbacks may nest).
  class IterationScope;

  void Step(TweenRecord& tween, double dt);
  void Finish(TweenRecord& tween, bool complete);
  bool TargetAlive(const TweenRecord& tween) const;
  template <class F>
  bool Guard(TweenRecord& tween, const char* what, F&& call);
  void Compact();

  std::vector<std::unique_ptr<TweenRecord>> tweens_;
  std::unordered_map<std::uint64_t, TweenRecord*> byId_;
  // Each target's tweens in the order they were made (killed ones until compaction).
  std::unordered_map<std::uint64_t, std::vector<TweenRecord*>> byTarget_;
  int iterating_ = 0;
};

}  // namespace engine

/*
 * Owns the tween records and carries them from Add through a step per frame to their end. tweens_
 * holds the records, while byId_ and byTarget_ point into it. Ending a tween, for whatever reason,
 * first only sets its killed flag; the record stays in place until the outermost IterationScope
 * closes and Compact removes it. Code that runs callbacks while holding a record must therefore
 * have a scope open.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <exception>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// A tween property `inner` lies under `outer` when equal or `outer` + "." + more.
bool Covers(std::string_view outer, std::string_view inner) {
  // "localPosition" covers "localPosition.x" but not "localPositionX". The size test comes first
  // so that the index stays in range.
  return inner.starts_with(outer) && (inner.size() == outer.size() || inner[outer.size()] == '.');
}

// The generation is part of the key, so a reused index does not reach the tweens of an earlier
// object.
std::uint64_t TargetKey(ObjectId target) {
  return (static_cast<std::uint64_t>(target.index) << 32) | target.generation;
}

}  // namespace

// Counts nested loops. A KillTarget called from a callback in AfterUpdate raises the count to 2,
// and its end leaves 1, so nothing is compacted under the outer loop.
class TweenSystem::IterationScope {
 public:
  explicit IterationScope(TweenSystem& system) : system_(system) { ++system_.iterating_; }
  ~IterationScope() {
    if (--system_.iterating_ == 0) system_.Compact();
  }
  IterationScope(const IterationScope&) = delete;
  IterationScope& operator=(const IterationScope&) = delete;

 private:
  TweenSystem& system_;
};

TweenSystem& TweenSystem::Current() {
  return Engine::EnsureSystem<TweenSystem>();
}

TweenSystem* TweenSystem::Existing() {
  return Engine::FindSystem<TweenSystem>();
}

Tweener TweenSystem::Add(std::unique_ptr<TweenRecord> record) {
  // Ids are unique in the process, so a handle kept past its engine never names a new tween.
  static std::uint64_t lastId = 0;
  // Ids start at 1, so 0 is never given to a tween.
  record->id = ++lastId;
  record->createdFrame = Time::frameCount();
  if (!record->target.empty()) {
    std::vector<TweenRecord*>& ofTarget = byTarget_[TargetKey(record->target)];
    for (TweenRecord* other : ofTarget)
      if (Covers(record->property, other->property)) other->killed = true;
    // Joins the list after the loop above, because a property covers itself and the new tween
    // would be killed.
    ofTarget.push_back(record.get());
  }
  const Tweener handle(record->id);
  byId_[record->id] = record.get();
  tweens_.push_back(std::move(record));
  return handle;
}

TweenRecord* TweenSystem::Find(std::uint64_t id) {
  const auto it = byId_.find(id);
  if (it == byId_.end() || it->second->killed) return nullptr;
  if (!TargetAlive(*it->second)) {
    it->second->killed = true;  // dropped: its target is gone
    return nullptr;
  }
  return it->second;
}

bool TweenSystem::Kill(std::uint64_t id, bool complete) {
  TweenRecord* tween = Find(id);
  if (!tween) return false;
  const IterationScope scope(*this);
  Finish(*tween, complete);
  return true;
}

int TweenSystem::KillTarget(ObjectId target, bool complete) {
  const auto it = byTarget_.find(TargetKey(target));
  if (target.empty() || it == byTarget_.end()) return 0;
  const IterationScope scope(*this);
  // A copy: completion callbacks may add tweens to this target (those are not killed here).
  const std::vector<TweenRecord*> ofTarget = it->second;
  int count = 0;
  for (TweenRecord* tween : ofTarget) {
    if (tween->killed) continue;
    Finish(*tween, complete);
    ++count;
  }
  return count;
}

void TweenSystem::AfterUpdate() {
  const IterationScope scope(*this);
  const std::uint64_t frame = Time::frameCount();
  const double gameDelta = Time::deltaTime();
  const double realDelta = Time::unscaledDeltaTime();
  // Tweens made this frame (in Update, or by callbacks in this loop) wait for the next.
  for (std::size_t i = 0, n = tweens_.size(); i < n; ++i) {
    TweenRecord& tween = *tweens_[i];
    if (tween.killed || tween.createdFrame == frame) continue;
    if (!TargetAlive(tween)) {
      tween.killed = true;
      continue;
    }
    Step(tween, tween.clock == UpdateClock::Real ? realDelta : gameDelta);
  }
}

void TweenSystem::Shutdown() {
  tweens_.clear();
  byId_.clear();
  byTarget_.clear();
}

void TweenSystem::Step(TweenRecord& tween, double dt) {
  tween.elapsed += dt;
  if (tween.elapsed < tween.delay) return;
  if (!tween.started) {
    tween.started = true;
    if (!Guard(tween, "start", [&] { tween.value->CaptureStart(); })) return;
  }
  // Time left over from the delay counts as play: with a delay of 0.2 and steps of 0.15, the
  // second step plays from position 0.1.
  const double position = tween.elapsed - tween.delay;
  const bool ends = tween.EndsBy(position);
  const bool stepped = Guard(tween, "step", [&] {
    tween.value->Apply(tween.FractionAt(position));
    if (tween.onUpdate) tween.onUpdate();
  });
  // The update callback may have killed or replaced this tween: then it does not complete.
  if (!stepped || !ends || tween.killed) return;
  // Marked before the callback, so a kill from inside it finds no live tween and cannot complete
  // this one twice.
  tween.killed = true;
  if (tween.onComplete) Guard(tween, "completion", tween.onComplete);
}

// Ends a tween at once, whatever is left of its delay. Completing reads the start value first if
// no step has done so, then applies the end fraction; onUpdate is not called.
void TweenSystem::Finish(TweenRecord& tween, bool complete) {
  tween.killed = true;
  if (!complete || !TargetAlive(tween)) return;
  if (!tween.started) {
    tween.started = true;
    if (!Guard(tween, "start", [&] { tween.value->CaptureStart(); })) return;
  }
  if (!Guard(tween, "completion", [&] { tween.value->Apply(tween.EndFraction()); })) return;
  if (tween.onComplete) Guard(tween, "completion", tween.onComplete);
}

bool TweenSystem::TargetAlive(const TweenRecord& tween) const {
  return tween.target.empty() || ObjectRegistry::Resolve(tween.target) != nullptr;
}

// Runs a getter, setter or callback so that its exception stops this tween and not the loop over
// the others. False tells the caller to skip what would follow.
template <class F>
bool TweenSystem::Guard(TweenRecord& tween, const char* what, F&& call) {
  std::string error = "unknown exception";
  try {
    call();
    return true;
  } catch (const std::exception& e) {
    error = e.what();
  } catch (...) {
  }
  // Resolved after the call, which may have destroyed the target; the log then shows "-".
  const Object* target = ObjectRegistry::Resolve(tween.target);
  Log::Error("tween '{}' on '{}': {} failed: {}", tween.property,
             target ? target->name() : std::string("-"), what, error);
  tween.killed = true;
  return false;
}

// The map entries go before the record they point to is freed, and a target's list is dropped once
// empty.
void TweenSystem::Compact() {
  std::erase_if(tweens_, [this](const std::unique_ptr<TweenRecord>& tween) {
    if (!tween->killed) return false;
    byId_.erase(tween->id);
    if (const auto it = byTarget_.find(TargetKey(tween->target)); it != byTarget_.end()) {
      std::erase(it->second, tween.get());
      if (it->second.empty()) byTarget_.erase(it);
    }
    return true;
  });
}

}  // namespace engine

#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

Component* ResolveComponent(ObjectId id) {
  return static_cast<Component*>(ObjectRegistry::Resolve(id));
}

}  // namespace

Engine::RoutineEntry::~RoutineEntry() {
  for (auto it = stack.rbegin(); it != stack.rend(); ++it) it->destroy();
}

Engine::Engine()
    : activeScene_(std::make_unique<Scene>("Untitled", -1)),
      persistentScene_(std::make_unique<Scene>("DontDestroyOnLoad", -1)),
      previous_(current_) {
  current_ = this;
}

Engine::~Engine() {
  for (auto& system : systems_) system->Shutdown();
  // Tear down the scenes while this engine is still current: destructors may ask for it.
  for (Scene* scene : {activeScene_.get(), persistentScene_.get()})
    for (const auto& root : scene->roots_) CallDestroyCallbacks(*root);
  for (auto* list : {&frameWaiters_, &fixedWaiters_, &endOfFrameWaiters_, &gameTimed_, &realTimed_})
    list->clear();
  routines_.clear();
  timers_.clear();
  // Every component goes now: none needs to leave the phase lists one by one.
  for (auto* list : {&fixedUpdaters_, &updaters_, &lateUpdaters_}) list->clear();
  activeScene_.reset();
  persistentScene_.reset();
  systems_.clear();
  current_ = previous_;
}

void Engine::LogFailure(const Component& component, const char* what, const char* message) {
  Log::Error("{}.{} on '{}' failed: {}", component.typeName(), what, component.gameObject().name(),
             message);
}

// ---- lifecycle ----------------------------------------------------------------------------

void Engine::OnComponentAttached(Component& c) {
  if (c.phases_ & kPhaseFixedUpdate) fixedUpdaters_.push_back(&c);
  if (c.phases_ & kPhaseUpdate) updaters_.push_back(&c);
  if (c.phases_ & kPhaseLateUpdate) lateUpdaters_.push_back(&c);
  if (building())
    pendingWake_.push_back(c.id());
  else
    WakeIfReady(c);
}

void Engine::WakeIfReady(Component& c) {
  if (c.awoken_ || c.pendingDestroy() || !c.gameObject().activeInHierarchy()) return;
  c.awoken_ = true;
  SafeCall(c, "Awake", [&] { c.Awake(); });
  if (!c.pendingDestroy() && c.isActiveAndEnabled() && !c.enabledCalled_) CallEnable(c);
}

void Engine::EndBuild() {
  if (--buildDepth_ > 0) return;
  // Take the list, leaving the spare one (empty, with its memory) to collect new wakes.
  std::vector<ObjectId> wake;
  wake.swap(wakeScratch_);
  wake.clear();
  wake.swap(pendingWake_);
  for (ObjectId id : wake)
    if (Component* c = ResolveComponent(id)) WakeIfReady(*c);
  wakeScratch_.swap(wake);
}

void Engine::CallEnable(Component& c) {
  c.enabledCalled_ = true;
  if (!c.started_) pendingStart_.push_back(c.id());
  SafeCall(c, "OnEnable", [&] { c.OnEnable(); });
}

void Engine::CallDisable(Component& c) {
  c.enabledCalled_ = false;
  StopRoutinesOf(c);
  SafeCall(c, "OnDisable", [&] { c.OnDisable(); });
}

void Engine::ActivationChanged(GameObject& object) {
  // Copy the ids: callbacks may add or destroy components.
  std::vector<ObjectId> ids;
  ids.reserve(object.components_.size());
  for (const auto& c : object.components_) ids.push_back(c->id());
  for (ObjectId id : ids) {
    Component* c = ResolveComponent(id);
    if (!c || c->pendingDestroy()) continue;
    if (object.activeInHierarchy()) {
      if (!c->awoken_) {
        if (building())
          pendingWake_.push_back(id);
        else
          WakeIfReady(*c);
      } else if (c->enabled_ && !c->enabledCalled_) {
        CallEnable(*c);
      }
    } else if (c->enabledCalled_) {
      CallDisable(*c);
    }
  }
}

void Engine::ComponentEnabledChanged(Component& c) {
  if (!c.awoken_ || c.pendingDestroy() || !c.gameObject().activeInHierarchy()) return;
  if (c.enabled_ && !c.enabledCalled_)
    CallEnable(c);
  else if (!c.enabled_ && c.enabledCalled_)
    CallDisable(c);
}

void Engine::MarkDestroy(Object& object) {
  if (object.pendingDestroy_) return;
  if (auto* go = dynamic_cast<GameObject*>(&object)) {
    // The whole subtree reads as pending; only the root is queued.
    std::vector<GameObject*> stack{go};
    while (!stack.empty()) {
      GameObject* o = stack.back();
      stack.pop_back();
      o->pendingDestroy_ = true;
      for (const auto& c : o->components_) c->pendingDestroy_ = true;
      for (const auto& child : o->children_) stack.push_back(child.get());
    }
  } else {
    object.pendingDestroy_ = true;
    ++Component::activityChanges_;
  }
  destroyQueue_.push_back(object.id());
}

void Engine::SetApplicationPaused(bool paused) {
  for (Scene* scene : {activeScene_.get(), persistentScene_.get()}) {
    std::vector<Ref<GameObject>> roots;
    for (const auto& r : scene->roots_) roots.emplace_back(r.get());
    for (const auto& r : roots)
      if (GameObject* o = r.get()) BroadcastPause(*o, paused);
  }
}

void Engine::BroadcastPause(GameObject& object, bool paused) {
  if (!object.activeInHierarchy()) return;
  std::vector<Ref<Component>> comps;
  for (const auto& c : object.components_) comps.emplace_back(c.get());
  for (const auto& ref : comps)
    if (Component* c = ref.get(); c && c->isActiveAndEnabled() && c->awoken_)
      SafeCall(*c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
  std::vector<Ref<GameObject>> kids;
  for (const auto& k : object.children_) kids.emplace_back(k.get());
  for (const auto& k : kids)
    if (GameObject* o = k.get()) BroadcastPause(*o, paused);
}

// ---- frame --------------------------------------------------------------------------------

void Engine::Frame(float realDeltaSeconds) {
  TimeState& t = time_;
  const float real = std::isfinite(realDeltaSeconds) ? std::max(realDeltaSeconds, 0.0f) : 0.0f;
  t.unscaledDeltaTime = real;
  t.unscaledTime += real;
  t.deltaTime = std::min(real, t.maximumDeltaTime) * t.timeScale;
  t.time += t.deltaTime;
  ++t.frameCount;

  RunStarts();

  t.accumulator += t.deltaTime;
  int steps = 0;
  while (t.accumulator + 1e-9 >= t.fixedDeltaTime && steps < t.maximumFixedSteps) {
    t.accumulator -= t.fixedDeltaTime;
    FixedStep();
    ++steps;
  }
  // A stall slows the game rather than bursting: what the cap left over is dropped.
  if (t.accumulator >= t.fixedDeltaTime) t.accumulator = std::fmod(t.accumulator, t.fixedDeltaTime);
  if (t.accumulator < 0.0) t.accumulator = 0.0;

  RunStarts();
  RunPhase(kPhaseUpdate);
  RunRoutines(WaitKind::NextFrame);
  RunTimers();
  for (std::size_t i = 0; i < afterUpdaters_.size(); ++i) afterUpdaters_[i]->AfterUpdate();
  RunPhase(kPhaseLateUpdate);
  for (std::size_t i = 0; i < renderers_.size(); ++i) renderers_[i]->Render();
  RunRoutines(WaitKind::EndOfFrame);
  Flush();
  for (std::size_t i = 0; i < frameEnders_.size(); ++i) frameEnders_[i]->EndOfFrame();
}

void Engine::FixedStep() {
  TimeState& t = time_;
  t.inFixedStep = true;
  t.fixedTime += t.fixedDeltaTime;
  ++t.fixedStepCount;
  RunPhase(kPhaseFixedUpdate);
  for (std::size_t i = 0; i < fixedSteppers_.size(); ++i) fixedSteppers_[i]->FixedStep();
  RunRoutines(WaitKind::FixedUpdate);
  t.inFixedStep = false;
}

void Engine::RunStarts() {
  while (!pendingStart_.empty()) {
    // Take the list, leaving the spare one (empty, with its memory) to collect new starts.
    std::vector<ObjectId> ids;
    ids.swap(startScratch_);
    ids.clear();
    ids.swap(pendingStart_);
    for (ObjectId id : ids) {
      Component* c = ResolveComponent(id);
      if (!c || c->started_ || c->pendingDestroy() || !c->isActiveAndEnabled()) continue;
      c->started_ = true;
      SafeCall(*c, "Start", [&] { c->Start(); });
    }
    startScratch_.swap(ids);
  }
}

// One phase over its list: the checks are those of isActiveAndEnabled, read in place, and the
// call is made directly (the phase is known here, not tested per component).
template <class Call>
void Engine::RunPhaseList(const std::vector<Component*>& list, const char* what, Call call) {
  const std::size_t count = list.size();  // those added during the pass wait for the next
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = list[i];
    if (!c || !c->started_ || c->pendingDestroy() || !c->enabled_ ||
        !c->gameObject_->activeInHierarchy())
      continue;
    SafeCall(*c, what, [&] { call(*c); });
  }
}

void Engine::RunPhase(std::uint8_t phase) {
  switch (phase) {
    case kPhaseFixedUpdate:
      return RunPhaseList(fixedUpdaters_, "FixedUpdate", [](Component& c) { c.FixedUpdate(); });
    case kPhaseUpdate:
      return RunPhaseList(updaters_, "Update", [](Component& c) { c.Update(); });
    default:
      return RunPhaseList(lateUpdaters_, "LateUpdate", [](Component& c) { c.LateUpdate(); });
  }
}

// ---- structural changes -------------------------------------------------------------------

void Engine::Flush() {
  FlushDestroyed();
  AdvanceLoads();
  if (listsDirty_) CompactPhaseLists();
  SweepRoutines();
}

void Engine::FlushDestroyed() {
  while (!destroyQueue_.empty()) {
    std::vector<ObjectId> queue;
    queue.swap(destroyQueue_);
    for (ObjectId id : queue) {
      Object* object = ObjectRegistry::Resolve(id);
      if (!object) continue;
      if (auto* go = dynamic_cast<GameObject*>(object)) {
        DestroyNow(*go);
        continue;
      }
      auto* c = static_cast<Component*>(object);
      if (c->enabledCalled_) CallDisable(*c);
      StopRoutinesOf(*c);
      if (c->awoken_) SafeCall(*c, "OnDestroy", [&] { c->OnDestroy(); });
      auto& list = c->gameObject().components_;
      std::erase_if(list, [c](const auto& p) { return p.get() == c; });
    }
  }
}

void Engine::CallDestroyCallbacks(GameObject& object) {
  // The components and children are called on refs taken first (callbacks may change the
  // lists), kept on stacks shared by the calls down the tree: each call reads its own part
  // by index and gives it back at its end.
  object.pendingDestroy_ = true;
  auto& comps = destroyedComponents_;
  const std::size_t firstComponent = comps.size();
  for (const auto& c : object.components_) {
    c->pendingDestroy_ = true;
    comps.emplace_back(c.get());
  }
  const std::size_t endComponents = comps.size();
  for (std::size_t i = firstComponent; i < endComponents; ++i) {
    Component* c = comps[i].get();
    if (!c) continue;
    if (c->enabledCalled_) CallDisable(*c);
    StopRoutinesOf(*c);
    if (c->awoken_) SafeCall(*c, "OnDestroy", [&] { c->OnDestroy(); });
  }
  comps.resize(firstComponent);
  auto& kids = destroyedChildren_;
  const std::size_t firstChild = kids.size();
  for (const auto& k : object.children_) kids.emplace_back(k.get());
  const std::size_t endChildren = kids.size();
  for (std::size_t i = firstChild; i < endChildren; ++i)
    if (GameObject* o = kids[i].get()) CallDestroyCallbacks(*o);
  kids.resize(firstChild);
}

void Engine::DestroyNow(GameObject& object) {
  CallDestroyCallbacks(object);
  std::unique_ptr<GameObject> owned = object.DetachFromOwner();
  owned.reset();
}

void Engine::Unlist(Component& c) {
  // Searched from the end: the components deleted most often are the ones made last.
  auto drop = [&c](std::vector<Component*>& list) {
    const auto it = std::find(list.rbegin(), list.rend(), &c);
    if (it != list.rend()) *it = nullptr;
  };
  if (c.phases_ & kPhaseFixedUpdate) drop(fixedUpdaters_);
  if (c.phases_ & kPhaseUpdate) drop(updaters_);
  if (c.phases_ & kPhaseLateUpdate) drop(lateUpdaters_);
  listsDirty_ = true;
}

void Engine::CompactPhaseLists() {
  for (auto* list : {&fixedUpdaters_, &updaters_, &lateUpdaters_}) std::erase(*list, nullptr);
  listsDirty_ = false;
}

// ---- routines -----------------------------------------------------------------------------

RoutineHandle Engine::StartRoutine(Component& owner, Routine routine) {
  if (!routine.valid()) return {};
  if (!owner.isActiveAndEnabled() || owner.pendingDestroy()) {
    Log::Warning("Routine not started: {} on '{}' is inactive", owner.typeName(),
                 owner.gameObject().name());
    return {};
  }
  auto entry = std::make_unique<RoutineEntry>();
  entry->id = ++nextRoutineId_;
  entry->owner = owner.id();
  entry->stack.push_back(routine.Release());
  const RoutineHandle handle{entry->id};
  RoutineEntry* raw = entry.get();
  routines_.push_back(std::move(entry));
  ++owner.routines_;
  if (Advance(*raw))
    Park(*raw);
  else
    Stop(*raw);
  return handle;
}

void Engine::StopRoutine(RoutineHandle handle) {
  for (auto& e : routines_)
    if (e->id == handle.id) Stop(*e);
}

void Engine::StopRoutinesOf(Component& owner) {
  if (owner.routines_ == 0) return;  // most components never start one
  const ObjectId id = owner.id();
  for (auto& e : routines_)
    if (e->owner == id) Stop(*e);
}

bool Engine::Advance(RoutineEntry& entry) {
  entry.running = true;
  while (!entry.stopped && !entry.stack.empty()) {
    Routine::Handle top = entry.stack.back();
    top.resume();
    auto& promise = top.promise();
    if (promise.error) {
      Component* owner = ResolveComponent(entry.owner);
      try {
        std::rethrow_exception(promise.error);
      } catch (const std::exception& e) {
        Log::Error("Routine of {} on '{}' failed: {}", owner ? owner->typeName() : "?",
                   owner ? owner->gameObject().name() : "?", e.what());
      } catch (...) {
        Log::Error("Routine of {} failed", owner ? owner->typeName() : "?");
      }
      entry.running = false;
      return false;
    }
    if (top.done()) {
      top.destroy();
      entry.stack.pop_back();
      continue;  // the parent goes on at once
    }
    if (promise.wait == WaitKind::Nested) {
      Routine::Handle child = std::exchange(promise.nested, {});
      if (child) entry.stack.push_back(child);
      continue;
    }
    entry.running = false;
    return true;
  }
  entry.running = false;
  return false;
}

bool Engine::Ready(RoutineEntry& entry, WaitKind phase) {
  auto& p = entry.stack.back().promise();
  const TimeState& t = time_;
  const bool nextFrame = t.frameCount > p.frame;
  switch (p.wait) {
    case WaitKind::NextFrame:
      return phase == WaitKind::NextFrame && nextFrame;
    case WaitKind::GameSeconds:
      return phase == WaitKind::NextFrame && nextFrame && t.time + 1e-9 >= p.until;
    case WaitKind::RealSeconds:
      return phase == WaitKind::NextFrame && nextFrame && t.unscaledTime + 1e-9 >= p.until;
    case WaitKind::FixedUpdate:
      return phase == WaitKind::FixedUpdate && t.fixedStepCount > p.frame;
    case WaitKind::EndOfFrame:
      return phase == WaitKind::EndOfFrame;
    case WaitKind::Until:
    case WaitKind::While: {
      if (phase != WaitKind::NextFrame || !nextFrame) return false;
      if (!p.condition) return true;
      try {
        const bool value = p.condition();
        return p.wait == WaitKind::Until ? value : !value;
      } catch (...) {
        Log::Error("Routine wait condition failed; the routine is stopped");
        Stop(entry);
        return false;
      }
    }
    case WaitKind::None:
    case WaitKind::Nested:
      return false;
  }
  return false;
}

namespace {

// Soonest on top; ties in the order the routines were started.
struct LaterWake {
  template <class Entry>
  bool operator()(const Entry* a, const Entry* b) const {
    const double x = a->stack.back().promise().until, y = b->stack.back().promise().until;
    return x != y ? x > y : a->id > b->id;
  }
};

}  // namespace

void Engine::Park(RoutineEntry& entry) {
  switch (entry.stack.back().promise().wait) {
    case WaitKind::NextFrame:
    case WaitKind::Until:
    case WaitKind::While:
      frameWaiters_.push_back(&entry);
      break;
    case WaitKind::GameSeconds:
      gameTimed_.push_back(&entry);
      std::push_heap(gameTimed_.begin(), gameTimed_.end(), LaterWake{});
      break;
    case WaitKind::RealSeconds:
      realTimed_.push_back(&entry);
      std::push_heap(realTimed_.begin(), realTimed_.end(), LaterWake{});
      break;
    case WaitKind::FixedUpdate:
      fixedWaiters_.push_back(&entry);
      break;
    case WaitKind::EndOfFrame:
      endOfFrameWaiters_.push_back(&entry);
      break;
    case WaitKind::None:
    case WaitKind::Nested:
      break;  // nothing wakes it: it waits for its owner to stop it
  }
}

void Engine::RunRoutines(WaitKind phase) {
  // The routines this pass may wake, in the order they were started. Those started or
  // filed again during the pass wait for the next one.
  std::vector<RoutineEntry*> woken;
  woken.swap(woken_);
  woken.clear();
  auto takeAll = [&woken](std::vector<RoutineEntry*>& list) {
    if (woken.empty())
      woken.swap(list);
    else
      woken.insert(woken.end(), list.begin(), list.end());
    list.clear();
  };
  auto takeDue = [&woken](std::vector<RoutineEntry*>& heap, double now) {
    while (!heap.empty() && now + 1e-9 >= heap.front()->stack.back().promise().until) {
      std::pop_heap(heap.begin(), heap.end(), LaterWake{});
      woken.push_back(heap.back());
      heap.pop_back();
    }
  };
  switch (phase) {
    case WaitKind::NextFrame:
      takeAll(frameWaiters_);
      takeDue(gameTimed_, time_.time);
      takeDue(realTimed_, time_.unscaledTime);
      break;
    case WaitKind::FixedUpdate:
      takeAll(fixedWaiters_);
      break;
    case WaitKind::EndOfFrame:
      takeAll(endOfFrameWaiters_);
      break;
    default:
      break;
  }
  std::sort(woken.begin(), woken.end(),
            [](const RoutineEntry* a, const RoutineEntry* b) { return a->id < b->id; });
  ++routinePasses_;
  for (RoutineEntry* e : woken) {
    if (e->stopped) continue;  // swept once the pass is over
    Component* owner = ResolveComponent(e->owner);
    if (!owner || owner->pendingDestroy() || !owner->isActiveAndEnabled()) {
      Stop(*e);
      continue;
    }
    if (Ready(*e, phase) && !Advance(*e)) {
      Stop(*e);
      continue;
    }
    if (!e->stopped) Park(*e);
  }
  --routinePasses_;
  woken_.swap(woken);
  SweepRoutines();
}

void Engine::Stop(RoutineEntry& entry) {
  if (entry.stopped) return;
  entry.stopped = true;
  routinesToSweep_ = true;
  if (Component* owner = ResolveComponent(entry.owner)) --owner->routines_;
}

void Engine::SweepRoutines() {
  if (!routinesToSweep_ || routinePasses_ > 0) return;
  routinesToSweep_ = false;
  auto gone = [](const RoutineEntry* e) { return e->stopped && !e->running; };
  for (auto* list : {&frameWaiters_, &fixedWaiters_, &endOfFrameWaiters_})
    std::erase_if(*list, gone);
  for (auto* heap : {&gameTimed_, &realTimed_})
    if (std::erase_if(*heap, gone) > 0) std::make_heap(heap->begin(), heap->end(), LaterWake{});
  std::erase_if(routines_, [this](const auto& e) {
    if (!e->stopped) return false;
    if (e->running) routinesToSweep_ = true;  // swept once it has returned
    return !e->running;
  });
}

// ---- timers -------------------------------------------------------------------------------

TimerHandle Engine::AddTimer(Timers::Entry entry) {
  entry.id = ++nextTimerId_;
  const TimerHandle handle{entry.id};
  timers_.push_back(std::move(entry));
  return handle;
}

void Engine::CancelTimer(TimerHandle handle) {
  for (auto& e : timers_)
    if (e.id == handle.id) e.call = nullptr;
}

void Engine::CancelTimers(ObjectId owner, const std::string_view* key) {
  for (auto& e : timers_)
    if (e.hasOwner && e.owner == owner && (!key || e.key == *key)) e.call = nullptr;
}

bool Engine::HasTimer(ObjectId owner, std::string_view key) const {
  return std::any_of(timers_.begin(), timers_.end(), [&](const Timers::Entry& e) {
    return e.call && e.hasOwner && e.owner == owner && e.key == key;
  });
}

bool Engine::TimerPending(TimerHandle handle) const {
  return std::any_of(timers_.begin(), timers_.end(),
                     [&](const Timers::Entry& e) { return e.id == handle.id && e.call; });
}

void Engine::RunTimers() {
  const std::size_t count = timers_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (!timers_[i].call) continue;
    if (timers_[i].hasOwner && !ObjectRegistry::Resolve(timers_[i].owner)) {
      timers_[i].call = nullptr;
      continue;
    }
    const double now = timers_[i].clock == TimeClock::Game ? time_.time : time_.unscaledTime;
    if (now + 1e-9 < timers_[i].due) continue;
    std::function<void()> call =
        timers_[i].repeat >= 0.0 ? timers_[i].call : std::move(timers_[i].call);
    if (timers_[i].repeat >= 0.0)
      timers_[i].due += std::max(timers_[i].repeat, 1e-4);
    else
      timers_[i].call = nullptr;
    try {
      call();
    } catch (const std::exception& e) {
      Log::Error("Delayed call failed: {}", e.what());
    } catch (...) {
      Log::Error("Delayed call failed");
    }
  }
  std::erase_if(timers_, [](const Timers::Entry& e) { return !e.call; });
}

}  // namespace engine

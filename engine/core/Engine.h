#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Timers.h"
#include "engine/core/TypeSlot.h"

namespace engine {

class GameObject;
class Scene;

// Clock state of one engine instance (read through Time).
struct TimeState {
  double time = 0.0;
  double unscaledTime = 0.0;
  double fixedTime = 0.0;
  float deltaTime = 0.0f;
  float unscaledDeltaTime = 0.0f;
  float timeScale = 1.0f;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.0f / 3.0f;
  int maximumFixedSteps = 8;
  double accumulator = 0.0;
  std::uint64_t frameCount = 0;
  std::uint64_t fixedStepCount = 0;
  bool inFixedStep = false;
};

// One running world: scenes, clocks, routines, timers and systems. The static facades
// (Time, SceneManager, Timers, ...) act on the current engine. Tests make one per test.
class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current() { return *current_; }
  static bool exists() { return current_ != nullptr; }

  // Runs one frame that took `realDeltaSeconds` of real time: fixed steps, Update, routines,
  // timers, systems, LateUpdate, render, end-of-frame routines, then the one flush of
  // structural changes (destroys, scene loads) and the systems' end of frame.
  void Frame(float realDeltaSeconds);

  // Adds a system (run in order of adding); returns it.
  template <class T>
  T& AddSystem(std::unique_ptr<T> system) {
    T& ref = *system;
    const auto slot = static_cast<std::size_t>(TypeSlot<EngineSystem>::Of<T>());
    if (slot >= systemsBySlot_.size()) systemsBySlot_.resize(slot + 1, nullptr);
    systemsBySlot_[slot] = system.get();
    // The frame calls each hook only on the systems whose type overrides it.
    using Hook = void (EngineSystem::*)();
    if constexpr (!std::is_same_v<decltype(&T::FixedStep), Hook>) fixedSteppers_.push_back(&ref);
    if constexpr (!std::is_same_v<decltype(&T::AfterUpdate), Hook>) afterUpdaters_.push_back(&ref);
    if constexpr (!std::is_same_v<decltype(&T::Render), Hook>) renderers_.push_back(&ref);
    if constexpr (!std::is_same_v<decltype(&T::EndOfFrame), Hook>) frameEnders_.push_back(&ref);
    systems_.push_back(std::move(system));
    return ref;
  }
  template <class T>
  T* GetSystem() const {
    const auto slot = static_cast<std::size_t>(TypeSlot<EngineSystem>::Of<T>());
    return slot < systemsBySlot_.size() ? static_cast<T*>(systemsBySlot_[slot]) : nullptr;
  }
  // The current engine's system of type T, added (default-made) on first use.
  template <class T>
  static T& EnsureSystem() {
    Engine& engine = Current();
    if (T* system = engine.GetSystem<T>()) return *system;
    return engine.AddSystem(std::make_unique<T>());
  }
  // The current engine's system of type T, or null (also when no engine exists).
  template <class T>
  static T* FindSystem() {
    return exists() ? Current().GetSystem<T>() : nullptr;
  }

  TimeState& time() { return time_; }

  // Calls `call` for the component, logging and containing any exception.
  template <class F>
  static void SafeCall(Component& component, const char* what, F&& call);

  // Logs a failed callback with the component's type and object name.
  static void LogFailure(const Component& component, const char* what, const char* message);

  // Build scopes defer wakes (see BuildScope).
  void BeginBuild() { ++buildDepth_; }
  void EndBuild();
  bool building() const { return buildDepth_ > 0; }

  // Moves the root of `object` to the persistent scene (DontDestroyOnLoad).
  void MakePersistent(GameObject& object);

  // Broadcasts the application pause (true) or resume (false) to active components.
  void SetApplicationPaused(bool paused);

 private:
  friend class GameObject;
  friend class Component;
  friend class Object;
  friend class Transform;
  friend class SceneManager;
  friend class Timers;

  struct RoutineEntry {
    std::uint64_t id = 0;
    ObjectId owner;
    std::vector<Routine::Handle> stack;  // bottom: the started routine; top: running one
    bool stopped = false;
    bool running = false;
    ~RoutineEntry();
  };
  struct PendingLoad {
    int buildIndex = -1;
    std::shared_ptr<AsyncOperation> operation;
  };

  // Lifecycle plumbing used by GameObject and Component.
  void OnComponentAttached(Component& component);
  void WakeIfReady(Component& component);
  void ActivationChanged(GameObject& object);  // after activeInHierarchy flips
  void BroadcastPause(GameObject& object, bool paused);
  void ComponentEnabledChanged(Component& component);
  void CallEnable(Component& component);
  void CallDisable(Component& component);
  void MarkDestroy(Object& object);
  void StopRoutinesOf(Component& owner);

  // Routines.
  RoutineHandle StartRoutine(Component& owner, Routine routine);
  void StopRoutine(RoutineHandle handle);
  void RunRoutines(WaitKind phase);
  bool Advance(RoutineEntry& entry);  // resumes; false when the routine has ended
  bool Ready(RoutineEntry& entry, WaitKind phase);
  void Stop(RoutineEntry& entry);  // marks it for the next sweep
  void Park(RoutineEntry& entry);  // files it with the others waiting for the same
  void SweepRoutines();

  // Timers.
  TimerHandle AddTimer(Timers::Entry entry);
  void CancelTimer(TimerHandle handle);
  void CancelTimers(ObjectId owner, const std::string_view* key);
  bool HasTimer(ObjectId owner, std::string_view key) const;
  bool TimerPending(TimerHandle handle) const;
  void RunTimers();

  // Frame phases.
  void RunStarts();
  void RunPhase(std::uint8_t phase);
  template <class Call>
  void RunPhaseList(const std::vector<Component*>& list, const char* what, Call call);
  void Unlist(Component& component);  // from the phase lists, as it is deleted
  void FixedStep();
  void Flush();
  void FlushDestroyed();
  void CompactPhaseLists();
  void AdvanceLoads();
  void ActivateScene(int buildIndex);
  void DestroyNow(GameObject& object);
  void CallDestroyCallbacks(GameObject& object);

  Scene& activeScene() { return *activeScene_; }

  TimeState time_;
  std::unique_ptr<Scene> activeScene_;
  std::unique_ptr<Scene> persistentScene_;
  std::vector<std::unique_ptr<EngineSystem>> systems_;
  std::vector<EngineSystem*> systemsBySlot_;  // by TypeSlot<EngineSystem>
  // The systems that override each hook, in the order they were added.
  std::vector<EngineSystem*> fixedSteppers_, afterUpdaters_, renderers_, frameEnders_;

  // The components of each phase, in the order they were added. A component leaves them
  // when it is deleted (its entry reads null until the next flush sweeps it), so a pass
  // reads its components without looking their ids up.
  std::vector<Component*> fixedUpdaters_, updaters_, lateUpdaters_;
  std::vector<ObjectId> pendingStart_;
  std::vector<ObjectId> startScratch_;  // the other list of RunStarts, kept for its memory
  std::vector<ObjectId> pendingWake_;
  std::vector<ObjectId> wakeScratch_;  // the other list of EndBuild, kept for its memory
  std::vector<Ref<Component>> destroyedComponents_;  // CallDestroyCallbacks' stack of refs
  std::vector<Ref<GameObject>> destroyedChildren_;
  std::vector<ObjectId> destroyQueue_;
  int buildDepth_ = 0;

  std::vector<std::unique_ptr<RoutineEntry>> routines_;  // in the order they were started
  // The suspended routines by what they wait for, so that a pass looks only at those it may
  // wake: the next frame or a condition; a fixed step; the end of the frame; game and real
  // seconds (heaps, the soonest on top). A stopped routine stays filed until the sweep.
  std::vector<RoutineEntry*> frameWaiters_, fixedWaiters_, endOfFrameWaiters_;
  std::vector<RoutineEntry*> gameTimed_, realTimed_;
  std::vector<RoutineEntry*> woken_;  // the pass's own list, kept for its memory
  int routinePasses_ = 0;             // passes running (a sweep waits for them)
  bool routinesToSweep_ = false;      // a routine was stopped since the last sweep
  std::uint64_t nextRoutineId_ = 0;
  std::vector<Timers::Entry> timers_;
  std::uint64_t nextTimerId_ = 0;

  std::vector<PendingLoad> loads_;
  Event<Scene&> sceneLoaded_;
  bool listsDirty_ = false;
  Engine* previous_ = nullptr;
  static inline Engine* current_ = nullptr;
};

// Defers the wake of components added while it is open until the outermost scope closes,
// so a builder sets fields first (scene builds and Instantiate open one).
class BuildScope {
 public:
  BuildScope() { Engine::Current().BeginBuild(); }
  ~BuildScope() { Engine::Current().EndBuild(); }
  BuildScope(const BuildScope&) = delete;
  BuildScope& operator=(const BuildScope&) = delete;
};

template <class F>
void Engine::SafeCall(Component& component, const char* what, F&& call) {
  try {
    call();
  } catch (const std::exception& e) {
    LogFailure(component, what, e.what());
  } catch (...) {
    LogFailure(component, what, "unknown exception");
  }
}

}  // namespace engine

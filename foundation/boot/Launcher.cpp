/*
 * Loads a scene while a bar, a rider and a row of dots move. LoadLevel sets the start values and
 * starts two coroutines: LoadAsyncGame gives the load to HeldSceneLoad with RunBarToFull as its
 * callback, and LoadText cycles the dots. The end of the fill tween calls activate.
 */
#include "foundation/boot/Launcher.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/Tween.h"
#include "foundation/scenes/HeldSceneLoad.h"
#include "foundation/wiring/Helper.h"

namespace {

constexpr glm::vec2 kRiderStart{-533.0f, -174.0f};
constexpr float kRiderEndX = 582.0f;
constexpr float kStartFill = 0.1f;
constexpr float kWaitAtHold = 1.0f;  // game time
constexpr float kBarRun = 0.5f;      // real time
constexpr float kDotStep = 0.2f;     // game time

}  // namespace

void Launcher::Awake() {
  engine::Log::SetEnabled(false);
}

void Launcher::Start() {
  LoadLevel(2);
}

void Launcher::LoadLevel(int scene) {
  // The view is settled before the coroutines start, since both of them work on it.
  if (!view) view = &Helper::GetOrAddComponent<LauncherView>(gameObject());
  view->SetRiderPosition(kRiderStart);
  view->SetFill(kStartFill);
  StartCoroutine(LoadAsyncGame(scene));
  StartCoroutine(LoadText());
}

engine::Routine Launcher::LoadAsyncGame(int scene) {
  const auto load = engine::SceneManager::LoadSceneAsync(scene);
  if (!load) co_return;
  // The callback captures this, so the launcher must still be alive when it is called.
  co_await HeldSceneLoad(load, kWaitAtHold,
                         [this](std::function<void()> activate) { return RunBarToFull(activate); });
}

engine::Tweener Launcher::RunBarToFull(const std::function<void()>& activate) {
  if (!view) {  // nothing to animate: the scene may come at once
    activate();
    return {};
  }
  LauncherView& v = *view;
  // Shares its length, easing and clock with the fill tween, so rider and bar arrive together:
  // after 0.25 s the rider is at x = 24.5 and a bar that began at 0.1 is at 0.55.
  engine::Tween::ToMember(
      v, "riderPosition.x", [](LauncherView& t) { return t.riderPosition().x; },
      [](LauncherView& t, float x) {
        t.SetRiderPosition({x, t.riderPosition().y});
      },
      kRiderEndX, kBarRun)
      .SetEase(engine::Ease::Linear)
      .SetUpdate(engine::UpdateClock::Real);
  v.SetPicture(WheelChair2);
  // Only this tween carries activate and is returned, so the bar's end releases the scene, not the
  // rider's.
  return engine::Tween::ToMember(
             v, "fill", [](LauncherView& t) { return t.fill(); },
             [](LauncherView& t, float f) { t.SetFill(f); }, 1.0f, kBarRun)
      .SetEase(engine::Ease::Linear)
      .SetUpdate(engine::UpdateClock::Real)
      .OnComplete(activate);
}

engine::Routine Launcher::LoadText() {
  // Has no end of its own; one round of three steps takes 0.6 s.
  for (;;) {
    for (const char* dots : {".", "..", "..."}) {
      if (view) view->SetDots(dots);
      co_await engine::WaitForSeconds{kDotStep};
    }
  }
}

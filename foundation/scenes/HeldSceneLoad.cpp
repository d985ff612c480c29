/*
 * Polls a scene load once per frame, holding its activation until the bar's run calls back.
 */
#include "foundation/scenes/HeldSceneLoad.h"

namespace {

constexpr float kHeldProgress = 0.9f;  // where a load with activation held waits

}  // namespace

engine::Routine HeldSceneLoad(std::shared_ptr<engine::AsyncOperation> load, float waitAtHold,
                              RunBarToFull runBar) {
  load->allowSceneActivation = false;
  engine::Tweener barRun;
  while (!load->isDone()) {
    if (load->progress() == kHeldProgress) {
      co_await engine::WaitForSeconds{waitAtHold};
      // Progress still reads 0.9 while the bar runs, so later passes come here again and must
      // leave the active run alone.
      if (!barRun.IsActive()) barRun = runBar([load] { load->allowSceneActivation = true; });
    }
    co_await engine::NextFrame{};
  }
}

/*
 * Resolves the controller in charge: GameController first, otherwise the single component held in
 * a function-local Ref, which RegisterSecond overwrites.
 */
#include "gameplay/run/LiveRun.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "gameplay/run/GameController.h"

namespace {

engine::Ref<engine::Component>& Second() {
  static engine::Ref<engine::Component> second;
  return second;
}

}  // namespace

LiveRun* LiveRun::current() {
  if (GameController* run = GameController::instance()) return run;
  engine::Component* second = Second().get();
  // A controller already due for destruction counts as gone.
  if (!second || second->pendingDestroy()) return nullptr;
  return dynamic_cast<LiveRun*>(second);
}

void LiveRun::RegisterSecond(engine::Component* controller) {
  Second() = controller;
}

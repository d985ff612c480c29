/*
 * Holds one replaceable object, created in its default form on first use.
 */
#include "foundation/SceneLoadFollowUps.h"

namespace {

std::unique_ptr<SceneLoadFollowUps>& Slot() {
  static std::unique_ptr<SceneLoadFollowUps> slot = std::make_unique<SceneLoadFollowUps>();
  return slot;
}

}  // namespace

SceneLoadFollowUps& SceneLoadFollowUps::current() {
  return *Slot();
}

// Null puts a default object back, so current() has something to return. The replaced object is
// destroyed, and references to it with it.
void SceneLoadFollowUps::Register(std::unique_ptr<SceneLoadFollowUps> followUps) {
  Slot() = followUps ? std::move(followUps) : std::make_unique<SceneLoadFollowUps>();
}

/*
 * Keeps each event as a function-local static, built on first call, so code that runs during
 * static initialisation can already subscribe.
 */
#include "foundation/wiring/FoundationHooks.h"

engine::Event<const std::string&, float>& FoundationHooks::playEffect() {
  static engine::Event<const std::string&, float> event;
  return event;
}

engine::Event<>& FoundationHooks::coinsStored() {
  static engine::Event<> event;
  return event;
}

engine::Event<>& FoundationHooks::achievementsUpdated() {
  static engine::Event<> event;
  return event;
}

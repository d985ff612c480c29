/*
 * Keeps each hook in a function-local static, built at its first call and shared by all callers.
 */
#include "foundation/screens/ScreenHooks.h"

engine::Event<>& ScreenHooks::inventoryPopupClosed() {
  static engine::Event<> event;
  return event;
}

engine::Event<>& ScreenHooks::coinBarClicked() {
  static engine::Event<> event;
  return event;
}

#pragma once

#include "engine/core/Event.h"

// Calls from the screens into subsystems built later (the inventory's try-on doll). Each is
// a subscription list: a subsystem subscribes with itself as owner while it lives.
class ScreenHooks {
 public:
  // A popup over the shown inventory has closed: show the try-on doll (and its vehicle)
  // again.
  static engine::Event<>& inventoryPopupClosed();
  // The coin pane was tapped: open the coin page of the inventory.
  static engine::Event<>& coinBarClicked();
};

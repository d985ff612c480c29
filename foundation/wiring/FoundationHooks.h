#pragma once

#include <string>

#include "engine/core/Event.h"

// Calls from the foundation into services built later (sound, notices, the first-generation
// menu). Each is a subscription list: a service subscribes with itself as owner while it
// lives, so a call reaches only live services, and with no subscriber nothing happens.
class FoundationHooks {
 public:
  // Play the named effect clip ("addCoin") at a volume.
  static engine::Event<const std::string&, float>& playEffect();
  // The stored coins changed: refresh the buyable-item hints.
  static engine::Event<>& coinsStored();
  // Achievement progress changed: refresh a shown achievement list.
  static engine::Event<>& achievementsUpdated();
};

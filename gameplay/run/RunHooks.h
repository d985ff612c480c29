#pragma once

#include "engine/core/Event.h"
#include "foundation/catalogue/items/ShopType.h"

class Level;
struct UnlockMission;

// Calls from the run into the screens built apart from it: the menus' popups and toasts, the
// item pickers, the coin bar and the run camera. Each is a subscription list: a screen
// subscribes with itself as owner while it lives, so a call reaches only live screens, and with
// no subscriber nothing happens. (Ads and analytics go through the service facade.)
class RunHooks {
 public:
  static engine::Event<>& showRatePanel();
  // The unlock-mission toast: the mission, its progress and whether the head broke.
  static engine::Event<const UnlockMission&, int, bool>& showMission();
  // Refresh the free-trial label after a launch used up a play.
  static engine::Event<>& refreshTrialLabel();
  // Forget the kit buttons' remembered choice.
  static engine::Event<>& clearKitChoice();
  // Show or hide the coin-shop bar.
  static engine::Event<bool>& showCoinBar();
  // Open the item picker on a kind; for vehicles, whether the vehicle ticket runs.
  static engine::Event<SHOP_TYPE, bool>& openItemPicker();

  // The run camera. The level was spawned (raised when the controller starts; a camera that
  // subscribed when it woke takes the level's prop slots with exportPropPlacers). The prop
  // view goes on (selectProps) or off (readySimulate).
  static engine::Event<Level&>& levelSpawned();
  static engine::Event<bool>& propsView();
};

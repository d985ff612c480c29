#pragma once

#include <string>

#include "engine/core/Event.h"
#include "foundation/items/ShopType.h"

class Level;
struct UnlockMission;

// Calls from the run into services and screens built apart from it: the service facade (ads,
// analytics), the menus' popups and toasts, the item pickers and the coin bar. Each is a
// subscription list: a service subscribes with itself as owner while it lives, so a call
// reaches only live services, and with no subscriber nothing happens.
class RunHooks {
 public:
  // The facade.
  static engine::Event<>& showAudioAd();
  static engine::Event<>& showBannerAds();
  // Subscribers set the flag when an audio ad plays now.
  static engine::Event<bool&>& audioAdShowing();
  static engine::Event<const std::string&>& logEvent();
  static engine::Event<const std::string&, const std::string&>& setUserProperty();
  // The background music volume.
  static engine::Event<float>& changeVolumeBG();

  // Screens.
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

  // Whether a subscriber reports an audio ad playing.
  static bool IsShowAudioAd();
};

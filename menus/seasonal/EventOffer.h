#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"

class AnimatedButton;

// One seasonal offer: items unlocked once enough rewarded ads were watched toward them. The
// count is read under the first key and stored under every key; the text shows "count/
// threshold" until the offer is claimed.
struct EventOffer {
  std::vector<std::string> keys;  // the items' keys; the first one's counter is read
  int threshold = 1;
  engine::Ref<engine::Text> text;
  engine::Ref<AnimatedButton> button;

  int count() const;
  bool claimed() const { return count() >= threshold; }
  // Shows the count and, once reached, the claimed look.
  void Show(const std::shared_ptr<engine::Sprite>& noAdsIcon) const;
  // Counts one completed ad; at the threshold unlocks every item of the offer.
  void CountAd(const std::shared_ptr<engine::Sprite>& noAdsIcon) const;
  // Asks the facade for a rewarded ad that counts when completed; an ad not completed
  // counts nothing.
  void WatchAd(std::shared_ptr<engine::Sprite> noAdsIcon) const;
  // The button's first child shows `noAdsIcon`, the text reads "Claimed", the button takes
  // no presses.
  void ShowClaimed(const std::shared_ptr<engine::Sprite>& noAdsIcon) const;
};

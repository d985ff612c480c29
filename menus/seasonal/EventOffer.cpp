/*
 * Counts rewarded ads toward an offer in the player's saved data and draws the progress. A press
 * goes through WatchAd to the bridge, whose callback runs CountAd; that stores the new count and,
 * at the threshold, unlocks the items and switches to the claimed look.
 */
#include "menus/seasonal/EventOffer.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLanguage.h"
#include "foundation/save/PlayerPersistentData.h"
#include "foundation/widgets/AnimatedButton.h"
#include "services/VelmoBridge.h"

// Without a store or keys the count is 0, so an offer with a positive threshold reads as
// unclaimed.
int EventOffer::count() const {
  const PlayerPersistentData* store = PlayerPersistentData::instance();
  return store && !keys.empty() ? store->getTotalWatched(keys.front()) : 0;
}

void EventOffer::Show(const std::shared_ptr<engine::Sprite>& noAdsIcon) const {
  if (text) text->text = fmt::format("{}/{}", count(), threshold);
  if (claimed()) ShowClaimed(noAdsIcon);
}

void EventOffer::CountAd(const std::shared_ptr<engine::Sprite>& noAdsIcon) const {
  PlayerPersistentData* store = PlayerPersistentData::instance();
  if (!store || keys.empty()) return;
  const int counted = count() + 1;
  // With the first key at 2 and a threshold of 5, each key gets 3 and the text reads "3/5".
  for (const std::string& key : keys) store->setTotalWatched(key, counted);
  if (text) text->text = fmt::format("{}/{}", counted, threshold);
  if (counted < threshold) return;
  for (const std::string& key : keys) store->unlockItem(key);
  ShowClaimed(noAdsIcon);
}

void EventOffer::WatchAd(std::shared_ptr<engine::Sprite> noAdsIcon) const {
  VelmoBridge* facade = VelmoBridge::instance();
  if (!facade) {
    engine::Log::Warning("seasonal offer: no ad service");
    return;
  }
  // The callback can outlive the temporary offer it was started from, so it holds its own copy.
  facade->ShowRewarded([offer = *this, icon = std::move(noAdsIcon)] { offer.CountAd(icon); });
}

void EventOffer::ShowClaimed(const std::shared_ptr<engine::Sprite>& noAdsIcon) const {
  if (text) {
    text->text = engine::TextLanguage::Translate("Claimed");
    text->alignment = engine::TextAnchor::MiddleCenter;
  }
  if (!button) return;
  button->interactable = false;
  engine::Transform& root = button->transform();
  if (root.childCount() > 0)
    if (auto* image = root.GetChild(0)->gameObject().GetComponent<engine::Image>())
      image->sprite = noAdsIcon;
}

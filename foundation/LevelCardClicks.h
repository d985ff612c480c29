#pragma once

// The two taps of a level card, as a paged level list dispatches them (the card implements
// this; it lives with the level list).
class LevelCardClicks {
 public:
  virtual ~LevelCardClicks() = default;
  // The card's main tap ("FirstItem").
  virtual void OnClickItem() = 0;
  // The free trial for a rewarded ad ("SecondItem").
  virtual void watchAdsForFreeTrial() = 0;
};

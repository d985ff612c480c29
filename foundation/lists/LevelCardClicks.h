#pragma once

namespace engine {
class GameObject;
}

// The two taps of a level card, as a paged level list dispatches them (the card implements
// this; it lives with the level list).
class LevelCardClicks {
 public:
  virtual ~LevelCardClicks() = default;
  // The card's main tap ("FirstItem").
  virtual void OnClickItem() = 0;
  // The free trial for a rewarded ad ("SecondItem").
  virtual void watchAdsForFreeTrial() = 0;

  // Hands a tap on a "FirstItem" or "SecondItem" cell to the card that holds it; other cells
  // do nothing. Always true (the tap is handled).
  static bool RouteTap(engine::GameObject& clicked);
};

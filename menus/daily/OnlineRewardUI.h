#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "foundation/screens/UIScene.h"

// The menu's online bonus button: the time left as a countdown, "Take Reward" when the wait
// is over, the bonus popup and its claims (plain, or doubled after a rewarded ad).
class OnlineRewardUI : public engine::Component {
 public:
  // Set on the scene.
  engine::Ref<UIScene> panelOnlineBonus;
  engine::Ref<engine::Text> txtTimeCount;
  engine::Ref<engine::Component> animBtnOnlineBonus;  // the button's animation
  engine::Ref<engine::Text> CoinText;                 // the popup's coins
  engine::Ref<engine::GameObject> canTake, cannotTake, EffectReward;

  // Starts the display, refreshed every second of real time while the button is shown.
  void OnEnable() override;
  void ShowTime();
  void OpenPanelOnlineBonus();
  // Pays and moves on when the reward is ready; the popup closes.
  void Claim(int multiplier);
  // Claim(2) after a rewarded ad, if the reward is still ready then.
  void ClaimX2();

 private:
  engine::Routine Display();
};

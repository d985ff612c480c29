#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// The first-generation online-bonus panel. It pays nothing: its countdown and its opening
// are empty, and both claims only close the panel and stop the time label's tween.
class OnlineBonusUI : public engine::Component {
 public:
  // Set on the scene.
  engine::Ref<engine::GameObject> panelOnlineBonus, panelMenu;
  float nextReward = 0.0f;
  engine::Ref<engine::Text> lbTime, lbAmount;
  bool isCounting = false;

  void ShowTime() {}
  void OpenPanelOnlineBonus() {}
  void TakeReward();
  void TakeRewardx2() { TakeReward(); }
};

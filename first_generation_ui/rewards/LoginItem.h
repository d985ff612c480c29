#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "first_generation_ui/kit/KitSprite.h"

class DailyRewardUI;

// One day of the first-generation daily reward: its day, its coins, and today's look.
class LoginItem : public engine::Component {
 public:
  // Set on the scene.
  engine::Ref<engine::Text> lbDay, lbCoin;
  engine::Ref<KitSprite> sprName;
  engine::Ref<DailyRewardUI> menu;

  // Day `day` (from 0) of the cycle, paying `coin`, with `today` the day to claim.
  void setItem(int coin, int day, int today);
  // Claims today's coins.
  void ClickItem();
};

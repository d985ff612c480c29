/*
 * Shows one day of the reward and passes a click on to the menu.
 */
#include "first_generation_ui/rewards/LoginItem.h"

#include <string>

#include "first_generation_ui/PackText.h"
#include "first_generation_ui/rewards/DailyRewardUI.h"

void LoginItem::setItem(int coin, int day, int today) {
  const bool isToday = day == today;
  // Days count from 0 here but from 1 on screen: day 2 shows as 3.
  if (lbDay)
    lbDay->text = isToday ? PackText("today") : PackText("day") + " " + std::to_string(day + 1);
  if (lbCoin) lbCoin->text = "+" + std::to_string(coin);
  if (sprName) sprName->SetSprite(isToday ? "btn_honfg" : "btn_xam");
}

void LoginItem::ClickItem() {
  // The menu pays today's coins whichever day's cell was clicked.
  if (menu) menu->CollectReward();
}

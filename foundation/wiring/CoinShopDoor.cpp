/*
 * Compares the stored coins with the price and shows a notice when they fall short; without a
 * store even a price of 0 is refused.
 */
#include "foundation/wiring/CoinShopDoor.h"

#include "foundation/save/PlayerPersistentData.h"
#include "foundation/screens/NoticePanel.h"

bool CoinShopDoor::CheckEnoughCoin(int price) {
  const PlayerPersistentData* store = PlayerPersistentData::instance();
  if (store && store->Coin() >= price) return true;
  NoticePanel::Instance().Show("Not enough coin, get more coin here");
  return false;
}

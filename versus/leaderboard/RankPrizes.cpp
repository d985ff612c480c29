/*
 * Decides which rank prize is due and pays it, with a claimed flag per prize in the preferences
 * and the cups and rewards in the player's save data. Offered changes nothing, and Claim checks
 * every condition again itself, so it does not rely on Offered having run.
 */
#include "versus/leaderboard/RankPrizes.h"

#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "foundation/save/PlayerPersistentData.h"

namespace rank_prizes {
namespace {

std::string Key(int index) {
  return "RankReward" + std::to_string(index + 1);
}

}  // namespace

bool Claimed(int index) {
  return engine::PlayerPrefs::GetInt(Key(index), 0) == 1;
}

std::optional<int> Offered(int cups) {
  // Goes from the lowest threshold up: with 350 cups and only prize 0 claimed, prize 1 (300 cups)
  // is returned.
  for (int i = 0; i < kCount; ++i)
    if (!Claimed(i) && cups >= kCups[i]) return i;
  return std::nullopt;
}

bool Claim(int index) {
  PlayerPersistentData* data = PlayerPersistentData::instance();
  // The range tests must stand before Claimed and kCups[index]: the chain stops at the first true
  // part, so the array is not read with a bad index.
  if (!data || index < 0 || index >= kCount || Claimed(index) || data->PlayerCup() < kCups[index])
    return false;
  engine::PlayerPrefs::SetInt(Key(index), 1);  // first, so nothing below can pay twice
  switch (index) {
    case 0:
      data->SetCoin(data->Coin() + kCoins);
      break;
    case 1:
      data->unlockItem("DOLL12");
      data->SetLastDollID(12);
      break;
    case 2:
      data->unlockItem("DOLL11");
      data->SetLastDollID(11);
      break;
    default:
      data->unlockItem("VEHICLE5");
      data->SetLastVehicleID(5);
      break;
  }
  return true;
}

}  // namespace rank_prizes

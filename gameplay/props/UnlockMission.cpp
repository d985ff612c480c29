/*
 * Decides whether a run completes a level's mission and pays the reward. CheckDoneMission tests
 * the condition that belongs to the mission type, stores the completion in PlayerPrefs and then
 * credits an item or coins to PlayerPersistentData.
 */
#include "gameplay/props/UnlockMission.h"

#include <charconv>
#include <limits>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "foundation/save/PlayerPersistentData.h"

namespace {

// A coin amount written in decimal; a bad text pays nothing.
int CoinAmount(const std::string& text) {
  int coins = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), coins);
  // Text left over after the digits counts as bad: "50x" reads 50 but pays 0.
  if (error != std::errc() || end != text.data() + text.size() || coins < 0) {
    engine::Log::Warning("Unlock mission: '{}' is not a coin amount; nothing paid", text);
    return 0;
  }
  return coins;
}

}  // namespace

std::string UnlockMission::prefKey() const {
  return "UnlockMission:" + std::to_string(unlockSID);
}

bool UnlockMission::doneMission() const {
  return engine::PlayerPrefs::GetInt(prefKey(), 0) == 1;
}

void UnlockMission::CheckDoneMission(int point, int amountPlay, bool breakPart) const {
  if (doneMission()) return;
  bool met = false;
  switch (missionType) {
    case MissionType::Score:
      met = point >= amount;
      break;
    case MissionType::PlayAmount:
    case MissionType::PlayAmountForGold:
      met = amountPlay >= amount;
      break;
    case MissionType::BreakPart:
      met = breakPart;
      break;
    // These types leave met false, so they neither store a completion nor pay.
    case MissionType::None:
    case MissionType::ScoreWithVehicle:
      break;
  }
  if (!met) return;
  // Stored ahead of the reward, so a later call returns at the top and cannot pay again.
  engine::PlayerPrefs::SetInt(prefKey(), 1);
  PlayerPersistentData* data = PlayerPersistentData::instance();
  if (!data) return;
  if (missionType == MissionType::PlayAmountForGold) {
    // Added in 64 bits because the sum can pass the int range: 2147483000 + 1000 is held at
    // 2147483647 instead of overflowing.
    const long long coins = static_cast<long long>(data->Coin()) + CoinAmount(itemUnlock);
    data->SetCoin(static_cast<int>(std::min<long long>(coins, std::numeric_limits<int>::max())));
  } else {
    data->unlockItem(itemUnlock);
  }
}

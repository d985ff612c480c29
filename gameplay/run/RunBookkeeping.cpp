/*
 * Turns a run's results into stored counts, analytics events and achievement progress. The
 * functions keep no state: each looks up the player data or the facade when called. CountPlay
 * raises the stored count that CheckShowRate reads, so the rate check includes the current run
 * only after CountPlay has run.
 */
#include "gameplay/run/RunBookkeeping.h"

#include <fmt/format.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/catalogue/GameData.h"
#include "foundation/save/PlayerPersistentData.h"
#include "gameplay/ragdoll/Doll.h"
#include "gameplay/run/RunHooks.h"
#include "gameplay/run/WholeNumbers.h"
#include "gameplay/vehicles/Vehicle.h"
#include "services/VelmoBridge.h"

namespace {

// The engine's text for the pool entry at `index` ("Rookie (Doll)"), or the index in decimal
// when the pool has no such entry.
std::string PoolEntryText(const std::vector<ItemTemplate>& pool, int index, std::string_view type) {
  // The index is a position in the pool: 7 in a pool of five entries gives the text "7".
  if (index < 0 || index >= static_cast<int>(pool.size())) return std::to_string(index);
  const ItemTemplate& item = pool[static_cast<std::size_t>(index)];
  // The prefab's name is preferred; itemName stands in when that is empty.
  return fmt::format("{} ({})", item.prefab.name.empty() ? item.itemName : item.prefab.name, type);
}

}  // namespace

namespace RunBookkeeping {

void UseTrialPlays() {
  if (PlayerPersistentData* player = PlayerPersistentData::instance())
    player->updateRemainTempItem();
  // Raised after the plays are updated, so a label that rereads them sees the new remainder.
  RunHooks::refreshTrialLabel().Invoke();
}

void LogPlayEvents(const GameData& data, int dollId, int levelId, int vehicleId) {
  VelmoBridge* facade = VelmoBridge::instance();
  if (!facade) return;
  facade->LogEvent("play_char_" + PoolEntryText(data.dollPoolPrefab, dollId, "Doll"));
  facade->LogEvent("play_level_" + std::to_string(levelId));
  facade->LogEvent("play_vehicle_" +
                   (vehicleId == -1 ? std::string("no_vehicle")
                                    : PoolEntryText(data.vehiclePoolPrefab, vehicleId, "Vehicle")));
}

void CountPlay() {
  PlayerPersistentData* player = PlayerPersistentData::instance();
  if (!player) return;
  const int plays = player->AmountPlay() + 1;
  player->SetAmountPlay(plays);
  if (VelmoBridge* facade = VelmoBridge::instance())
    facade->SetUserProperty("AmountPlay", std::to_string(plays));
}

void CheckShowRate() {
  const PlayerPersistentData* player = PlayerPersistentData::instance();
  if (!player || player->CanShowRate() != 0) return;
  const int plays = player->AmountPlay() + player->AmountPlayOnline();
  // Single-player and online plays are added together: a total of 3, 7 or 11 opens the popup,
  // while 4, 5 and 6 do not.
  if (plays > 2 && plays % 4 == 3) RunHooks::showRatePanel().Invoke();
}

void CountAchievements(GameData& data, std::int64_t total, const Doll* doll, const Vehicle* vehicle,
                       bool coinElement) {
  // Position i feeds achievement element i + 1, so the order of this list must not change. A
  // missing doll or vehicle contributes 0. The last entry uses whole-number division: a total of
  // 95 gives 95 / 30 = 3.
  const std::array<std::int64_t, 8> amounts = {
      1,
      total,
      doll ? static_cast<std::int64_t>(doll->listBreakPart.size()) : 0,
      doll ? static_cast<std::int64_t>(doll->listTornPart.size()) : 0,
      doll ? RoundHalfEven(doll->flight.TotalAirTime) : 0,
      doll ? TruncateToInt64(doll->flight.TotalFlipCount) : 0,
      vehicle ? vehicle->totalBreaks : 0,
      total / 30,
  };
  // Elements 1 to 8: each tiered kind counts once for all its tiers (its first tier's element);
  // the eighth, the score's coins, only with `coinElement`.
  for (int i = 0; i < (coinElement ? 8 : 7); ++i)
    data.AchievementUpdate(1 + i, amounts[static_cast<std::size_t>(i)]);
}

void ForgetKitChoice() {
  // -1 is the id that means no kit.
  if (PlayerPersistentData* player = PlayerPersistentData::instance()) player->SetLastKitID(-1);
}

}  // namespace RunBookkeeping

/*
 * Tracks progress toward an achievement's target and pays its coin prize. Progress lives in one of
 * two places: a tier uses the progress its kind shares through achievement_tiers, while an
 * untiered achievement has its own text in PlayerPrefs. Read turns both into an amount and a
 * state, on which the queries, UpdateAchievement and TakeReward build. Nothing is cached in the
 * object, so each query reads the store again.
 */
#include "foundation/catalogue/GameAchievement.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "foundation/catalogue/AchievementTiers.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/save/PlayerPersistentData.h"
#include "foundation/save/codec/TextFields.h"

namespace {

// A sum overflows only when both operands have the same sign, so the sign of b tells which limit
// to stop at: the maximum plus 1 stays the maximum.
std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
  std::int64_t sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<std::int64_t>::max()
               : std::numeric_limits<std::int64_t>::min();
}

}  // namespace

GameAchievement::GameAchievement(int id, int element, std::string image, int amount, int reward,
                                 std::string pref)
    : achieID(id),
      elementID(element),
      imageAchievement(std::move(image)),
      achieAmount(amount),
      achieReward(reward),
      achiePref(std::move(pref)) {}

int GameAchievement::kind() const {
  const auto tier = achievement_tiers::TierOfElement(elementID);
  return tier ? tier->kind : 0;
}

int GameAchievement::tier() const {
  const auto tier = achievement_tiers::TierOfElement(elementID);
  return tier ? tier->tier : 0;
}

// Tiers are claimed in order. For tier 2, claimed 0 gives state 0 whatever the amount, claimed 1
// gives 1 once the target is reached, and claimed 2 or 3 gives 2.
GameAchievement::Record GameAchievement::Read() const {
  if (const auto tier = achievement_tiers::TierOfElement(elementID)) {
    const AchievementProgress progress = achievement_tiers::Read(tier->kind);
    int state = 0;
    if (progress.claimed >= tier->tier)
      state = 2;
    else if (progress.claimed == tier->tier - 1 && progress.amount >= achieAmount)
      state = 1;
    return {progress.amount, state};
  }
  const auto n = ParseNumberFields(engine::PlayerPrefs::GetString(achiePref, "0:0"), ":");
  // "12:1" reads as amount 12, state 1; a text with three fields or with state 3 counts as a fresh
  // record.
  if (!n || n->size() != 2 || (*n)[1] < 0 || (*n)[1] > 2) return {};
  return {(*n)[0], static_cast<int>((*n)[1])};
}

// Called for untiered achievements only; a tier's progress is written through achievement_tiers.
void GameAchievement::Write(const Record& record) const {
  engine::PlayerPrefs::SetString(achiePref, fmt::format("{}:{}", record.amount, record.state));
}

std::int64_t GameAchievement::currentPlayingAmount() const {
  return Read().amount;
}

int GameAchievement::currentState() const {
  return Read().state;
}

void GameAchievement::UpdateAchievement(std::int64_t amount) {
  if (const int k = kind()) {
    achievement_tiers::Add(k, amount);
    return;
  }
  Record record = Read();
  // A done record is frozen: with target 10, 8 plus 5 stores 13 and state 1, and a later negative
  // amount cannot undo it.
  if (record.state != 0) return;
  record.amount = SaturatingAdd(record.amount, amount);
  if (record.amount >= achieAmount) record.state = 1;
  Write(record);
}

bool GameAchievement::TakeReward() {
  Record record = Read();
  if (record.state != 1) return false;
  PlayerPersistentData* data = PlayerPersistentData::instance();
  if (!data) {
    engine::Log::Error("Achievement {}: no player data store to pay the prize into", achieID);
    // Nothing has been marked yet, so the prize can still be claimed later.
    return false;
  }
  // Marked taken before paying, so that a coin hook that claims again finds nothing to pay.
  if (const int k = kind()) {
    // Only claimed changes, so the kind's amount counts on toward the next tier. State 1 implies
    // that claimed was exactly one below this tier.
    AchievementProgress progress = achievement_tiers::Read(k);
    progress.claimed = tier();
    achievement_tiers::Write(k, progress);
  } else {
    record.state = 2;
    Write(record);
  }
  // Added in a wider type and then clamped, so a balance of 2147483600 plus 100 ends at 2147483647
  // instead of overflowing.
  const long long coins = static_cast<long long>(data->Coin()) + achieReward;
  data->SetCoin(static_cast<int>(std::clamp<long long>(coins, 0, std::numeric_limits<int>::max())));
  return true;
}

std::string_view GameAchievement::DescriptionKey(int elementID) {
  switch (elementID) {
    case 1:
    case 11:
    case 18:
      return "completedismount";
    case 2:
    case 12:
    case 19:
      return "scorepoints";
    case 3:
    case 13:
    case 20:
      return "breakbonetimes";
    case 4:
    case 14:
    case 21:
      return "dismemberparts";
    case 5:
    case 15:
    case 22:
      return "onairfor";
    case 6:
    case 16:
    case 23:
      return "doflips";
    case 7:
    case 17:
    case 24:
      return "breakvehicleparts";
    case 8:
      return "earncoins";
    case 9:
      return "watchvideostime";
    default:
      return {};
  }
}

std::string GameAchievement::achieDesc() const {
  const std::string_view key = DescriptionKey(elementID);
  if (key.empty()) return "Test Description";
  const GameData* data = GameData::instance();
  return data ? data->Phrase(key).value_or(std::string()) : std::string();
}

std::string GameAchievement::detailDesc() const {
  std::string text = achieDesc();
  const std::string amount = std::to_string(achieAmount);
  // The search resumes behind the inserted digits and replaces every "{0}": "{0} of {0}" with
  // target 25 becomes "25 of 25".
  for (std::size_t at = text.find("{0}"); at != std::string::npos;
       at = text.find("{0}", at + amount.size()))
    text.replace(at, 3, amount);
  return text;
}

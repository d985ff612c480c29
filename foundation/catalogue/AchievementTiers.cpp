#include "foundation/catalogue/AchievementTiers.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "foundation/catalogue/GameAchievement.h"
#include "foundation/save/PlayerKeys.h"
#include "foundation/save/codec/TextFields.h"

namespace achievement_tiers {

namespace {

constexpr int kSecondTierElements = 10;  // element 11 is kind 1's second tier
constexpr int kThirdTierElements = 17;   // element 18 is kind 1's third tier

const player_keys::AchievementKindKeys* KeysOf(int kind) {
  if (kind < 1 || kind > player_keys::kAchievementKinds) {
    engine::Log::Error("achievements: no kind {}", kind);
    return nullptr;
  }
  return &player_keys::AchievementKinds[kind - 1];
}

std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
  std::int64_t sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<std::int64_t>::max()
               : std::numeric_limits<std::int64_t>::min();
}

// Tiers claimed by the kind's one record of the earlier screen: the check flag counts the
// tiers claimed before the one on show, and a taken prize claims the one on show too, unless
// the flag already counted it (the screen raised the flag while the record still showed the
// taken prize of a tier whose range held the amount).
int ClaimedByShownRecord(const OldForms& old) {
  const int flag = std::clamp(old.checkFlag, 0, AchievementProgress::kTiers - 1);
  if (!old.shown || old.shown->state != 2) return flag;
  const std::int64_t amount = old.shown->amount;
  const auto within = [&](int tier) {  // tier 1 or 2: its target reached, the next one not
    return amount >= old.targets[static_cast<std::size_t>(tier - 1)] &&
           amount < old.targets[static_cast<std::size_t>(tier)];
  };
  const bool flagCountsIt = (flag == 1 && within(1)) || (flag == 2 && within(2));
  return flagCountsIt ? flag : flag + 1;
}

}  // namespace

std::optional<Tier> TierOfElement(int elementID) {
  const int kinds = player_keys::kAchievementKinds;
  if (elementID >= 1 && elementID <= kinds) return Tier{elementID, 1};
  if (elementID > kSecondTierElements && elementID <= kSecondTierElements + kinds)
    return Tier{elementID - kSecondTierElements, 2};
  if (elementID > kThirdTierElements && elementID <= kThirdTierElements + kinds)
    return Tier{elementID - kThirdTierElements, 3};
  return std::nullopt;
}

AchievementProgress Read(int kind) {
  const auto* keys = KeysOf(kind);
  return keys ? ReadKey(keys->progress) : AchievementProgress{};
}

void Write(int kind, const AchievementProgress& progress) {
  if (const auto* keys = KeysOf(kind)) WriteKey(keys->progress, progress);
}

void Add(int kind, std::int64_t amount) {
  AchievementProgress progress = Read(kind);
  progress.amount = SaturatingAdd(progress.amount, amount);
  Write(kind, progress);
}

std::optional<OldRecord> ReadOldRecord(std::string_view key) {
  if (!engine::PlayerPrefs::HasKey(key)) return std::nullopt;
  const auto fields = ParseNumberFields(engine::PlayerPrefs::GetString(key, ""), ":");
  if (!fields || fields->size() != 2 || (*fields)[1] < 0 || (*fields)[1] > 2) {
    engine::Log::Warning("achievements: the old record '{}' does not read; left out", key);
    return std::nullopt;
  }
  return OldRecord{(*fields)[0], static_cast<int>((*fields)[1])};
}

AchievementProgress FromOldForms(const OldForms& old) {
  AchievementProgress progress;
  progress.claimed = ClaimedByShownRecord(old);
  if (old.shown) progress.amount = old.shown->amount;
  for (int tier = 1; tier <= AchievementProgress::kTiers; ++tier) {
    const auto& record = old.tiers[static_cast<std::size_t>(tier - 1)];
    if (!record) continue;
    progress.amount = std::max(progress.amount, record->amount);
    // A higher tier's taken prize claims the tiers below it, paid or not: none pays twice.
    if (record->state == 2) progress.claimed = std::max(progress.claimed, tier);
  }
  progress.claimed = std::clamp(progress.claimed, 0, AchievementProgress::kTiers);
  return progress;
}

void SettleOldForms(const std::vector<GameAchievement>& pool) {
  for (int kind = 1; kind <= player_keys::kAchievementKinds; ++kind) {
    const auto& keys = player_keys::AchievementKinds[kind - 1];
    if (engine::PlayerPrefs::HasKey(keys.progress.name)) continue;
    OldForms old;
    old.shown = ReadOldRecord(keys.oldRecord);
    old.checkFlag = ReadKey(keys.oldCheckFlag);
    bool any = old.shown.has_value() || engine::PlayerPrefs::HasKey(keys.oldCheckFlag.name);
    for (const GameAchievement& entry : pool) {
      const auto tier = TierOfElement(entry.elementID);
      if (!tier || tier->kind != kind) continue;
      const auto at = static_cast<std::size_t>(tier->tier - 1);
      old.targets[at] = entry.achieAmount;
      if (entry.achiePref == keys.oldRecord) continue;
      old.tiers[at] = ReadOldRecord(entry.achiePref);
      any = any || old.tiers[at].has_value();
    }
    if (any) Write(kind, FromOldForms(old));
  }
}

}  // namespace achievement_tiers

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "foundation/save/codec/AchievementProgressText.h"

class GameAchievement;

// The tiered achievements: seven kinds, each counted once as one amount, whose three tiers
// (told apart by their targets) pay in turn. Tier k can be claimed once tiers 1 to k-1 are
// claimed and the amount reaches tier k's target; each tier pays once.
namespace achievement_tiers {

// The kind (1 to 7) and tier (1 to 3) an element id names: 1 to 7 are the kinds' first
// tiers, 11 to 17 their second and 18 to 24 their third. None for any other element.
struct Tier {
  int kind = 0;
  int tier = 0;
};
std::optional<Tier> TierOfElement(int elementID);

// The kind's progress (default 0 counted, none claimed).
AchievementProgress Read(int kind);
void Write(int kind, const AchievementProgress& progress);
// Adds `amount` (may be negative; saturating) to the kind's count.
void Add(int kind, std::int64_t amount);

// A record of the earlier form, "amount:state" (state 0 running, 1 done, 2 prize taken).
struct OldRecord {
  std::int64_t amount = 0;
  int state = 0;
};
// None when the key is absent or its text is not of that form.
std::optional<OldRecord> ReadOldRecord(std::string_view key);

// What the earlier forms kept of one kind.
struct OldForms {
  std::optional<OldRecord> shown;  // the kind's one record, of the tier on show
  int checkFlag = 0;               // tiers claimed before the one on show (0 to 2)
  // Each tier's own record, as earlier content kept them.
  std::array<std::optional<OldRecord>, AchievementProgress::kTiers> tiers;
  // The tiers' targets: which tier the shown record's amount lies in.
  std::array<std::int64_t, AchievementProgress::kTiers> targets{};
};
// The kind's progress as the earlier forms left it: the largest amount any of them counted
// (none is lost), and the tiers claimed, so that no tier pays twice.
AchievementProgress FromOldForms(const OldForms& old);

// Reads the earlier forms into the present one for every kind that has none stored yet and
// left any earlier record. The pool names the tiers' targets and own records.
void SettleOldForms(const std::vector<GameAchievement>& pool);

}  // namespace achievement_tiers

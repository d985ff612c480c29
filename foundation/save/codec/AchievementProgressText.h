#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// One achievement kind's progress: the amount counted so far over all its tiers and how many
// of its tiers have paid their prize.
struct AchievementProgress {
  static constexpr int kTiers = 3;

  std::int64_t amount = 0;
  int claimed = 0;  // 0 to kTiers

  friend bool operator==(const AchievementProgress&, const AchievementProgress&) = default;
};

// "amount:claimed", as "137:2".
std::string FormatAchievementProgress(const AchievementProgress& progress);
// None unless the text is two whole numbers with a claimed count of 0 to 3.
std::optional<AchievementProgress> ParseAchievementProgress(std::string_view text);

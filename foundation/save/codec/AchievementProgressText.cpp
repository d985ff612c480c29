/*
 * Writes and reads an achievement's progress as two numbers around a colon.
 */
#include "foundation/save/codec/AchievementProgressText.h"

#include <fmt/format.h>

#include "foundation/save/codec/TextFields.h"

std::string FormatAchievementProgress(const AchievementProgress& progress) {
  return fmt::format("{}:{}", progress.amount, progress.claimed);
}

std::optional<AchievementProgress> ParseAchievementProgress(std::string_view text) {
  const auto fields = ParseNumberFields(text, ":");
  if (!fields || fields->size() != 2) return std::nullopt;
  const std::int64_t claimed = (*fields)[1];
  // Checked while still 64-bit, so the cast below cannot turn a huge number into a small valid
  // count; "137:4" gives none.
  if (claimed < 0 || claimed > AchievementProgress::kTiers) return std::nullopt;
  return AchievementProgress{(*fields)[0], static_cast<int>(claimed)};
}

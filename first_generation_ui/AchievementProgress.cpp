/*
 * Turns achievement counts into the text and whole-number bar widths that the panel and its cells
 * show.
 */
#include "first_generation_ui/AchievementProgress.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace achievement_progress {

int Percent(int done, int total) {
  if (total <= 0) return 0;
  // Converting before the multiplication keeps `done` * 100 from overflowing an int. 1 of 8 gives
  // 12.5, which rounds to 12; 3 of 8 gives 37.5, so 38.
  const float percent = static_cast<float>(done) * 100.0f / static_cast<float>(total);
  return static_cast<int>(std::nearbyint(percent));
}

std::string PanelText(int done, int total, const std::string& earnedText) {
  return fmt::format("{}/{} ({}%){}", done, total, Percent(done, total), earnedText);
}

// The cast drops the fraction: 33 gives 270.6, so 270.
int PanelBarWidth(int percent) {
  return static_cast<int>(static_cast<float>(percent) * kPanelBarPerPercent);
}

int CellBarWidth(std::int64_t current, int target) {
  const float fraction =
      target > 0 ? std::clamp(static_cast<float>(current) / static_cast<float>(target), 0.0f, 1.0f)
                 : 1.0f;
  return static_cast<int>(std::nearbyint(fraction * kCellBarWidth));
}

}  // namespace achievement_progress

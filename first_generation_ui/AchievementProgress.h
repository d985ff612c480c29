#pragma once

#include <cstdint>
#include <string>

// The progress figures of the first-generation achievement panel and its cells. Widths are
// canvas units.
namespace achievement_progress {

inline constexpr float kPanelBarPerPercent = 8.2f;  // the panel's bar: 820 wide at 100 %
inline constexpr float kCellBarWidth = 384.0f;      // a cell's bar when done

// `done` × 100 / `total` in single precision, rounded to the nearest whole number (halves
// to even); 0 for an empty pool.
int Percent(int done, int total);
// "{done}/{total} ({percent}%)" followed by `earnedText`.
std::string PanelText(int done, int total, const std::string& earnedText);
// The whole part of percent × 8.2.
int PanelBarWidth(int percent);
// current ÷ target within 0 to 1, times 384, rounded halves to even; a target of 0 or less
// counts as reached.
int CellBarWidth(std::int64_t current, int target);

}  // namespace achievement_progress

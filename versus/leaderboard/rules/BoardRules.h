#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The rules one leaderboard keeps, whichever backend holds it. Standard library only: the
// service builds them too.
namespace board_rules {

// Places the top list returns.
inline constexpr int kTopCount = 50;
// Cups a player's own write may carry (the most a player can reach).
inline constexpr int kMaxPlayerCups = 724;
// Cups a seeded player's drift keeps within.
inline constexpr int kMaxBoardCups = 999;
// Characters (code points) of a stored name.
inline constexpr int kMaxNameLength = 16;
// Seconds between two drifts of one board.
inline constexpr int kDriftIntervalSeconds = 3600;

// A whole number from `low` (included) to `high` (excluded).
using RandomRange = std::function<int(int low, int high)>;

// The name as stored: blanks trimmed from both ends, then 1 to kMaxNameLength printable
// characters of valid UTF-8; none otherwise.
std::optional<std::string> CleanName(std::string_view name);
// A name fit to show or send whatever it held: invalid bytes and control characters dropped,
// blanks trimmed, cut to kMaxNameLength characters.
std::string SanitiseName(std::string_view name);
// Two capital letters A to Z.
bool ValidCountry(std::string_view country);
// A player's cups as a write may carry them.
inline bool ValidPlayerCups(long long cups) {
  return cups >= 0 && cups <= kMaxPlayerCups;
}
// One hourly step of a seeded player: 25 more, or 15 fewer one time in three; kept within 0
// to kMaxBoardCups.
int DriftCups(int cups, const RandomRange& random);
// The place shown for a player missing from the top list: with no cups a number from 500 to
// 999; otherwise 151 less cups × 100 / the cups of place 50 (0 when there is no place 50 or
// it has no cups), never above the list (at least kTopCount + 1).
int EstimatePlace(int localCups, std::optional<int> cupsOfLastPlace, const RandomRange& random);

}  // namespace board_rules

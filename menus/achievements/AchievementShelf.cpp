/*
 * Picks and sorts pool positions from each entry's kind, tier and state. The list order and the
 * badge test share one filter, so a hidden tier can't light the badge.
 */
#include "menus/achievements/AchievementShelf.h"

#include <algorithm>

#include "foundation/catalogue/AchievementTiers.h"
#include "foundation/catalogue/GameAchievement.h"

namespace achievement_shelf {

bool Shows(const GameAchievement& entry) {
  const int kind = entry.kind();
  if (kind == 0) return true;
  if (kind == kHiddenKind) return false;
  const int claimed = achievement_tiers::Read(kind).claimed;
  // With 1 tier claimed, tier 2 shows; with all 3 claimed, the minimum of 4 and 3 keeps tier 3 in
  // the list.
  return entry.tier() == std::min(claimed + 1, AchievementProgress::kTiers);
}

int OrderOf(int state) {
  switch (state) {
    case 1:
      return 0;
    case 0:
      return 1;
    default:
      return 2;
  }
}

std::vector<int> ShownInOrder(const std::vector<GameAchievement>& pool) {
  std::vector<int> shown;
  std::vector<int> order(pool.size());
  for (std::size_t i = 0; i < pool.size(); ++i) {
    order[i] = OrderOf(pool[i].currentState());
    if (Shows(pool[i])) shown.push_back(static_cast<int>(i));
  }
  // The values being sorted are pool positions, so they index the ranks directly; stability keeps
  // pool order among equals.
  std::stable_sort(shown.begin(), shown.end(), [&order](int a, int b) {
    return order[static_cast<std::size_t>(a)] < order[static_cast<std::size_t>(b)];
  });
  return shown;
}

bool AnyClaimable(const std::vector<GameAchievement>& pool) {
  return std::any_of(pool.begin(), pool.end(), [](const GameAchievement& entry) {
    return Shows(entry) && entry.currentState() == 1;
  });
}

}  // namespace achievement_shelf

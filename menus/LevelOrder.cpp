/*
 * Builds the list order in three passes, the later two keeping ties as they find them.
 */
#include "menus/LevelOrder.h"

#include <algorithm>

bool LevelComparer(const LevelTemplate& a, const LevelTemplate& b) {
  return a.price < b.price;
}

std::vector<LevelTemplate> LevelOrder(std::vector<LevelTemplate> levels,
                                      const std::function<bool(const LevelTemplate&)>& owned) {
  std::ranges::sort(levels, {}, &LevelTemplate::levelID);
  // std::stable_partition, not the ranges form: clang 14 with libstdc++ 12 cannot build that.
  const auto firstLocked = std::stable_partition(levels.begin(), levels.end(), owned);
  // Locked ids 2, 5 and 7 priced 300, 100 and 300 end as 5, 2, 7.
  std::stable_sort(firstLocked, levels.end(), LevelComparer);
  return levels;
}

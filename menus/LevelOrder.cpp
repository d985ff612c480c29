#include "menus/LevelOrder.h"

#include <algorithm>

bool LevelComparer(const LevelTemplate& a, const LevelTemplate& b) {
  return a.price < b.price;
}

std::vector<LevelTemplate> LevelOrder(std::vector<LevelTemplate> levels,
                                      const std::function<bool(const LevelTemplate&)>& owned) {
  std::ranges::sort(levels, {}, &LevelTemplate::levelID);
  const auto firstLocked = std::ranges::stable_partition(levels, owned).begin();
  std::stable_sort(firstLocked, levels.end(), LevelComparer);
  return levels;
}

#pragma once

#include <functional>
#include <vector>

#include "foundation/catalogue/items/LevelTemplate.h"

// Orders levels as the level list shows them: the owned ones first, each group by
// ascending levelID; then every level from the first one not owned to the end by ascending
// price, equal prices keeping their levelID order.
std::vector<LevelTemplate> LevelOrder(std::vector<LevelTemplate> levels,
                                      const std::function<bool(const LevelTemplate&)>& owned);

// Compares two levels by coin price, ascending.
bool LevelComparer(const LevelTemplate& a, const LevelTemplate& b);

#pragma once

#include <vector>

class GameAchievement;

// Which cells the achievements list shows and in what order. Each tiered kind shows one
// tier at a time: its first unclaimed tier, or its third once every tier is claimed. Kind 7
// (broken vehicle parts) never shows; untiered achievements always do.
namespace achievement_shelf {

inline constexpr int kHiddenKind = 7;

bool Shows(const GameAchievement& entry);
// Where a cell of that state goes: claimable ones first, running ones next, claimed last.
int OrderOf(int state);
// The pool positions of the shown cells in list order (pool order within one state).
std::vector<int> ShownInOrder(const std::vector<GameAchievement>& pool);
// Whether any entry of the pool can be claimed now.
bool AnyClaimable(const std::vector<GameAchievement>& pool);

}  // namespace achievement_shelf

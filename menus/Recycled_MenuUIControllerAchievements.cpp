// The achievements members of the menu hub.
#include <algorithm>

#include "engine/core/Log.h"
#include "menus/Recycled_MenuUIController.h"
#include "menus/achievements/AchievementShelf.h"
#include "menus/achievements/Recycled_AchievementItem.h"

// Cells are pushed in pool order, so listAchieItems[i] stands for achievementPool[i]; UpdateAchie
// relies on that pairing.
void Recycled_MenuUIController::ShowAchie() {
  if (!gridAchie || !achieItemTemplate || !gameFlowData) {
    engine::Log::Error("menu hub: the achievements list lacks its grid, cell or catalogue");
    return;
  }
  if (!listAchieItems.empty()) {
    UpdateAchie();
    return;
  }
  for (std::size_t i = 0; i < gameFlowData->achievementPool.size(); ++i) {
    engine::GameObject* cell = engine::Instantiate(achieItemTemplate, gridAchie.get());
    auto* item = cell ? cell->GetComponent<Recycled_AchievementItem>() : nullptr;
    if (!item) {
      engine::Log::Error("menu hub: the achievement cell template has no Recycled_AchievementItem");
      if (cell) engine::Object::Destroy(cell);
      // If the very first cell fails, the list is still empty and the next call tries the build
      // again.
      return;
    }
    listAchieItems.emplace_back(*item);
  }
  UpdateAchie();
}

void Recycled_MenuUIController::UpdateAchie() {
  if (!gameFlowData) return;
  const std::vector<GameAchievement>& pool = gameFlowData->achievementPool;
  // The smaller size bounds both vectors; a pool entry without a built cell is skipped.
  const std::size_t count = std::min(pool.size(), listAchieItems.size());
  for (std::size_t i = 0; i < count; ++i)
    if (listAchieItems[i]) {
      listAchieItems[i]->SetItem(pool[i]);
      // Every cell is hidden first because a claim can change which tier shows, and the old tier's
      // cell would otherwise stay visible.
      listAchieItems[i]->gameObject().SetActive(false);
    }
  int at = 0;
  for (const int shown : achievement_shelf::ShownInOrder(pool)) {
    const auto index = static_cast<std::size_t>(shown);
    if (index >= count || !listAchieItems[index]) continue;
    engine::GameObject& cell = listAchieItems[index]->gameObject();
    cell.SetActive(true);
    // The counter moves only for cells really placed: shown positions 4, 0 and 2 become siblings
    // 0, 1 and 2.
    cell.transform().SetSiblingIndex(at++);
  }
  CheckNoticeAchie();
}

void Recycled_MenuUIController::CheckNoticeAchie() {
  // Reads the pool and not the cells, so it also works before the list is built.
  if (noticeAchive)
    noticeAchive->SetActive(gameFlowData &&
                            achievement_shelf::AnyClaimable(gameFlowData->achievementPool));
}

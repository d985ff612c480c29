// The level-list members of the menu hub.
#include "engine/core/Log.h"
#include "menus/LevelOrder.h"
#include "menus/PlayLevel.h"
#include "menus/Recycled_LevelItemUI.h"
#include "menus/Recycled_MenuUIController.h"

void Recycled_MenuUIController::ShowLevels() {
  if (!levelGrid || !levelItemTemplate || !gameFlowData || !playerPersistentData) {
    engine::Log::Error("menu hub: the level list lacks its grid, card, catalogue or player data");
    return;
  }
  // A rebuild replaces the cards: opening the list again never adds a second set.
  ClearLevels();
  const PlayerPersistentData& store = *playerPersistentData;
  const std::vector<LevelTemplate> levels = LevelOrder(
      gameFlowData->levelList,
      [&store](const LevelTemplate& lv) { return store.hasShopItem(lv.key(), lv.levelID); });
  for (const LevelTemplate& lv : levels) {
    engine::GameObject* card = engine::Instantiate(levelItemTemplate, levelGrid.get());
    auto* item = card ? card->GetComponent<Recycled_LevelItemUI>() : nullptr;
    if (!item) {
      engine::Log::Error("menu hub: the level card template has no Recycled_LevelItemUI");
      if (card) engine::Object::Destroy(card);
      return;
    }
    card->transform().SetLocalScale(glm::vec3(kCardScale));
    item->setItem(lv.levelID, lv.levelName, lv.price, *this, lv);
  }
}

void Recycled_MenuUIController::ClearLevels() {
  if (!levelGrid) return;
  for (int i = levelGrid->childCount() - 1; i >= 0; --i) {
    engine::GameObject& card = levelGrid->GetChild(i)->gameObject();
    // Inactive at once, so the grid lays out only the new cards until the old ones go.
    card.SetActive(false);
    engine::Object::Destroy(&card);
  }
}

void Recycled_MenuUIController::LoadLevel(const LevelTemplate& lv, bool isFreeTrial) {
  PlayLevel(gameFlowData.get(), lv, isFreeTrial);
}

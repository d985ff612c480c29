/*
 * Switches between the title, level and achievement panels and fills the last two from the
 * catalogue when they are first shown. Awake fetches the catalogue and the player data, which the
 * other methods read, so it has to come first. A tap on a level card comes back here as LoadLevel
 * or ShowConfirmUnlock, and a purchase that succeeds returns to the card as unlock. Achievement
 * cells are refreshed by position, so listAchieItems must keep the order of the catalogue's pool.
 */
#include "first_generation_ui/menu/MenuUIController.h"

#include "engine/core/Log.h"
#include "first_generation_ui/AchievementProgress.h"
#include "first_generation_ui/ItemPurchase.h"
#include "first_generation_ui/PackText.h"
#include "first_generation_ui/menu/AchievementItem.h"
#include "first_generation_ui/menu/LevelItemUI.h"
#include "first_generation_ui/menu/MenuMultilang.h"
#include "foundation/wiring/CoinShopDoor.h"
#include "foundation/wiring/FoundationHooks.h"
#include "foundation/wiring/Seam.h"
#include "menus/PlayLevel.h"

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool on) {
  if (object) object->SetActive(on);
}

}  // namespace

void MenuUIController::Awake() {
  gameFlowData = GameData::instance();
  playerPersistentData = PlayerPersistentData::instance();
  ShowSwitches();
  // The title panel comes up first; ShowLevels hides it again when the catalogue asks for the
  // level list.
  SetActive(menuPanel, true);
  // The event may arrive before the achievement panel was ever opened; UpdateAchie then has no
  // cells to fill and only rewrites the totals.
  FoundationHooks::achievementsUpdated().Subscribe(*this, [this] { UpdateAchie(); });
  if (gameFlowData && gameFlowData->loadLevelsList) ShowLevels();
}

void MenuUIController::Start() {
  if (menuLang) menuLang->ChangeLanguage(gameFlowData ? gameFlowData->selectedLangpack() : nullptr);
}

void MenuUIController::ShowSwitches() {
  if (!playerPersistentData) return;
  if (sprSound)
    sprSound->SetSprite(playerPersistentData->Sound() ? "btn_tieng_bat" : "btn_tieng_tat");
  if (sprSlow) sprSlow->SetSprite(playerPersistentData->Slow() ? "btn_oc_sen" : "ocsen");
}

void MenuUIController::ShowLevels() {
  SetActive(menuPanel, false);
  SetActive(levelPanel, true);
  if (!levelGrid || !levelItemPrefab || !gameFlowData) {
    engine::Log::Error("first-generation menu: the level panel lacks its grid, card or catalogue");
    return;
  }
  // Children in the grid mean the cards were built earlier, so reopening keeps them and does not
  // reset the scroll. Their locks are not read again here; CheckUnlockLevels does that.
  if (levelGrid->transform().childCount() > 0) return;
  for (const LevelTemplate& level : gameFlowData->levelList) {
    if (level.price < 0) continue;
    engine::GameObject* card = engine::Instantiate(levelItemPrefab, &levelGrid->transform());
    auto* item = card ? card->GetComponent<LevelItemUI>() : nullptr;
    if (!item) {
      engine::Log::Error("first-generation menu: the level card template has no LevelItemUI");
      if (card) engine::Object::Destroy(card);
      return;
    }
    item->setItem(level.levelID, level.levelName, level.price, *this, level);
    card->transform().SetLocalScale(glm::vec3(1.0f));
    lstLevelItem.emplace_back(*item);
  }
  // The grid is laid out once, after the last card, and the scroll is reset after that so it
  // starts from the finished layout.
  levelGrid->Reposition();
  if (levelScrollview) levelScrollview->ResetPosition();
}

void MenuUIController::HideLevels() {
  SetActive(levelPanel, false);
  SetActive(menuPanel, true);
}

void MenuUIController::CheckUnlockLevels() {
  for (const auto& card : lstLevelItem)
    if (card) card->ReCheckItem();
}

void MenuUIController::LoadLevel(const LevelTemplate& level, bool isFreeTrial) {
  PlayLevel(gameFlowData.get(), level, isFreeTrial);
}

void MenuUIController::ShowConfirmUnlock(const std::string& mapString, int price,
                                         LevelItemUI& levelItemUI) {
  // When the check fails nothing is recorded, so the three fields below still describe the last
  // purchase that passed it.
  if (!Seam<CoinShopDoor>::current().CheckEnoughCoin(price)) return;
  mString = mapString;
  mPrice = price;
  mProccessing = levelItemUI;
  unlockItem(mString, mPrice, mProccessing.get());
}

void MenuUIController::unlock() {
  // An empty mString means that no purchase has been recorded yet.
  if (!mString.empty()) unlockItem(mString, mPrice, mProccessing.get());
}

void MenuUIController::unlockItem(const std::string& itemString, int price,
                                  LevelItemUI* mapItemUI) {
  // The card's lock is lifted only after Buy reports success. A null card is allowed: the purchase
  // still goes through.
  if (!playerPersistentData || !item_purchase::Buy(*playerPersistentData, itemString, price))
    return;
  if (mapItemUI) mapItemUI->unlock();
}

// Changes the records only, skipping what is already owned; cards on show need CheckUnlockLevels
// to drop their locks.
void MenuUIController::FreeUnlock() {
  if (!playerPersistentData) return;
  for (int i = 0; i < 3; ++i) {
    const std::string key = ItemKey(SHOP_TYPE::LEVEL, i);
    if (!playerPersistentData->hasShopItem(key, i)) playerPersistentData->unlockItem(key);
  }
  const std::string vehicle = ItemKey(SHOP_TYPE::VEHICLE, 0);
  if (!playerPersistentData->hasShopItem(vehicle, 0)) playerPersistentData->unlockItem(vehicle);
}

void MenuUIController::Sound() {
  if (!playerPersistentData) return;
  const bool on = !playerPersistentData->Sound();
  // Stored before ShowSwitches runs, because that reads the setting back to pick the sprite.
  playerPersistentData->SetSound(on ? 1 : 0);
  ShowSwitches();
  if (bgMusic) {
    if (on)
      bgMusic->Play();
    else
      bgMusic->Stop();
  }
}

void MenuUIController::Slow() {
  if (!playerPersistentData) return;
  playerPersistentData->SetSlow(playerPersistentData->Slow() ? 0 : 1);
  ShowSwitches();
}

void MenuUIController::ShowAchie() {
  SetActive(menuPanel, false);
  SetActive(panelAchie, true);
  // An empty list means no cell was built yet, so after an empty pool or a failed first cell the
  // next opening tries again.
  if (!listAchieItems.empty()) {
    UpdateAchie();
  } else if (gameFlowData && gridAchie && achieItemPrefab) {
    ShowAchievementStats();
    for (const GameAchievement& entry : gameFlowData->achievementPool) {
      engine::GameObject* cell = engine::Instantiate(achieItemPrefab, &gridAchie->transform());
      auto* item = cell ? cell->GetComponent<AchievementItem>() : nullptr;
      if (!item) {
        engine::Log::Error("first-generation menu: the achievement cell has no AchievementItem");
        if (cell) engine::Object::Destroy(cell);
        break;
      }
      item->SetItem(entry);
      listAchieItems.emplace_back(*item);
    }
    gridAchie->Reposition();
  }
  if (scrollViewAchie) {
    scrollViewAchie->ResetPosition();
    scrollViewAchie->ClearClipOffset();
  }
}

void MenuUIController::ShowAchievementStats() {
  // Without a catalogue both counts are 0, and the text and the bar are still rewritten.
  const int done = gameFlowData ? gameFlowData->CountComplete() : 0;
  const int total = gameFlowData ? static_cast<int>(gameFlowData->achievementPool.size()) : 0;
  if (comptetedStats)
    comptetedStats->text =
        achievement_progress::PanelText(done, total, " " + PackText("achievementsearned"));
  if (completedAmount)
    completedAmount->SetWidth(static_cast<float>(
        achievement_progress::PanelBarWidth(achievement_progress::Percent(done, total))));
}

void MenuUIController::UpdateAchie() {
  ShowAchievementStats();
  if (!gameFlowData) return;
  const std::vector<GameAchievement>& pool = gameFlowData->achievementPool;
  // The shorter list bounds the loop: with 3 cells and 5 pool entries, only the first three
  // entries are shown.
  for (std::size_t i = 0; i < listAchieItems.size() && i < pool.size(); ++i)
    if (listAchieItems[i]) listAchieItems[i]->SetItem(pool[i]);
}

void MenuUIController::HideAchie() {
  SetActive(panelAchie, false);
  SetActive(menuPanel, true);
}

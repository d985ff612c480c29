#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "first_generation_ui/shop/ShopItemUI.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/catalogue/items/ShopType.h"
#include "foundation/save/PlayerPersistentData.h"
#include "foundation/widgets/TextLabel.h"

class GameController;
class PropPlacer;

// The earlier in-game picker of dolls, vehicles, kits and props: a dialog with one cell per
// pool entry (hidden ones too) behind a "none" cell (not for dolls), rebuilt at every
// opening. A tap buys a locked item at once and applies an owned one to the run. Opened by
// the run controller's item buttons (selectKits and its siblings) and by a prop slot.
class IngameShopUI : public engine::Component {
 public:
  engine::Ref<GameData> gameFlowData;
  engine::Ref<PlayerPersistentData> playerPersistentData;
  engine::Ref<GameController> gameController;
  SHOP_TYPE t = SHOP_TYPE::NONE;
  // Set on the scene.
  engine::Ref<engine::GameObject> grid;
  engine::Ref<TextLabel> lbBanner;  // the title
  engine::Prefab shopItemUIPrefab;  // one cell (a ShopItemUI)
  engine::Ref<engine::GameObject> dialog;

  engine::Ref<PropPlacer> placerProccessing;  // the prop slot being filled, or none
  // The purchase in hand.
  std::string iString;
  int iPrice = 0;
  engine::Ref<ShopItemUI> iProccessing;

  // Takes the catalogue, the player data and the run controller; listens for the run's
  // picker calls and the prop slots' taps.
  void Awake() override;
  void OnDestroy() override;

  void showList(SHOP_TYPE kind, PropPlacer* placer);
  // Applies an item to the run, then closes.
  void useItem(int id, SHOP_TYPE kind);
  // Closes the dialog; the cells go.
  void hide();
  void showUnlockDiaglog(const std::string& itemString, int price, ShopItemUI& cell);
  // Buys the purchase in hand (once: an item owned already is not charged again).
  void unlock();
  void unlockItem(const std::string& itemString, int price, ShopItemUI& cell);

  // The cells shown, in grid order.
  std::vector<ShopItemUI*> Cells() const;

 private:
  ShopItemUI* AddCell(int id, const std::string& name, int price);
};

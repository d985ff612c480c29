#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "foundation/catalogue/items/ItemTemplate.h"
#include "foundation/lists/IngameShop_GridItemEvent.h"
#include "foundation/lists/Recycled_ShopItemUI.h"
#include "foundation/lists/ShopItemHost.h"
#include "foundation/screens/UIScene.h"

class PropPlacer;

// The run's item picker: one scrolling grid of item cells per kind (dolls, vehicles, kits,
// props), each built on its first showing and kept for the scene; marks the current choice
// of each selection slot, buys a locked item with coins on a tap and applies an owned one to
// the run. Opened by the run controller's doll and vehicle buttons and by a prop slot.
class Recycled_IngameShopUI : public ShopItemHost {
 public:
  // The first picker to wake (while it lives), or null.
  static Recycled_IngameShopUI* Instance();

  SHOP_TYPE t = SHOP_TYPE::NONE;                 // the kind shown now
  SHOP_TYPE previousShopType = SHOP_TYPE::NONE;  // the kind whose grid was shown last
  // Set on the scene object.
  engine::Prefab gridTemplate;  // one grid (a GridLayoutGroup)
  engine::Prefab cellTemplate;  // one cell (a Recycled_ShopItemUI)
  engine::Ref<engine::Text> lbBanner;
  engine::Ref<UIScene> ingameShopPane;
  engine::Ref<IngameShop_GridItemEvent> gridItemEvent;  // found inside the pane when it wakes

  engine::Ref<PropPlacer> placerProccessing;  // the prop slot being filled, or none
  int oldClickedIndex = 0;                    // the selection slot marked last
  engine::Ref<Recycled_ShopItemUI> noneItem;
  std::map<SHOP_TYPE, engine::Ref<engine::GameObject>> shopGridByType;
  // The purchase in hand.
  std::string iString;
  int iPrice = 0;
  engine::Ref<Recycled_ShopItemUI> iProccessing;

  // Registers, finds the click handler, sets the prop slots' counter back to 2 and takes the
  // "Test_ShopItemUI" cell; subscribes to the run's picker calls.
  void Awake() override;
  // Hides the coin shop's button and makes the shared none cell.
  void Start() override;
  void OnDestroy() override;

  // Shows the grid of kind `kind` (DOLL, VEHICLE, KIT or PROP; others do nothing) for the prop
  // slot `slot` (none for dolls and vehicles). `isUsingTicket` builds the grid afresh (the
  // vehicle ticket changed what is usable); `isIgnoreOpen` refreshes without opening the pane.
  void showList(SHOP_TYPE kind, PropPlacer* slot, bool isUsingTicket, bool isIgnoreOpen);
  // Applies an item to the run and closes the pane.
  void useItem(int id, SHOP_TYPE kind) override;
  void hide();
  void HideCoinBar();
  void ShowCoinBar();
  // A locked cell's purchase: when the coins cover it (else the coin shop opens), it is
  // bought and the cell shows it unlocked; it is not applied.
  void showUnlockDiaglog(const std::string& itemString, int price,
                         Recycled_ShopItemUI& cell) override;
  void unlock();
  void unlockItem(const std::string& itemString, int price, Recycled_ShopItemUI& cell);

  // The cells of the grid of `kind`, in grid order (hidden ones too); none before it is built.
  std::vector<Recycled_ShopItemUI*> CellsOf(SHOP_TYPE kind) const;

 private:
  bool Swap(SHOP_TYPE kind, bool isRefresh);
  void BuildGrid(SHOP_TYPE kind, const std::vector<ItemTemplate>& pool);
  Recycled_ShopItemUI* NewCell(engine::Transform& grid, const std::string& name);
  // Shows `grid` in the scroll view, at its top, as the row the pager moves.
  void ShowInView(engine::GameObject& grid) const;
  // Fills every cell of `grid` again with its own values.
  void FillAgain(const engine::GameObject& grid);
  static void FitToCells(engine::GameObject& grid);
};

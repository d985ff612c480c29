#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/catalogue/items/ShopType.h"
#include "foundation/lists/GridItem.h"
#include "foundation/lists/ShopItemHost.h"
#include "foundation/save/PlayerPersistentData.h"

// One item cell: the item's icon, name and price, a lock while it is not owned, the "selected"
// mark of the current choice and a glow while coins can buy it. The run's item picker fills
// it with the picker form of setItem and taps it through clickItem; the menu's inventory with
// the inventory form and clickInventoryItem. An id of -1 is the "none" cell.
//
// The cell of the scene object "Test_ShopItemUI" also keeps the picker's selection slots:
// slot 0 the vehicle, 1 the doll, 2 and up the level's prop slots.
class Recycled_ShopItemUI : public GridItem {
 public:
  // The selection slots' cell, the picker's shared "none" cell.
  static engine::Ref<Recycled_ShopItemUI>& Test_ShopItemUI();
  static engine::Ref<Recycled_ShopItemUI>& noneItem();

  // Selection slots (on the "Test_ShopItemUI" cell only): the cell marked for each slot.
  std::vector<engine::Ref<Recycled_ShopItemUI>> currentSelected =
      std::vector<engine::Ref<Recycled_ShopItemUI>>(10);

  engine::Ref<PlayerPersistentData> playerPersistentData;  // set by setItem
  std::shared_ptr<engine::Sprite> icon;
  int id = 0;  // -1: none
  int price = 0;
  int totalWatchAds = 0;
  // Set on the cell's object.
  engine::Ref<engine::Text> labelName, labelPrice, labelWatchAds;
  engine::Ref<engine::Image> sprItem, sprPrice, effect, effectLock, BGowned, BGlock;
  engine::Ref<engine::GameObject> locker, watchAdsBtn, selectBtn, selectedText;
  engine::Ref<engine::Text> OwnedText;
  SHOP_TYPE shopType = SHOP_TYPE::NONE;
  engine::Ref<ShopItemHost> ingameShopUI;  // the picker that filled the cell
  engine::Ref<ShopItemHost> inventory;     // the inventory that filled the cell
  std::string itemString;                  // the item key

  // The picker's form: icon fitted to the picker's box, the lock and price of a locked
  // item, or the source of a reward-only one.
  void setItem(int itemId, const std::string& name, int itemPrice, SHOP_TYPE t,
               ShopItemHost& picker);
  // The inventory's form: icon fitted to the inventory's box, the glow of an affordable item,
  // the price and ads watched of a locked one, the stock of a kit.
  void setItem(int itemId, const std::string& name, int itemPrice, int totalWatchToUnlock,
               SHOP_TYPE t, ShopItemHost& shop);

  // Marks the stored choice of the cell's kind.
  void Start() override;

  // A tap in the picker, for selection slot `clickIndex`: an owned item is applied and
  // marked; a locked one is bought when coins cover it (not applied); a reward-only one
  // tells where it comes from.
  void clickItem(int clickIndex);
  // A tap in the inventory.
  void clickInventoryItem(int clickIndex);

  // Shows the cell as owned.
  void unlock();
  // Makes this the shared none cell, the choice of every selection slot.
  void noneItemSetup();
  // This cell becomes the choice of `slot`; the slot's cell before loses its mark.
  void ReselectedOnSameProp(int slot);
  // The choice of `oldSlot` loses its mark and the choice of `slot` gets it.
  static void ReselectedOnAnotherProp(int oldSlot, int slot);
  static void HideSelectBtn(Recycled_ShopItemUI* cell);
  static void HideSelectedText(Recycled_ShopItemUI* cell);
  // The inventory's cell of the stored choice of kind `t`, or null.
  Recycled_ShopItemUI* FindCurrentSelectedItem(SHOP_TYPE t) const;
  // Marks `cell`; the inventory's cell of the stored choice before loses its mark.
  void FXWhenSelectProp(Recycled_ShopItemUI& cell);
  void EffectOn();
  void EffectOff();
  // The price as the cell shows it: above 1000 in thousands with one decimal and "K".
  void SetCoinText(int coinPrice);
  const std::shared_ptr<engine::Sprite>& GetItemSprite() const { return icon; }

  // The cell's selection slot `slot` of the "Test_ShopItemUI" cell, or null (also for a slot
  // outside the list).
  static Recycled_ShopItemUI* SelectedAt(int slot);
  static void SetSelected(int slot, Recycled_ShopItemUI* cell);

 private:
  // What both forms of setItem take: the store, the item and its name on the cell.
  void TakeItem(int itemId, const std::string& name, int itemPrice, SHOP_TYPE t);
  void ShowIcon(SHOP_TYPE kind, int index, glm::vec2 box, float unitScale);
  void ShowRewardSourceInPicker(const std::string& caption);
  void ShowRewardSourceInInventory(const std::string& caption);
  void ShowKitStock();
  ShopItemHost* Host() const;
  bool Owned() const;
};

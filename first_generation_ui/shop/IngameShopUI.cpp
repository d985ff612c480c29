/*
 * Shows the items of one kind as cells and applies or buys the one chosen. The run's picker hook
 * and a tapped prop slot both lead to showList, which keeps the kind and the slot until useItem
 * needs the slot to place a prop. A purchase passes from showUnlockDiaglog through unlock to
 * unlockItem, with its key, price and cell held in fields on the way. Closing the dialog clears
 * the cells.
 */
#include "first_generation_ui/shop/IngameShopUI.h"

#include "first_generation_ui/ItemPurchase.h"
#include "first_generation_ui/PackText.h"
#include "first_generation_ui/shop/ShopCells.h"
#include "foundation/catalogue/items/ItemTemplate.h"
#include "foundation/wiring/CoinShopDoor.h"
#include "foundation/wiring/Seam.h"
#include "gameplay/props/PropPlacer.h"
#include "gameplay/run/GameController.h"
#include "gameplay/run/RunHooks.h"

void IngameShopUI::Awake() {
  gameFlowData = GameData::instance();
  playerPersistentData = PlayerPersistentData::instance();
  gameController = GameController::instance();
  // Passes no slot, which also clears one kept from an earlier prop choice. The ticket flag makes
  // no difference here.
  RunHooks::openItemPicker().Subscribe(
      *this, [this](SHOP_TYPE kind, bool /*ticket*/) { showList(kind, nullptr); });
  PropPlacer::onChoose().Subscribe(*this,
                                   [this](PropPlacer& slot) { showList(SHOP_TYPE::PROP, &slot); });
}

void IngameShopUI::OnDestroy() {
  RunHooks::openItemPicker().UnsubscribeAll(*this);
  PropPlacer::onChoose().UnsubscribeAll(*this);
}

void IngameShopUI::showList(SHOP_TYPE kind, PropPlacer* placer) {
  const GameData* data = gameFlowData.get();
  const std::vector<ItemTemplate>* pool = data ? data->PoolOf(kind) : nullptr;
  // A kind without a pool, or a missing catalogue, returns before the dialog or any field changes.
  if (!pool) return;
  if (dialog) dialog->SetActive(true);
  placerProccessing = placer;
  // Has to be set before the cells are built, because AddCell gives each cell its kind from t.
  t = kind;
  if (TextLabel* title = lbBanner.get()) title->SetText(PackText(PickerTitleKey(kind)));
  engine::GameObject* cells = grid.get();
  if (!cells) return;
  shop_cells::Clear(*cells);
  if (kind != SHOP_TYPE::DOLL) AddCell(-1, PackText("none"), 0);
  for (const ItemTemplate& item : *pool) AddCell(item.id, item.itemName, item.price);
  // Done once after the last cell is added, so that the whole list is laid out together.
  shop_cells::Reposition(*cells);
}

// Needs grid to be set, which showList checks before calling. Gives null when the prefab cannot be
// created or has no ShopItemUI.
ShopItemUI* IngameShopUI::AddCell(int id, const std::string& name, int price) {
  engine::GameObject* object = engine::Instantiate(shopItemUIPrefab, &grid->transform());
  ShopItemUI* cell = object ? object->GetComponent<ShopItemUI>() : nullptr;
  if (!cell) return nullptr;
  cell->setItem(id, name, price, t, *this);
  object->transform().SetLocalScale(glm::vec3(1.0f));
  return cell;
}

// The id goes to the run unchanged, so the "none" cell's -1 arrives there like any other id.
void IngameShopUI::useItem(int id, SHOP_TYPE kind) {
  if (GameController* run = gameController.get()) {
    switch (kind) {
      case SHOP_TYPE::DOLL:
        run->createDoll(id, false);
        break;
      case SHOP_TYPE::VEHICLE:
        run->createVehicle(id);
        break;
      case SHOP_TYPE::KIT:
        run->createKit(id);
        break;
      case SHOP_TYPE::PROP:
        // A prop needs the slot that opened the list; with none kept, the choice is dropped and
        // the dialog just closes.
        if (PropPlacer* slot = placerProccessing.get()) run->placeProp(id, *slot);
        break;
      default:
        break;
    }
  }
  hide();
}

void IngameShopUI::hide() {
  if (dialog) dialog->SetActive(false);
  if (engine::GameObject* cells = grid.get()) shop_cells::Clear(*cells);
}

// Asks for no confirmation: when the coin shop door finds enough coins, the purchase is noted and
// carried out at once. Otherwise the fields still hold the previous purchase.
void IngameShopUI::showUnlockDiaglog(const std::string& itemString, int price, ShopItemUI& cell) {
  if (!Seam<CoinShopDoor>::current().CheckEnoughCoin(price)) return;
  iString = itemString;
  iPrice = price;
  iProccessing = cell;
  unlock();
}

void IngameShopUI::unlock() {
  if (ShopItemUI* cell = iProccessing.get()) unlockItem(iString, iPrice, *cell);
}

void IngameShopUI::unlockItem(const std::string& itemString, int price, ShopItemUI& cell) {
  PlayerPersistentData* store = playerPersistentData.get();
  // The cell loses its lock only when Buy reports success; after a refusal it stays locked.
  if (store && item_purchase::Buy(*store, itemString, price)) cell.unlock();
}

std::vector<ShopItemUI*> IngameShopUI::Cells() const {
  return shop_cells::CellsOf<ShopItemUI>(grid.get());
}

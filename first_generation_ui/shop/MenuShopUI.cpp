/*
 * Fills the shop grid with the priced items of one kind and carries a tapped cell through to the
 * purchase. A category button goes through ShowCategory, which empties the grid, has showList
 * build the new cells and then marks the button. Each cell is handed this screen and calls back
 * into showUnlockDiaglog, which stores the purchase in hand before unlock reads it. Without the
 * two references Awake takes, no cell is built and nothing is bought.
 */
#include "first_generation_ui/shop/MenuShopUI.h"

#include "first_generation_ui/ItemPurchase.h"
#include "first_generation_ui/shop/ShopCells.h"
#include "foundation/catalogue/items/ItemTemplate.h"
#include "foundation/wiring/CoinShopDoor.h"
#include "foundation/wiring/Seam.h"

namespace {

void SetShown(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

// Null past the last child, which SetShown accepts, so a button with fewer children is simply left
// as it is.
engine::GameObject* ChildAt(const engine::GameObject& parent, int index) {
  const engine::Transform& t = parent.transform();
  return index < t.childCount() ? &t.GetChild(index)->gameObject() : nullptr;
}

}  // namespace

void MenuShopUI::Awake() {
  gameFlowData = GameData::instance();
  playerPersistentData = PlayerPersistentData::instance();
}

void MenuShopUI::ShowShopChar() {
  ShowCategory(SHOP_TYPE::DOLL, 0);
}
void MenuShopUI::ShowShopVehicle() {
  ShowCategory(SHOP_TYPE::VEHICLE, 1);
}
void MenuShopUI::ShowShopItem() {
  ShowCategory(SHOP_TYPE::KIT, 2);
}
void MenuShopUI::ShowShopProp() {
  ShowCategory(SHOP_TYPE::PROP, 3);
}

// The grid is emptied here because showList only adds cells to it.
void MenuShopUI::ShowCategory(SHOP_TYPE kind, int index) {
  if (engine::GameObject* cells = grid.get()) shop_cells::Clear(*cells);
  showList(kind);
  SetButton(index);
}

void MenuShopUI::showList(SHOP_TYPE kind) {
  t = kind;
  SetShown(menuPanel.get(), false);
  SetShown(shopdialog.get(), true);
  const GameData* data = gameFlowData.get();
  const std::vector<ItemTemplate>* pool = data ? data->PoolOf(kind) : nullptr;
  engine::GameObject* cells = grid.get();
  // The panels are swapped by now, so a kind without a pool still opens the shop, with no cells
  // added.
  if (!pool || !cells) return;
  for (const ItemTemplate& item : *pool) {
    if (item.price == 0) continue;
    engine::GameObject* object = engine::Instantiate(shopItemUIPrefab, &cells->transform());
    ShopItemMenu* cell = object ? object->GetComponent<ShopItemMenu>() : nullptr;
    if (!cell) continue;
    cell->setItem(item.id, item.itemName, item.price, kind, *this);
    object->transform().SetLocalScale(glm::vec3(1.0f));
  }
  StartCoroutine(resetPos());
}

// Laying out waits for the next frame, and the grid is looked up again after the wait because it
// may be gone by then.
engine::Routine MenuShopUI::resetPos() {
  co_await engine::NextFrame{};
  if (engine::GameObject* cells = grid.get()) shop_cells::Reposition(*cells);
}

// With index 2, button 2 shows child 1 and hides child 2, and the others do the reverse; an index
// outside the list leaves them all unchosen.
void MenuShopUI::SetButton(int index) {
  for (int i = 0; i < static_cast<int>(buttonsCategory.size()); ++i) {
    const engine::GameObject* button = buttonsCategory[static_cast<std::size_t>(i)].get();
    if (!button) continue;
    SetShown(ChildAt(*button, 1), i == index);
    SetShown(ChildAt(*button, 2), i != index);
  }
}

void MenuShopUI::showUnlockDiaglog(const std::string& itemString, int price, ShopItemMenu& cell) {
  // Checked before anything is stored, so a refused tap leaves the fields of the previous purchase
  // as they were.
  if (!Seam<CoinShopDoor>::current().CheckEnoughCoin(price)) return;
  iString = itemString;
  iPrice = price;
  iProccessing = cell;
  unlock();
}

void MenuShopUI::unlock() {
  if (ShopItemMenu* cell = iProccessing.get()) unlockItem(iString, iPrice, *cell);
}

void MenuShopUI::unlockItem(const std::string& itemString, int price, ShopItemMenu& cell) {
  PlayerPersistentData* store = playerPersistentData.get();
  // The cell is told to unlock only after Buy succeeds; a refused purchase leaves it untouched.
  if (store && item_purchase::Buy(*store, itemString, price)) cell.unlock();
}

void MenuShopUI::hide() {
  SetShown(menuPanel.get(), true);
  SetShown(shopdialog.get(), false);
  if (engine::GameObject* cells = grid.get()) shop_cells::Clear(*cells);
}

std::vector<ShopItemMenu*> MenuShopUI::Cells() const {
  return shop_cells::CellsOf<ShopItemMenu>(grid.get());
}

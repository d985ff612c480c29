/*
 * Switches the inventory screen between its tabs and fills the item tabs with cells from the
 * catalogue. A tab change first calls EmptyOldShop, which undoes the tab named by currShop, and
 * then ShowShopList, which records and shows the new one. Item tabs go on through FillList,
 * AddCell and FitList, while the kit and coin tabs only swap panels. The cells get this object as
 * their host and can call back into useItem and showUnlockDiaglog.
 */
#include "menus/inventory/InventoryUi.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLanguage.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/lists/Recycled_ShopItemUI.h"
#include "foundation/lists/RewardOnlyItems.h"
#include "foundation/save/PlayerPersistentData.h"
#include "foundation/screens/UIScene.h"
#include "foundation/screens/UISceneEvent.h"
#include "foundation/wiring/CoinShopDoor.h"
#include "foundation/wiring/ItemPreview.h"
#include "foundation/wiring/Seam.h"
#include "foundation/wiring/ServiceSlot.h"

namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  // The character goes through unsigned char because std::tolower is undefined for negative values
  // other than EOF.
  std::ranges::transform(lower, lower.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

// The tab button's look: chosen (its "BG1" plate instead of its own image) or dimmed.
void ShowTab(engine::GameObject& button, bool chosen) {
  // The chosen tab's own image is switched off in favour of the plate, so the grey is set only on
  // the others.
  if (engine::Image* image = button.GetComponent<engine::Image>()) {
    image->SetEnabled(!chosen);
    if (!chosen) image->color = {0.5f, 0.5f, 0.5f, 1.0f};
  }
  if (engine::Transform* plate = button.transform().Find("BG1"))
    plate->gameObject().SetActive(chosen);
  if (engine::Text* text = button.GetComponentInChildren<engine::Text>(true))
    text->color = engine::Color::white();
}

}  // namespace

InventoryUi* InventoryUi::Instance() {
  return ServiceSlot<InventoryUi>::registered();
}

void InventoryUi::Awake() {
  // A later inventory does not replace one that is still registered.
  if (!ServiceSlot<InventoryUi>::registered()) ServiceSlot<InventoryUi>::Register(*this);
}

ItemPreview* InventoryUi::preview() const {
  // The scene reference is a plain component, so the cast gives null when it is unset or is not an
  // ItemPreview.
  return dynamic_cast<ItemPreview*>(tryOnItemController.get());
}

bool InventoryUi::isShown() const {
  const UIScene* screen = inventory.get();
  return screen && screen->gameObject().activeSelf();
}

void InventoryUi::Open() {
  if (UIScene* screen = inventory.get(); screen && !isShown())
    UISceneEvent::Instance().OnOpenClick(*screen);
}

void InventoryUi::EnterInventory() {
  // Emptying comes first because it reads currShop to learn which panel the last visit left
  // showing.
  EmptyOldShop();
  Open();
  ShowShopList(SHOP_TYPE::DOLL);
  if (ItemPreview* preview = this->preview()) preview->BuildStoredChoices(true);
}

void InventoryUi::EnterCoinInventory() {
  // This passes through the doll tab: its cells are built, then Press destroys them and shows the
  // coin panel. The preview built on the way stays.
  EnterInventory();
  PressedOther();
}

void InventoryUi::ShopCoin() {
  EmptyOldShop();
  Open();
  ShowShopList(SHOP_TYPE::COIN);
  if (ItemPreview* preview = this->preview()) preview->BuildStoredChoices(false);
}

void InventoryUi::Exit() {
  // The preview is cleared even when the screen is already hidden.
  if (ItemPreview* preview = this->preview()) preview->Clear();
  if (UIScene* screen = inventory.get(); screen && isShown())
    UISceneEvent::Instance().OnExitClick(*screen);
}

void InventoryUi::ShowCoins() {
  if (isShown())
    PressedOther();
  else
    EnterCoinInventory();
}

void InventoryUi::Press(SHOP_TYPE t) {
  EmptyOldShop();
  ShowShopList(t);
}

void InventoryUi::EmptyOldShop() {
  // Each branch restores just what its tab hid: the coin tab hides the list and the view area, the
  // kit tab only the list. Skipping this on a change from coins to dolls would leave the doll
  // cells in a hidden list.
  if (currShop == SHOP_TYPE::COIN) {
    SetShown(dollarShop, false);
    SetShown(shop, true);
    SetShown(viewArea, true);
  } else if (currShop == SHOP_TYPE::KIT) {
    SetShown(KitShop, false);
    SetShown(shop, true);
  }
  if (engine::Transform* content = cellParent.get())
    for (int i = 0; i < content->childCount(); ++i)
      engine::Object::Destroy(&content->GetChild(i)->gameObject());
}

void InventoryUi::ShowShopList(SHOP_TYPE t) {
  // This must be set before ShowBtnSelected, which copies currShop into prevShop.
  currShop = t;
  ShowBtnSelected(t);
  switch (t) {
    case SHOP_TYPE::KIT:
      SetShown(KitShop, true);
      SetShown(shop, false);
      SetShown(dollarShop, false);
      return;
    case SHOP_TYPE::COIN:
      SetShown(dollarShop, true);
      SetShown(shop, false);
      SetShown(viewArea, false);
      return;
    case SHOP_TYPE::DOLL:
    case SHOP_TYPE::VEHICLE:
    case SHOP_TYPE::PROP:
      FillList(t);
      return;
    default:
      return;
  }
}

void InventoryUi::ShowBtnSelected(SHOP_TYPE t) {
  // Only the highlighting is skipped for a repeated tab; ShowShopList still fills the list or
  // shows the panel.
  if (t == prevShop) return;
  // Buttons are matched by object name with case ignored, so renaming one in the scene breaks its
  // highlight.
  const std::string chosen = Lower(ShopTypeName(t));
  for (const engine::Ref<engine::GameObject>& button : ButtonImgs)
    if (engine::GameObject* b = button.get()) ShowTab(*b, Lower(b->name()) == chosen);
  // From ShowShopList currShop already equals t here, so this remembers the tab just highlighted.
  prevShop = currShop;
}

void InventoryUi::useItem(int id, SHOP_TYPE t) {
  ItemPreview* preview = this->preview();
  if (!preview) return;
  switch (t) {
    case SHOP_TYPE::DOLL:
      preview->createDoll(id, false);
      break;
    case SHOP_TYPE::VEHICLE:
      preview->createVehicle(id);
      break;
    case SHOP_TYPE::KIT:
      preview->createKit(id);
      break;
    case SHOP_TYPE::PROP:
      engine::Log::Info("inventory: prop {} chosen", id);
      break;
    default:
      break;
  }
}

void InventoryUi::showUnlockDiaglog(const std::string& /*itemString*/, int price,
                                    Recycled_ShopItemUI& /*cell*/) {
  Seam<CoinShopDoor>::current().CheckEnoughCoin(price);
}

// Builds one cell under cellParent and returns null when there is no parent, no copy or no
// Recycled_ShopItemUI on the copy. FillList counts only the cells that were really made.
Recycled_ShopItemUI* InventoryUi::AddCell(int id, const std::string& name, int price, int ads,
                                          SHOP_TYPE t) {
  engine::Transform* parent = cellParent.get();
  engine::GameObject* object = parent ? engine::Instantiate(cellTemplate, parent) : nullptr;
  Recycled_ShopItemUI* cell = object ? object->GetComponent<Recycled_ShopItemUI>() : nullptr;
  if (!cell) {
    // A copy without the cell component is destroyed, so it takes no place in the grid.
    if (object) engine::Object::Destroy(object);
    return nullptr;
  }
  object->SetName(name);
  cell->setItem(id, name, price, ads, t, *this);
  object->transform().SetLocalScale(glm::vec3(1.0f));
  // A locked item offers its video button when ads unlock it (a reward-only one names its
  // source there).
  const bool locked = cell->locker && cell->locker->activeSelf();
  const bool rewardOnly = reward_only::SourceOf(cell->itemString).has_value();
  // Both conditions must hold: an unlocked item with 3 ads shows no button, nor does a locked one
  // with 0 ads and no reward source.
  SetShown(cell->watchAdsBtn, locked && (ads > 0 || rewardOnly));
  return cell;
}

Recycled_ShopItemUI* InventoryUi::InitNoneItem(SHOP_TYPE t) {
  Recycled_ShopItemUI* none = AddCell(-1, engine::TextLanguage::Translate("none"), 0, 0, t);
  const PlayerPersistentData* store = PlayerPersistentData::instance();
  // Both none cells carry id -1, but the stored choice behind them differs: 0 for the doll and -1
  // for the vehicle. A match hides the select button, as the choice is already in use.
  if (none && store &&
      ((t == SHOP_TYPE::DOLL && store->LastDollID() == 0) ||
       (t == SHOP_TYPE::VEHICLE && store->LastVehicleID() == -1)))
    Recycled_ShopItemUI::HideSelectBtn(none);
  return none;
}

void InventoryUi::FillList(SHOP_TYPE t) {
  const GameData* data = GameData::instance();
  if (!data) return;
  const std::vector<ItemTemplate>* pool = nullptr;
  switch (t) {
    case SHOP_TYPE::DOLL:
      pool = &data->dollPoolPrefab;
      break;
    case SHOP_TYPE::VEHICLE:
      pool = &data->vehiclePoolPrefab;
      break;
    case SHOP_TYPE::PROP:
      pool = &data->propPoolPrefab;
      break;
    default:
      return;
  }
  int cells = 0;
  // Props get no none cell. Where there is one, it takes a grid place and must be counted for the
  // height.
  if (t != SHOP_TYPE::PROP && InitNoneItem(t)) ++cells;
  // Sorting works on a copy, so the catalogue's pool keeps its own order.
  std::vector<ItemTemplate> list = *pool;
  // The stable sort leaves items of equal price in catalogue order.
  std::ranges::stable_sort(list, {}, &ItemTemplate::price);
  // The none cell stands for doll 0, the cheapest doll.
  const std::size_t first = t == SHOP_TYPE::DOLL && !list.empty() ? 1 : 0;
  // Dolls start at the second entry. Prices 500, 0 and 200 sort to 0, 200 and 500, and the tab
  // shows none, 200 and 500: three cells if none is hidden. Hidden items are neither built nor
  // counted.
  for (std::size_t i = first; i < list.size(); ++i)
    if (!list[i].isHide &&
        AddCell(list[i].id, list[i].itemName, list[i].price, list[i].totalWatchToUnlock, t))
      ++cells;
  FitList(cells);
}

// Computes the content height from the grid's settings and the number of cells, and leaves the
// width as it is. Without a rectangle or a grid layout the size stays unchanged.
void InventoryUi::FitList(int cells) const {
  engine::Transform* parent = cellParent.get();
  auto* rect = parent ? parent->gameObject().GetComponent<engine::RectTransform>() : nullptr;
  const auto* grid =
      parent ? parent->gameObject().GetComponent<engine::GridLayoutGroup>() : nullptr;
  if (!rect || !grid) return;
  // At least one column is assumed, which keeps a count of 0 from dividing by zero below.
  const int columns = std::max(1, grid->constraintCount);
  // The division rounds up: 7 cells in 3 columns give (7 + 2) / 3 = 3 rows, and 0 cells give none.
  const int rows = (cells + columns - 1) / columns;
  // Each row brings one spacing, the last one too. Padding of 10 + 10, cells 200 high, spacing 20
  // and 3 rows make 20 + 3 * 220 = 680.
  const float height = static_cast<float>(grid->padding.top + grid->padding.bottom) +
                       static_cast<float>(rows) * (grid->cellSize.y + grid->spacing.y);
  rect->SetSizeDelta({rect->sizeDelta().x, height});
}

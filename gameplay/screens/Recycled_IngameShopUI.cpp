/*
 * Shows one grid of item cells at a time and passes the player's pick on to the run. Both
 * subscriptions made in Awake lead to showList, which builds a grid when a kind first needs one,
 * keeps it in shopGridByType and later swaps it back in and refills it. A single none cell is
 * moved between the grids of the kinds other than dolls. showList also remembers the kind and the
 * prop slot, which FillAgain and useItem read afterwards. A purchase goes from showUnlockDiaglog
 * through unlock to unlockItem.
 */
#include "gameplay/screens/Recycled_IngameShopUI.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/feedback/AudioManager.h"
#include "foundation/lists/ListPager.h"
#include "foundation/save/PlayerPersistentData.h"
#include "foundation/screens/UISceneEvent.h"
#include "foundation/wiring/Seam.h"
#include "gameplay/props/PropPlacer.h"
#include "gameplay/run/GameController.h"
#include "gameplay/run/LiveRun.h"
#include "gameplay/run/RunHooks.h"
#include "gameplay/screens/RunScreenDoors.h"

namespace {

engine::Ref<Recycled_IngameShopUI> gInstance;

constexpr int kVehicleSlot = 0;
constexpr int kDollSlot = 1;

void PlayEffect(ClipPtr AudioManager::*clip) {
  AudioManager& audio = AudioManager::Instance();
  audio.PlayAudioEffect(audio.*clip, 1.0f);
}

std::vector<Recycled_ShopItemUI*> CellsIn(const engine::GameObject& grid) {
  std::vector<Recycled_ShopItemUI*> cells;
  const engine::Transform& t = grid.transform();
  for (int i = 0; i < t.childCount(); ++i)
    if (auto* cell = t.GetChild(i)->gameObject().GetComponent<Recycled_ShopItemUI>())
      cells.push_back(cell);
  return cells;
}

}  // namespace

Recycled_IngameShopUI* Recycled_IngameShopUI::Instance() {
  return gInstance.get();
}

void Recycled_IngameShopUI::Awake() {
  // A picker already marked for destruction gives way, so the new one can take over while the old
  // object still exists.
  if (!gInstance || gInstance->gameObject().pendingDestroy()) gInstance = this;
  if (ingameShopPane)
    gridItemEvent =
        ingameShopPane->gameObject().GetComponentInChildren<IngameShop_GridItemEvent>(true);
  // Starts at the first number past kVehicleSlot (0) and kDollSlot (1); showList uses these and
  // the slots' clickIndex as one numbering.
  PropPlacer::counter = 2;
  if (engine::GameObject* slots = engine::GameObject::Find("Test_ShopItemUI"))
    Recycled_ShopItemUI::Test_ShopItemUI() = slots->GetComponent<Recycled_ShopItemUI>();
  RunHooks::openItemPicker().Subscribe(
      *this, [this](SHOP_TYPE kind, bool ticket) { showList(kind, nullptr, ticket, false); });
  PropPlacer::onChoose().Subscribe(
      *this, [this](PropPlacer& slot) { showList(SHOP_TYPE::PROP, &slot, false, false); });
}

void Recycled_IngameShopUI::Start() {
  HideCoinBar();
  engine::GameObject* object = engine::Instantiate(cellTemplate, &transform());
  Recycled_ShopItemUI* none = object ? object->GetComponent<Recycled_ShopItemUI>() : nullptr;
  if (!none) {
    // noneItem stays null in this case; Swap and BuildGrid test for it and go on without a none
    // cell.
    engine::Log::Error("item picker: the cell template makes no cell");
    return;
  }
  object->SetName("None");
  // Filled as the none vehicle, which has the picture of "none"; it serves every kind.
  none->setItem(-1, "none", 0, SHOP_TYPE::VEHICLE, *this);
  none->shopType = t;
  object->SetActive(false);
  none->noneItemSetup();
  noneItem = none;
}

void Recycled_IngameShopUI::OnDestroy() {
  // The handlers capture this, so they must not outlive the object.
  RunHooks::openItemPicker().UnsubscribeAll(*this);
  PropPlacer::onChoose().UnsubscribeAll(*this);
}

void Recycled_IngameShopUI::showList(SHOP_TYPE kind, PropPlacer* slot, bool isUsingTicket,
                                     bool isIgnoreOpen) {
  const GameData* data = GameData::instance();
  const std::vector<ItemTemplate>* pool = data ? data->PoolOf(kind) : nullptr;
  if (!pool) return;
  placerProccessing = slot;
  // Set before Swap, because FillAgain hands t to every cell it refills; the old value would fill
  // the cells as the previous kind.
  t = kind;
  if (engine::Text* title = lbBanner.get()) {
    title->text = PickerTitleKey(kind);
    title->localizationKey = PickerTitleKey(kind);
  }
  // The same kind without a ticket keeps its grid as it is. Another kind is swapped in, and built
  // only if Swap has none to show; a ticket forces a rebuild even for the same kind.
  if ((kind != previousShopType || isUsingTicket) && !Swap(kind, isUsingTicket))
    BuildGrid(kind, *pool);
  const engine::GameObject* grid = shopGridByType[kind].get();
  if (grid) ShowInView(*shopGridByType[kind]);
  if (ListPager* pager = gridItemEvent ? gridItemEvent->ScrollEvent() : nullptr)
    pager->InstantToFirstPage();

  // Without a slot, dolls use 1 and the other kinds 0; opening for a slot replaces this with its
  // clickIndex.
  int index = kind == SHOP_TYPE::DOLL ? kDollSlot : kVehicleSlot;
  if (!isIgnoreOpen) {
    if (PropPlacer* placer = placerProccessing.get()) {
      index = placer->clickIndex;
      engine::Log::Info("placer: {}", index);
      if (ingameShopPane) UISceneEvent::Instance().SceneOn(*ingameShopPane);
    } else {
      if (grid) FillAgain(*grid);
      if (ingameShopPane) UISceneEvent::Instance().OnOpenClick(*ingameShopPane);
    }
  }
  if (IngameShop_GridItemEvent* handler = gridItemEvent.get()) handler->propClickedIndex = index;
  // Needs the previous index, so it runs before oldClickedIndex is overwritten.
  Recycled_ShopItemUI::ReselectedOnAnotherProp(oldClickedIndex, index);
  oldClickedIndex = index;
}

// Returns true only when a kept grid is back in use. False sends showList to BuildGrid, either
// because the kind has no grid yet or because a refresh has just thrown it away.
bool Recycled_IngameShopUI::Swap(SHOP_TYPE kind, bool isRefresh) {
  if (engine::GameObject* previous = shopGridByType[previousShopType].get()) {
    // The outgoing grid is parked here inactive, so its cells survive until the kind is shown
    // again. On a refresh of the same kind it is the very grid destroyed below.
    previous->transform().SetParent(&transform(), false);
    previous->SetActive(false);
  }
  previousShopType = kind;
  engine::GameObject* grid = shopGridByType[kind].get();
  if (!grid) return false;
  // Doll grids get no none cell, so it stays in whichever grid held it last.
  if (kind != SHOP_TYPE::DOLL)
    if (Recycled_ShopItemUI* none = noneItem.get()) {
      none->transform().SetParent(&grid->transform(), false);
      none->transform().SetAsFirstSibling();
      none->shopType = kind;
    }
  if (isRefresh) {
    // The old grid goes; the shared none cell was taken out of it first.
    if (Recycled_ShopItemUI* none = noneItem.get())
      none->transform().SetParent(&transform(), false);
    engine::Object::Destroy(grid);
    // Erased at once, so no later lookup can find the grid that is going away.
    shopGridByType.erase(kind);
    return false;
  }
  grid->SetActive(true);
  FillAgain(*grid);
  return true;
}

Recycled_ShopItemUI* Recycled_IngameShopUI::NewCell(engine::Transform& grid,
                                                    const std::string& name) {
  engine::GameObject* object = engine::Instantiate(cellTemplate, &grid);
  if (!object) return nullptr;
  object->SetName(name);
  object->transform().SetLocalScale(glm::vec3(1.0f));
  return object->GetComponent<Recycled_ShopItemUI>();
}

void Recycled_IngameShopUI::BuildGrid(SHOP_TYPE kind, const std::vector<ItemTemplate>& pool) {
  engine::GameObject* grid = engine::Instantiate(gridTemplate, &transform());
  if (!grid) {
    engine::Log::Error("item picker: no grid template");
    return;
  }
  grid->SetName(std::string("Grid") + std::string(ShopTypeName(kind)));
  shopGridByType[kind] = grid;
  engine::Transform& cells = grid->transform();
  std::size_t first = 0;
  if (kind == SHOP_TYPE::DOLL) {
    // The first doll always has a cell, hidden or not: it is the doll a run falls back to.
    if (!pool.empty()) {
      const ItemTemplate& item = pool.front();
      if (Recycled_ShopItemUI* cell = NewCell(cells, "Item 0")) {
        cell->setItem(item.id, item.itemName, item.price, kind, *this);
        cell->ReselectedOnSameProp(kDollSlot);
      }
    }
    first = 1;
  } else if (Recycled_ShopItemUI* none = noneItem.get()) {
    none->transform().SetParent(&cells, false);
    none->transform().SetAsFirstSibling();
    none->transform().SetLocalScale(glm::vec3(1.0f));
    none->gameObject().SetActive(true);
    none->shopType = kind;
  }
  // Item 0 of the dolls is made above, so their loop starts at 1. Cells are named by pool
  // position: if item 1 is hidden, the names run Item 0, Item 2.
  for (std::size_t i = first; i < pool.size(); ++i) {
    const ItemTemplate& item = pool[i];
    if (item.isHide) continue;
    if (Recycled_ShopItemUI* cell = NewCell(cells, "Item " + std::to_string(i)))
      cell->setItem(item.id, item.itemName, item.price, kind, *this);
  }
}

void Recycled_IngameShopUI::ShowInView(engine::GameObject& grid) const {
  grid.SetActive(true);
  FitToCells(grid);  // the shared none cell may have come or gone
  IngameShop_GridItemEvent* handler = gridItemEvent.get();
  if (!handler) return;
  grid.transform().SetParent(&handler->transform(), false);
  auto* rect = grid.GetComponent<engine::RectTransform>();
  if (engine::ScrollRect* view = handler->gameObject().GetComponent<engine::ScrollRect>()) {
    view->content = rect;
    // Scrolling left over from the last grid would otherwise carry the new one away from its
    // starting position.
    view->StopMovement();
    if (rect) rect->SetAnchoredPosition({0.0f, 0.0f});
  }
  if (ListPager* pager = handler->ScrollEvent(); pager && rect) pager->SetBaseGrid(*rect);
}

void Recycled_IngameShopUI::FillAgain(const engine::GameObject& grid) {
  for (Recycled_ShopItemUI* cell : CellsIn(grid)) {
    // Each cell is set up again from its own id, name key and price, so the pool is not read. The
    // key is copied first, as setItem may rewrite the label it came from.
    const std::string name = cell->labelName ? cell->labelName->localizationKey : std::string();
    cell->setItem(cell->id, name, cell->price, t, *this);
  }
}

void Recycled_IngameShopUI::FitToCells(engine::GameObject& grid) {
  auto* layout = grid.GetComponent<engine::GridLayoutGroup>();
  auto* rect = grid.GetComponent<engine::RectTransform>();
  if (!layout || !rect) return;
  int count = 0;
  for (int i = 0; i < grid.transform().childCount(); ++i)
    if (grid.transform().GetChild(i)->gameObject().activeSelf()) ++count;
  const int columns = std::max(layout->constraintCount, 1);
  // Rounds up to whole rows: 7 active cells in 3 columns give (7 + 2) / 3 = 3 rows, so the height
  // is the padding plus 3 cells and 2 gaps. With no active cell only the padding is left.
  const int rows = (count + columns - 1) / columns;
  const float height = layout->padding.top + layout->padding.bottom +
                       static_cast<float>(rows) * layout->cellSize.y +
                       static_cast<float>(std::max(rows - 1, 0)) * layout->spacing.y;
  rect->SetSizeDelta({rect->sizeDelta().x, height});
}

std::vector<Recycled_ShopItemUI*> Recycled_IngameShopUI::CellsOf(SHOP_TYPE kind) const {
  const auto it = shopGridByType.find(kind);
  // Uses find because operator[] would add an empty entry, which a const method cannot do. An
  // entry may also hold a null grid, as the lookups in showList and Swap can leave one behind.
  if (it == shopGridByType.end() || !it->second) return {};
  return CellsIn(*it->second);
}

void Recycled_IngameShopUI::useItem(int id, SHOP_TYPE kind) {
  GameController* run = GameController::instance();
  PlayerPersistentData* store = PlayerPersistentData::instance();
  // With a run controller the pick is applied to its run directly; without one it goes to the live
  // run, if there is one, as a choice. The pane is closed in either case.
  if (run) {
    switch (kind) {
      case SHOP_TYPE::DOLL:
        run->createDoll(id, false);
        // Kept for the next run and a reset's reload of the scene.
        if (store) store->SetLastDollID(run->spawner.lastDollID);
        break;
      case SHOP_TYPE::VEHICLE: {
        const bool ticket = store && store->isUsingTicket();
        // Raised before createVehicle, so the flag is already set while the vehicle is being made.
        if (ticket) run->spawner.isUsedDuringFree = true;
        run->createVehicle(id);
        if (store) store->SetLastVehicleID(run->spawner.lastVehicleID);
        break;
      }
      case SHOP_TYPE::KIT:
        run->createKit(id);
        break;
      case SHOP_TYPE::PROP:
        // The slot comes from the last showList; if it is null or destroyed, nothing is placed.
        if (PropPlacer* slot = placerProccessing.get()) run->placeProp(id, *slot);
        break;
      default:
        break;
    }
  } else if (LiveRun* live = LiveRun::current()) {
    live->ChooseItem(kind, id);
  }
  hide();
}

void Recycled_IngameShopUI::hide() {
  UIScene* pane = ingameShopPane.get();
  // An inactive pane is left alone, so picking an item with the pane shut raises no second close.
  if (pane && pane->gameObject().activeSelf()) UISceneEvent::Instance().OnExitClick(*pane);
}

void Recycled_IngameShopUI::HideCoinBar() {
  Seam<RunScreenDoors>::current().ShowShopOpenButton(false);
}

void Recycled_IngameShopUI::ShowCoinBar() {
  Seam<RunScreenDoors>::current().ShowShopOpenButton(true);
}

void Recycled_IngameShopUI::showUnlockDiaglog(const std::string& itemString, int price,
                                              Recycled_ShopItemUI& cell) {
  // Once this check passes, the purchase goes straight on to unlock(), which takes no arguments
  // and reads the three fields set here.
  if (!Seam<RunScreenDoors>::current().CheckEnoughCoin(price)) return;
  iString = itemString;
  iPrice = price;
  iProccessing = &cell;
  unlock();
}

void Recycled_IngameShopUI::unlock() {
  PlayEffect(&AudioManager::unlockItem);
  // The cell is held by ref, so if it has been destroyed nothing is bought.
  if (Recycled_ShopItemUI* cell = iProccessing.get()) unlockItem(iString, iPrice, *cell);
}

void Recycled_IngameShopUI::unlockItem(const std::string& itemString, int price,
                                       Recycled_ShopItemUI& cell) {
  PlayerPersistentData* store = PlayerPersistentData::instance();
  // The item is recorded and the cell opened only after checkBuy accepts the price; a refusal
  // leaves both as they were.
  if (!store || !store->checkBuy(price)) return;
  store->unlockItem(itemString);
  cell.unlock();
}

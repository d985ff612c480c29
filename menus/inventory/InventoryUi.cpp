#include "menus/inventory/InventoryUi.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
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
  std::ranges::transform(lower, lower.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

// The tab button's look: chosen (its "BG1" plate instead of its own image) or dimmed.
void ShowTab(engine::GameObject& button, bool chosen) {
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
  if (!ServiceSlot<InventoryUi>::registered()) ServiceSlot<InventoryUi>::Register(*this);
}

ItemPreview* InventoryUi::preview() const {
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
  EmptyOldShop();
  Open();
  ShowShopList(SHOP_TYPE::DOLL);
  if (ItemPreview* preview = this->preview()) preview->BuildStoredChoices(true);
}

void InventoryUi::EnterCoinInventory() {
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
  if (currShop == SHOP_TYPE::COIN) {
    SetShown(dollarShop, false);
    SetShown(shop, true);
    SetShown(viewArea, true);
  } else if (currShop == SHOP_TYPE::KIT) {
    SetShown(KitShop, false);
    SetShown(shop, true);
  }
  if (engine::Transform* content = contentRect.get())
    for (int i = 0; i < content->childCount(); ++i)
      engine::Object::Destroy(&content->GetChild(i)->gameObject());
}

void InventoryUi::ShowShopList(SHOP_TYPE t) {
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
  if (t == prevShop) return;
  const std::string chosen = Lower(ShopTypeName(t));
  for (const engine::Ref<engine::GameObject>& button : ButtonImgs)
    if (engine::GameObject* b = button.get()) ShowTab(*b, Lower(b->name()) == chosen);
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

bool InventoryUi::showUnlockDiaglog(int price) {
  return Seam<CoinShopDoor>::current().CheckEnoughCoin(price);
}

void InventoryUi::FillList(SHOP_TYPE /*t*/) {}

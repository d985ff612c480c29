/*
 * Answers requests for the coin shop from the rest of the game. Awake installs a door that looks
 * the shop up at each call, and also listens to the coin bar. Requests end in ShowCoinTab, which
 * prefers the inventory's coin tab and otherwise opens the shop's own panel. The panel and its
 * open button are switched in opposite directions.
 */
#include "menus/shop/ShopCoinUI.h"

#include <memory>

#include "foundation/save/PlayerPersistentData.h"
#include "foundation/screens/NoticePanel.h"
#include "foundation/screens/NoticeTexts.h"
#include "foundation/screens/PopUpEvent.h"
#include "foundation/screens/ScreenHooks.h"
#include "foundation/screens/UIScene.h"
#include "foundation/wiring/CoinShopDoor.h"
#include "foundation/wiring/Seam.h"
#include "menus/inventory/InventoryUi.h"

namespace {

// The door as the shop answers it; the shop is looked up at each call, so the door outlives
// it harmlessly.
class ShopCoinDoor final : public CoinShopDoor {
 public:
  bool open() const override { return ServiceSlot<ShopCoinUI>::registered() != nullptr; }
  void ShowCoinTab() override {
    if (ShopCoinUI* shop = ServiceSlot<ShopCoinUI>::registered()) shop->ShowCoinTab();
  }
  bool CheckEnoughCoin(int price) override {
    if (ShopCoinUI* shop = ServiceSlot<ShopCoinUI>::registered())
      return shop->CheckEnoughCoin(price);
    // With no shop registered, the base class gives the answer.
    return CoinShopDoor::CheckEnoughCoin(price);
  }
  void ShowShopOpenButton(bool shown) override {
    if (ShopCoinUI* shop = ServiceSlot<ShopCoinUI>::registered()) shop->ShowShopOpenButton(shown);
  }
};

}  // namespace

void ShopCoinUI::Awake() {
  // Must run first, since the check below relies on what it registers; a duplicate shop stops
  // there and installs nothing.
  Singleton::Awake();
  if (!isInstance()) return;
  Seam<CoinShopDoor>::Register(std::make_unique<ShopCoinDoor>());
  ScreenHooks::coinBarClicked().Subscribe(*this, [this] { ShowCoinTab(); });
}

void ShopCoinUI::OnDestroy() {
  // The door is removed only if it is still this kind and no shop is registered, so a destroyed
  // duplicate does not cut off the living shop.
  if (dynamic_cast<ShopCoinDoor*>(&Seam<CoinShopDoor>::current()) &&
      ServiceSlot<ShopCoinUI>::registered() == nullptr)
    Seam<CoinShopDoor>::Register(nullptr);
}

bool ShopCoinUI::CheckEnoughCoin(int price) {
  const PlayerPersistentData* store = PlayerPersistentData::instance();
  // Checks without charging; a price equal to the balance passes, and a missing store counts as
  // too few coins.
  if (store && store->Coin() >= price) return true;
  NoticePanel::Instance().Show(NoticeTexts::kNotEnoughCoinInventory);
  ShowCoinTab();
  return false;
}

void ShopCoinUI::ShowCoinTab() {
  if (InventoryUi* inventory = InventoryUi::Instance())
    inventory->ShowCoins();
  else
    showShop();
}

void ShopCoinUI::showShop() {
  // An open panel is not opened twice, but the button is hidden in either case.
  if (UIScene* panel = panelShopCoin.get(); panel && !panel->gameObject().activeSelf())
    PopUpEvent::Instance().OnOpenClick(*panel);
  ShowShopOpenButton(false);
}

void ShopCoinUI::hideShop() {
  if (UIScene* panel = panelShopCoin.get(); panel && panel->gameObject().activeSelf())
    PopUpEvent::Instance().OnExitClick(*panel);
  // Shown even if the panel was already closed, so the way back into the shop remains.
  ShowShopOpenButton(true);
}

void ShopCoinUI::ShowShopOpenButton(bool shown) {
  if (engine::GameObject* button = shopOpenBtn.get()) button->SetActive(shown);
}

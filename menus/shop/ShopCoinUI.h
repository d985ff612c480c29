#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "foundation/wiring/Singleton.h"

class UIScene;

// The coin shop: the panel of coin offers that a screen opens when the player is short of
// coins, and the button that opens it. One lives for the whole run of the app, on the
// persistent canvas, and answers the coin shop's door (CoinShopDoor) while it stands. In the
// menu the shop is the inventory's coin tab.
class ShopCoinUI : public Singleton<ShopCoinUI> {
 public:
  // Set on the persistent canvas.
  engine::Ref<UIScene> panelShopCoin;           // the coin offers, opened as a popup
  engine::Ref<engine::GameObject> shopOpenBtn;  // opens the shop

  // Registers the door (a duplicate destroys itself and registers nothing).
  void Awake() override;
  // Gives the door back to its default.
  void OnDestroy() override;

  // Whether the coins cover `price`. When they do not: the toast "Not enough coin, get more
  // coin here" (as the door's default says it) and the coin shop (the inventory's coin tab in
  // the menu).
  bool CheckEnoughCoin(int price);
  // The coin shop: the inventory's coin tab where the inventory stands, else the panel.
  void ShowCoinTab();
  void showShop();
  void hideShop();
  void ShowShopOpenButton(bool shown);
};

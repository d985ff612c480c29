/*
 * Ties two cell classes to their screens: setItem stores the screen and passes the item data on to
 * Fill, and clickItem sends the tap back to that screen.
 */
#include "first_generation_ui/shop/IngameShopUI.h"
#include "first_generation_ui/shop/MenuShopUI.h"
#include "first_generation_ui/shop/ShopItemMenu.h"
#include "first_generation_ui/shop/ShopItemUI.h"

void ShopItemMenu::setItem(int itemId, const std::string& name, int itemPrice, SHOP_TYPE kind,
                           MenuShopUI& screen) {
  shopUI = screen;
  Fill(itemId, name, itemPrice, kind);
}

void ShopItemMenu::clickItem() {
  // Stops a tap on an owned item before it can reach the purchase.
  if (Owned()) return;
  if (MenuShopUI* screen = shopUI.get()) screen->showUnlockDiaglog(itemString, price, *this);
}

void ShopItemUI::setItem(int itemId, const std::string& name, int itemPrice, SHOP_TYPE kind,
                         IngameShopUI& screen) {
  ingameShopUI = screen;
  Fill(itemId, name, itemPrice, kind);
}

void ShopItemUI::clickItem() {
  IngameShopUI* screen = ingameShopUI.get();
  // Both applying and buying go through the screen, so without one the tap does nothing.
  if (!screen) return;
  if (Owned())
    screen->useItem(id, t);
  else
    screen->showUnlockDiaglog(itemString, price, *this);
}

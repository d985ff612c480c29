/*
 * Builds the coin shop popup, its list of offers and the button that opens it. BuildCoinOffers
 * makes a vertical list whose taps go to one Shop_GridItemEvent on the list, and fills it with the
 * free offer. BuildCoinShop places that list in a panel and adds ShopCoinUI to the root. The close
 * button and the plus button on the coin pane both call that component, which holds the popup's
 * scene.
 */
#include "content/screens/shop/CoinShop.h"

#include <string>

#include "content/screens/UiParts.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "foundation/screens/PopUpEvent.h"
#include "foundation/screens/UIScene.h"
#include "foundation/widgets/AnimatedButton.h"
#include "foundation/widgets/CoinPane.h"
#include "menus/shop/ShopCoinUI.h"
#include "menus/shop/ShopPurchaseItem.h"
#include "menus/shop/Shop_GridItemEvent.h"

using namespace ui_parts;

namespace {

constexpr engine::Color kGold{1.0f, 0.86f, 0.3f, 1.0f};

// The free offer: coins for a rewarded ad. Its video button is the cell's "SecondItem".
void BuildFreeOffer(engine::Transform& list) {
  engine::Image& cell =
      Picture("FreeCoinOffer", list, "ui/shop/offer", {0.0f, 0.0f}, {820.0f, 240.0f});
  cell.gameObject().AddComponent<ShopPurchaseItem>();
  // The icon, like the amount and the video picture, ignores raycasts, so a tap on it reaches the
  // cell or the watch button behind it.
  Picture("Icon", cell.transform(), "ui/shop/coin_pile", {-280.0f, 0.0f}, {200.0f, 180.0f})
      .raycastTarget = false;
  Label("Amount", cell.transform(), "+" + std::to_string(ShopPurchaseItem::kFreeCoins), 70,
        {-30.0f, 30.0f}, {320.0f, 100.0f}, engine::TextAnchor::MiddleCenter, kGold)
      .raycastTarget = false;
  Label("Caption", cell.transform(), {}, 40, {-30.0f, -50.0f}, {320.0f, 70.0f}).localizationKey =
      "Free coins";
  // This is a picture without a click handler of its own: it is told apart by its tag, and its
  // taps are left to the list's handler.
  engine::Image& watch =
      Picture("Watch", cell.transform(), "ui/button_green", {250.0f, 0.0f}, {250.0f, 130.0f});
  watch.gameObject().SetTag("SecondItem");
  Picture("Video", watch.transform(), "ui/ingame/icon_video", {0.0f, 0.0f}, {90.0f, 90.0f})
      .raycastTarget = false;
}

}  // namespace

engine::RectTransform& BuildCoinOffers(engine::Transform& parent) {
  engine::RectTransform& list = Node("CoinOffers", parent, {0.0f, 0.0f}, {860.0f, 900.0f});
  auto& column = list.gameObject().AddComponent<engine::VerticalLayoutGroup>();
  column.spacing = 30.0f;
  column.childAlignment = engine::TextAnchor::UpperCenter;
  // With both expansions off, the cells aren't stretched to share out the list's spare space, and
  // the 30 units of spacing hold.
  column.childForceExpandWidth = false;
  column.childForceExpandHeight = false;
  // The handler needs a target for the taps between the cells.
  list.gameObject().AddComponent<engine::Image>().color = engine::Color::clear();
  list.gameObject().AddComponent<Shop_GridItemEvent>();
  BuildFreeOffer(list.transform());
  return list;
}

ShopCoinUI& BuildCoinShop(engine::Transform& root, CoinPane& pane) {
  engine::BuildScope scope;
  const auto [popupRoot, scene] = StartPopup("CoinShop", root);
  engine::Image& panel =
      Picture("Panel", popupRoot.transform(), "ui/panel", {0.0f, 0.0f}, {920.0f, 1200.0f});
  Label("Title", panel.transform(), {}, 72, {0.0f, 500.0f}, {700.0f, 120.0f}).localizationKey =
      "Coin Shop";
  // Lowered by 40, the 900 high list spans y -490 to 410 in the panel, clear of the title, whose
  // box starts at 440.
  BuildCoinOffers(panel.transform()).SetAnchoredPosition({0.0f, -40.0f});
  AnimatedButton& close =
      Button("Close", panel.transform(), "ui/close", {400.0f, 540.0f}, {120.0f, 120.0f});
  scene.backButton = close;

  // The component goes on the root rather than on the popup, so it stays reachable for the open
  // button while the popup is closed.
  auto& shop = root.gameObject().AddComponent<ShopCoinUI>();
  shop.panelShopCoin = scene;
  const engine::Ref<ShopCoinUI> target = shop;
  close.builtOnClick().Subscribe(close, [target] {
    if (target) target->hideShop();
  });

  // The open button beside the coin pane's count.
  AnimatedButton& open =
      Button("ShopOpen", pane.transform(), "ui/shop/plus", {150.0f, 0.0f}, {80.0f, 80.0f});
  open.onClick().Subscribe(open, [target] {
    if (target) target->ShowCoinTab();
  });
  shop.shopOpenBtn = &open.gameObject();

  // Puts the popup to rest once its content and back button are in place; ShopCoinUI opens it
  // later.
  Rest(scene);
  return shop;
}

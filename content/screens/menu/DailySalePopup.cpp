/*
 * Builds the daily sale: a popup with empty offer places, and four cell builders that the
 * DailySale component receives as templates. No cell is made here; a builder runs when its
 * template is used, first adding its own cell component, then calling BuildCellBase for the shared
 * card, buy buttons and sold overlay, and last adding the pictures and amounts of its kind. The
 * DailySale sits on the root while all that is visible sits on the "UI" child, and only that child
 * is switched off at the end.
 */
#include "content/screens/menu/DailySalePopup.h"

#include <string>

#include "content/screens/UiParts.h"
#include "content/screens/menu/DailyPrizeView.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Art.h"
#include "foundation/widgets/AnimatedButton.h"
#include "menus/daily/DailySale.h"
#include "menus/daily/DailySaleChildUI.h"

using namespace ui_parts;

namespace {

constexpr engine::Color kDim{0.03f, 0.02f, 0.1f, 0.78f};
constexpr engine::Color kDark{0.23f, 0.15f, 0.08f, 1.0f};
constexpr glm::vec2 kCell{300.0f, 380.0f};

// The parts every cell has: its card, the two buy buttons and the sold overlay.
DailySaleChildUI& BuildCellBase(engine::GameObject& root, DailySaleChildUI& cell) {
  // Works on the base type, so one function serves the four kinds of cell; the caller must have
  // added its component to `root` already.
  auto& rect = root.AddComponent<engine::RectTransform>();
  rect.SetSizeDelta(kCell);
  engine::Transform& t = root.transform();
  Picture("Card", t, "ui/daily/offer", {0.0f, 0.0f}, kCell).raycastTarget = false;
  AnimatedButton& coinBuy =
      Button("BuyCoin", t, "ui/button_green", {0.0f, -140.0f}, {240.0f, 90.0f});
  Picture("Coin", coinBuy.transform(), "ui/coin", {-80.0f, 0.0f}, {56.0f, 56.0f}).raycastTarget =
      false;
  cell.coinTxt = Label("Price", coinBuy.transform(), {}, 40, {24.0f, 0.0f}, {150.0f, 70.0f});
  AnimatedButton& adBuy =
      Button("BuyAd", t, "ui/button_yellow", {0.0f, -140.0f}, {240.0f, 90.0f}, "Free");
  Picture("Video", adBuy.transform(), "ui/menu/video_button", {-86.0f, 0.0f}, {56.0f, 56.0f})
      .raycastTarget = false;
  // Coin first, ad second. The two buttons share one spot and size, so the cell has to show only
  // the one that fits the offer; both report to the same PressedBuyBtn, which must tell the ways
  // of paying apart by itself.
  cell.buyBtn = {&coinBuy.gameObject(), &adBuy.gameObject()};
  const engine::Ref<DailySaleChildUI> target = cell;
  for (AnimatedButton* button : {&coinBuy, &adBuy})
    button->onClick().Subscribe(*button, [target] {
      if (target) target->PressedBuyBtn();
    });
  // Over the buy buttons, so a taken offer cannot be pressed again.
  engine::Image& sold = Picture("Sold", t, "ui/daily/sold", {0.0f, 0.0f}, kCell);
  sold.raycastTarget = true;
  Label("Text", sold.transform(), {}, 48, {0.0f, 0.0f}, {240.0f, 80.0f}).localizationKey = "Sold";
  // A new cell starts unsold; lockObj is the handle by which the cell can bring the overlay up.
  sold.gameObject().SetActive(false);
  cell.lockObj = &sold.gameObject();
  return cell;
}

// An empty, dark amount label for the light card; the cell's component gets the reference and
// fills in the text.
engine::Text& Amount(engine::Transform& t, glm::vec2 at, int size = 44) {
  return Label("Amount", t, {}, size, at, {260.0f, 64.0f}, engine::TextAnchor::MiddleCenter, kDark);
}

void BuildCoinCell(engine::GameObject& root) {
  auto& cell = root.AddComponent<DailySaleChildCoin>();
  BuildCellBase(root, cell);
  Picture("Coins", root.transform(), "ui/coin", {0.0f, 50.0f}, {150.0f, 150.0f}).raycastTarget =
      false;
  cell.coinAmountTxt = Amount(root.transform(), {0.0f, -60.0f});
}

void BuildItemCell(engine::GameObject& root) {
  auto& cell = root.AddComponent<DailySaleChildItem>();
  BuildCellBase(root, cell);
  // The icons are indexed by kit, 0 to 2, so the cell can swap its single picture to the kit on
  // offer. The picture starts with kit 0 only so that it has some art before that.
  for (int kit = 0; kit < 3; ++kit)
    cell.icon[static_cast<std::size_t>(kit)] =
        engine::Art::LoadSprite(KitArt(kit), 150, 150, 100.0f);
  cell.spriteIcon = Picture("Kit", root.transform(), KitArt(0), {0.0f, 50.0f}, {150.0f, 150.0f});
  cell.spriteIcon->raycastTarget = false;
  cell.amountTxt = Amount(root.transform(), {0.0f, -60.0f});
}

void BuildAllItemCell(engine::GameObject& root) {
  auto& cell = root.AddComponent<DailySaleChildAllItem>();
  BuildCellBase(root, cell);
  for (int kit = 0; kit < 3; ++kit) {
    // Centres the three kits: x is -90, 0 and 90. With pictures 84 wide that leaves 6 units
    // between them.
    const float x = (static_cast<float>(kit) - 1.0f) * 90.0f;
    Picture("Kit", root.transform(), KitArt(kit), {x, 50.0f}, {84.0f, 84.0f}).raycastTarget = false;
    cell.itemAmountTxts[static_cast<std::size_t>(kit)] = Amount(root.transform(), {x, -20.0f}, 34);
  }
}

void BuildItemAndCoinCell(engine::GameObject& root) {
  auto& cell = root.AddComponent<DailySaleChildItemAndCoin>();
  BuildCellBase(root, cell);
  for (int kit = 0; kit < 3; ++kit) {
    const float x = (static_cast<float>(kit) - 1.0f) * 90.0f;
    Picture("Kit", root.transform(), KitArt(kit), {x, 80.0f}, {76.0f, 76.0f}).raycastTarget = false;
    // The order of these calls matters, as amountTxt is a plain list: entries 0 to 2 are the kits'
    // amounts and the coin amount, pushed after the loop, is entry 3.
    cell.amountTxt.push_back(&Amount(root.transform(), {x, 22.0f}, 30));
  }
  Picture("Coin", root.transform(), "ui/coin", {-60.0f, -50.0f}, {56.0f, 56.0f}).raycastTarget =
      false;
  cell.amountTxt.push_back(&Amount(root.transform(), {30.0f, -50.0f}, 36));
}

}  // namespace

DailySale& BuildDailySalePopup(engine::Transform& canvas, engine::Transform& homeCountdown) {
  engine::BuildScope scope;
  engine::RectTransform& root = FullNode("DailySale", canvas);
  auto& sale = root.gameObject().AddComponent<DailySale>();
  sale.canDestroyOnLoad = true;
  sale.scriptableObjectDailyDeal =
      engine::Resources::Load<ScriptableObjectDailyDeal>("SO/ScriptableObjectDailyDeal");
  sale.cellTemplates = {engine::Prefab{"SaleCoin", BuildCoinCell},
                        engine::Prefab{"SaleItem", BuildItemCell},
                        engine::Prefab{"SaleAllItem", BuildAllItemCell},
                        engine::Prefab{"SaleItemAndCoin", BuildItemAndCoinCell}};
  // The sale keeps the label's text component, so `homeCountdown` has to be the object that
  // carries the Text itself, not a parent of it.
  sale.timeCountDownHome = homeCountdown.gameObject().GetComponent<engine::Text>();

  // The popup lies on a child, so the sale's countdown runs while it is hidden.
  engine::RectTransform& ui = FullNode("UI", root.transform());
  Dim("Mask", ui.transform(), kDim).raycastTarget = true;
  engine::Image& body =
      Picture("Popup", ui.transform(), "ui/panel", {0.0f, 0.0f}, {820.0f, 980.0f});
  Label("Heading", body.transform(), {}, 72, {0.0f, 405.0f}, {700.0f, 110.0f}).localizationKey =
      "Daily Sale";
  sale.timeCountDown = Label("Countdown", body.transform(), {}, 46, {0.0f, 315.0f}, {600.0f, 70.0f},
                             engine::TextAnchor::MiddleCenter, {1.0f, 0.86f, 0.3f, 1.0f});
  for (std::size_t i = 0; i < sale.contents.size(); ++i) {
    // Fills two columns row by row: offers 0 and 1 stand at (-150, 100) and (150, 100), offers 2
    // and 3 at (-150, -230) and (150, -230). Each place is 0.7 of a cell, 210 by 266.
    const float x = (i % 2 == 0 ? -1.0f : 1.0f) * 150.0f;
    const float y = i < 2 ? 100.0f : -230.0f;
    sale.contents[i] =
        &Node("Offer" + std::to_string(i), body.transform(), {x, y}, kCell * 0.7f).transform();
  }
  AnimatedButton& back =
      Button("Back", body.transform(), "ui/close", {360.0f, 440.0f}, {120.0f, 120.0f});
  const engine::Ref<DailySale> target = sale;
  back.onClick().Subscribe(back, [target] {
    // The handle is tested at the tap, so a sale that is already gone is not called.
    if (target) target->Hide();
  });
  sale.backBtn = &back.transform();
  sale.popup = &body.transform();
  sale.ui = &ui.gameObject();
  ui.gameObject().SetActive(false);
  return sale;
}

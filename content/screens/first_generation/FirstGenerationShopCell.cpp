/*
 * Builds one shop cell for both shops. Build fills the fields of the common base,
 * FirstGenerationItemCell, and the Prefab template decides which concrete cell component goes on
 * the root. Taps on the card and on the price both end in the cell's clickItem.
 */
#include "content/screens/first_generation/FirstGenerationShopCell.h"

#include "content/screens/UiParts.h"
#include "content/screens/first_generation/FirstGenerationMenu.h"
#include "content/screens/first_generation/KitParts.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "first_generation_ui/kit/KitSprite.h"
#include "first_generation_ui/shop/ShopItemMenu.h"
#include "first_generation_ui/shop/ShopItemUI.h"
#include "foundation/widgets/AnimatedButton.h"

using namespace ui_parts;

namespace first_generation_shop_cell {
namespace {

void Build(engine::GameObject& root, FirstGenerationItemCell& cell) {
  engine::Transform& t = root.transform();
  const engine::Ref<FirstGenerationItemCell> self(cell);
  // Shared by the card and the price button, so tapping the price acts like tapping the card.
  const auto tap = [self] {
    if (self) self->clickItem();
  };
  KitButton("Body", t, "card", {0.0f, 0.0f}, kSize, {}, tap);
  KitSprite& icon = KitPicture("Icon", t, "doll0", {0.0f, 30.0f}, {200.0f, 200.0f});
  // The icon covers much of the card; with hits turned off, taps on it reach the button
  // underneath.
  icon.image().raycastTarget = false;
  icon.image().preserveAspect = true;
  cell.sprItem = icon;
  cell.labelName = Label("Name", t, {}, 30, {0.0f, 118.0f}, {220.0f, 44.0f},
                         engine::TextAnchor::MiddleCenter, {0.11f, 0.11f, 0.11f, 1.0f});

  // The lock and the price hang under one node, so the cell can hide both by switching the locker.
  engine::RectTransform& locker = FullNode("Locker", t);
  cell.locker = &locker.gameObject();
  KitPicture("Lock", locker.transform(), "lock", {0.0f, 30.0f}, {84.0f, 98.0f})
      .image()
      .raycastTarget = false;
  AnimatedButton& price =
      KitButton("Price", locker.transform(), "btn_xam", {0.0f, -110.0f}, {200.0f, 64.0f}, {}, tap);
  // Relies on KitButton putting a KitSprite on the button's own object, since the result is
  // dereferenced without a check.
  cell.sprPrice = *price.gameObject().GetComponent<KitSprite>();
  cell.labelPrice = Label("Amount", price.transform(), {}, 32, {0.0f, 2.0f}, {180.0f, 52.0f});
}

}  // namespace

template <class Cell>
engine::Prefab Prefab() {
  return {"FirstGenerationShopCell", [](engine::GameObject& root) {
            // The root gets its RectTransform and size before the cell component and the children
            // that are laid out in it.
            root.AddComponent<engine::RectTransform>().SetSizeDelta(kSize);
            Build(root, root.AddComponent<Cell>());
          }};
}

// The template's body is visible in this source alone, so each cell kind needs an explicit
// instantiation here; a new kind without one fails to link.
template engine::Prefab Prefab<ShopItemMenu>();
template engine::Prefab Prefab<ShopItemUI>();

}  // namespace first_generation_shop_cell

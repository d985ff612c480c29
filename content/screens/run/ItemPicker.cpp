/*
 * Builds the item picker of a run: a panel with a scrolling grid of cells, a title and a close
 * button. The builder gives Recycled_IngameShopUI templates for the grid and its cells, then makes
 * the pane they appear in. The picker sits on a holder and the pane is a child of it with its own
 * UIScene. The pane is left at rest, and the picker is returned for the caller to pass on.
 */
#include "content/screens/run/ItemPicker.h"

#include "content/screens/ShopItemCell.h"
#include "content/screens/UiParts.h"
#include "content/screens/run/IngameParts.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/lists/IngameShop_GridItemEvent.h"
#include "foundation/lists/Recycled_ShopItemUI.h"
#include "gameplay/screens/Recycled_IngameShopUI.h"
#include "menus/pager/ScrollEvent.h"

using namespace ingame_parts;

namespace {

constexpr glm::vec2 kPanelSize{1040.0f, 1180.0f};
// Placed 60 below the panel's centre, the view reaches from -540 to 420, clear of the title, which
// starts at 450.
constexpr glm::vec2 kViewSize{980.0f, 960.0f};
constexpr glm::vec2 kSpacing{34.0f, 40.0f};
constexpr int kColumns = 3;

// One grid: anchored at the top of the view, cells three to a row from the top left.
void BuildGrid(engine::GameObject& root) {
  auto& rect = root.AddComponent<engine::RectTransform>();
  // Stretched between the parent's top corners, so a width delta of 0 means the full width of the
  // view.
  rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  // With the pivot on the top edge, added height grows downwards and the first row stays in place.
  rect.SetPivot({0.5f, 1.0f});
  rect.SetSizeDelta({0.0f, shop_item_cell::kSize.y});
  rect.SetAnchoredPosition({0.0f, 0.0f});
  ui_parts::ColumnGrid(rect, shop_item_cell::kSize, kSpacing, kColumns, 20.0f).padding.bottom =
      20.0f;
}

}  // namespace

Recycled_IngameShopUI& BuildItemPicker(engine::Transform& canvas) {
  // The selection slots' keeper: a cell without a picture.
  engine::GameObject::Create("Test_ShopItemUI", &canvas)->AddComponent<Recycled_ShopItemUI>();

  engine::RectTransform& holder = ui_parts::FullNode("IngameShopUI", canvas);
  auto& picker = holder.gameObject().AddComponent<Recycled_IngameShopUI>();
  // No grid is built here: the picker gets a name and a function that sets one up, and below it
  // the prefab for the cells.
  picker.gridTemplate = {"Grid", BuildGrid};
  picker.cellTemplate = shop_item_cell::Prefab();

  // Being a child of the holder, the pane can be hidden while the picker's own object stays
  // active.
  engine::RectTransform& root = ui_parts::FullNode("IngameShopPane", holder.transform());
  auto& pane = root.gameObject().AddComponent<UIScene>();
  ui_parts::Dim("Mask", root.transform(), {0.03f, 0.02f, 0.1f, 0.6f});
  engine::Image& body = ui_parts::Picture("Body", root.transform(), "ui/shop/picker_panel",
                                          {0.0f, 40.0f}, kPanelSize, {0.5f, 0.0f});
  engine::Transform& panel = body.transform();
  picker.lbBanner = Caption("Title", panel, "selectdoll", 64, {0.0f, 500.0f}, {660.0f, 100.0f},
                            engine::TextAnchor::MiddleCenter, {0.2f, 0.12f, 0.42f, 1.0f});
  AnimatedButton& close = IconButton("Close", panel, "ui/ingame/button_round_red", "ui/close",
                                     {450.0f, 510.0f}, 110.0f);
  const engine::Ref<Recycled_IngameShopUI> target = picker;
  // Closing goes through the picker's hide() and not straight to the pane.
  close.onClick().Subscribe(close, [target] {
    if (target) target->hide();
  });

  engine::RectTransform& view = ui_parts::Node("View", panel, {0.0f, -60.0f}, kViewSize);
  ui_parts::MaskedView(view);
  auto& scroll = view.gameObject().AddComponent<engine::ScrollRect>();
  scroll.horizontal = false;
  scroll.movementType = engine::ScrollRect::MovementType::Clamped;
  auto& clicks = view.gameObject().AddComponent<IngameShop_GridItemEvent>();
  // Brings each grid the picker shows back to its start.
  auto& pager =
      engine::GameObject::Create("ScrollEvent", &holder.transform())->AddComponent<ScrollEvent>();
  pager.canDestroyOnLoad = true;
  // The pager hangs on the holder, outside the pane; the view's click handler reaches it through
  // this field.
  clicks.scrollEvent = pager;

  picker.ingameShopPane = pane;
  pane.wipedList = {&body.rectTransform()};
  // One position for the one entry of wipedList. At y -1180 - 80 = -1260 the body's top edge is at
  // least 80 below the bottom of the screen, so no part of the panel shows.
  pane.wipedPosList = {{0.0f, -kPanelSize.y - 80.0f}};
  Rest(pane);
  return picker;
}

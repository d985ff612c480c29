/*
 * Builds the in-run item picker: a dimmed full-screen dialog with a banner and a three-column grid
 * that scrolls vertically. Cells are not made here. The picker receives the grid object and a cell
 * prefab to fill it with. The IngameShopUI component sits on the root while showing and hiding
 * concern the child dialog, so the component's own object stays active when the picker is closed.
 */
#include "content/screens/UiParts.h"
#include "content/screens/first_generation/FirstGenerationRunParts.h"
#include "content/screens/first_generation/FirstGenerationRunScreens.h"
#include "content/screens/first_generation/FirstGenerationShopCell.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "first_generation_ui/kit/KitGrid.h"
#include "first_generation_ui/kit/KitScrollView.h"
#include "first_generation_ui/shop/IngameShopUI.h"

namespace {

constexpr glm::vec2 kPanelSize{1000.0f, 1200.0f};
constexpr glm::vec2 kViewSize{960.0f, 900.0f};
constexpr int kColumns = 3;

}  // namespace

IngameShopUI& BuildFirstGenerationPicker(engine::Transform& canvas) {
  engine::RectTransform& root = ui_parts::FullNode("IngameShopUI", canvas);
  auto& picker = root.gameObject().AddComponent<IngameShopUI>();
  engine::RectTransform& dialog = ui_parts::FullNode("Dialog", root.transform());
  ui_parts::Dim("Mask", dialog.transform(), {0.0f, 0.0f, 0.0f, 0.6f});
  engine::Image& panel = ui_parts::Picture("Panel", dialog.transform(), "first_generation/panel",
                                           {0.0f, 0.0f}, kPanelSize);
  engine::Transform& body = panel.transform();
  picker.lbBanner =
      &first_generation_run_parts::Text("Banner", body, 60, {0.0f, 530.0f}, {800.0f, 100.0f});

  engine::RectTransform& view = ui_parts::Node("View", body, {0.0f, -90.0f}, kViewSize);
  view.gameObject().AddComponent<engine::RectMask2D>();
  auto& scroll = view.gameObject().AddComponent<engine::ScrollRect>();
  scroll.horizontal = false;
  view.gameObject().AddComponent<KitScrollView>();
  engine::RectTransform& grid = engine::RectTransform::Create("Grid", &view.transform());
  // Stretched along the top edge with the pivot at the top, the grid takes the view's width and
  // grows downward.
  grid.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  grid.SetPivot({0.5f, 1.0f});
  grid.SetSizeDelta({0.0f, first_generation_shop_cell::kSize.y});
  auto& layout = grid.gameObject().AddComponent<KitGrid>();
  // 960 / 3 gives 320 per column, so a 280-wide cell leaves a 40 gap; the rows are 300 + 20 = 320
  // high.
  layout.cellWidth = kViewSize.x / kColumns;
  layout.cellHeight = first_generation_shop_cell::kSize.y + 20.0f;
  layout.maxPerLine = kColumns;
  scroll.content = &grid;
  picker.grid = &grid.gameObject();
  picker.shopItemUIPrefab = first_generation_shop_cell::Prefab<ShopItemUI>();

  AnimatedButton& close =
      ui_parts::Button("Close", body, "ui/close", {430.0f, 530.0f}, {100.0f, 100.0f});
  // The handler holds a Ref and tests it, so a click after the picker is gone does nothing.
  const engine::Ref<IngameShopUI> target = picker;
  close.onClick().Subscribe(close, [target] {
    if (target) target->hide();
  });
  picker.dialog = &dialog.gameObject();
  // Closed last, once the parts are built and wired.
  dialog.gameObject().SetActive(false);
  return picker;
}

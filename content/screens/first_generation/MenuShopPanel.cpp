/*
 * Builds the menu's shop: a dialog with four category buttons over a single scrolling grid. The
 * categories share that grid, and a tap calls the matching show method of MenuShopUI, which has
 * the grid object and the cell prefab to fill it. The menu's own button opens the shop on the
 * dolls.
 */
#include "content/screens/first_generation/MenuShopPanel.h"

#include <array>

#include "content/screens/UiParts.h"
#include "content/screens/first_generation/FirstGenerationShopCell.h"
#include "content/screens/first_generation/KitParts.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "first_generation_ui/kit/KitGrid.h"
#include "first_generation_ui/kit/KitScrollView.h"
#include "first_generation_ui/kit/KitSprite.h"
#include "first_generation_ui/shop/MenuShopUI.h"
#include "foundation/widgets/AnimatedButton.h"

using namespace ui_parts;

namespace {

constexpr glm::vec2 kPanel{960.0f, 1500.0f};
constexpr glm::vec2 kCategory{210.0f, 100.0f};
constexpr int kColumns = 3;

// Ties a button's node name and caption to the shop method it calls, so the buttons can be made in
// one loop.
struct Category {
  const char* name;
  const char* caption;
  void (MenuShopUI::*show)();
};
constexpr std::array<Category, 4> kCategories{
    {{"Dolls", "Doll", &MenuShopUI::ShowShopChar},
     {"Vehicles", "Vehicle", &MenuShopUI::ShowShopVehicle},
     {"Kits", "Kit", &MenuShopUI::ShowShopItem},
     {"Props", "Props", &MenuShopUI::ShowShopProp}}};

// A category button: its tap first, then the chosen look (second child) and the look while
// another category shows (third child).
engine::GameObject& CategoryButton(engine::Transform& row, int index, MenuShopUI& shop) {
  const Category& category = kCategories[static_cast<std::size_t>(index)];
  // Centres four buttons with gaps of 16: the step is 226, so index 0 is at -339 and index 3 at
  // 339. The 1.5 is the middle of indexes 0 to 3 and has to change with the number of categories.
  const float x = (static_cast<float>(index) - 1.5f) * (kCategory.x + 16.0f);
  engine::RectTransform& root = Node(category.name, row, {x, 0.0f}, kCategory);
  const engine::Ref<MenuShopUI> target(shop);
  // The method pointer is copied into the handler, and the shop is reached through a Ref that is
  // tested first.
  KitButton("Tap", root.transform(), "btn_xanh_duong", {0.0f, 0.0f}, kCategory, category.caption,
            [target, show = category.show] {
              if (MenuShopUI* s = target.get()) (s->*show)();
            });
  // The order of the names fixes the child positions, so "Chosen" has to stay before "Other" and
  // both after the tap button.
  for (const char* look : {"Chosen", "Other"}) {
    // Both marks are strips of 170 × 10 in the same place, centred 8 below the button's lower
    // edge; they differ by sprite, green or grey being chosen from the name's first letter.
    KitSprite& mark = KitPicture(look, root.transform(), look[0] == 'C' ? "btn_xanh" : "btn_xam",
                                 {0.0f, -kCategory.y * 0.5f - 8.0f}, {kCategory.x - 40.0f, 10.0f});
    mark.image().raycastTarget = false;
  }
  return root.gameObject();
}

}  // namespace

void BuildMenuShopPanel(FirstGenerationMenu& menu) {
  // The shop stays active so that it wakes with the scene; its dialog shows and hides.
  auto& shop = engine::GameObject::Create("MenuShopUI", menu.canvas)->AddComponent<MenuShopUI>();
  const engine::Ref<MenuShopUI> target(shop);
  engine::RectTransform& dialog = BuildKitDialog(menu, "ShopDialog", "shopcoin", kPanel, [target] {
    if (target) target->hide();
  });
  engine::Transform& body = DialogBody(dialog);

  engine::RectTransform& row =
      Node("Categories", body, {0.0f, kPanel.y * 0.5f - 210.0f}, {kPanel.x - 60.0f, kCategory.y});
  // The buttons are stored in the order of kCategories, so an index in buttonsCategory means the
  // same category as in that table.
  for (int i = 0; i < static_cast<int>(kCategories.size()); ++i)
    shop.buttonsCategory.push_back(&CategoryButton(row.transform(), i, shop));

  engine::RectTransform& viewport =
      Node("Viewport", body, {0.0f, -110.0f}, {kPanel.x - 80.0f, kPanel.y - 420.0f});
  viewport.gameObject().AddComponent<engine::RectMask2D>();
  // The clear image draws nothing but gives the viewport a surface for pointer hits, so a drag can
  // also start between the cells.
  viewport.gameObject().AddComponent<engine::Image>().color = engine::Color::clear();
  // Three cells of 280 make the grid 840 wide in a viewport of 880. It starts with no height and
  // hangs from the top, as its cells come later.
  engine::RectTransform& gridRect =
      Node("ShopGrid", viewport.transform(), {0.0f, 0.0f},
           {kColumns * first_generation_shop_cell::kSize.x, 0.0f}, {0.5f, 1.0f});
  auto& grid = gridRect.gameObject().AddComponent<KitGrid>();
  grid.cellWidth = first_generation_shop_cell::kSize.x;
  // The extra 10 separates the rows: 300 + 10 = 310 from one to the next.
  grid.cellHeight = first_generation_shop_cell::kSize.y + 10.0f;
  grid.maxPerLine = kColumns;
  auto& scroll = viewport.gameObject().AddComponent<engine::ScrollRect>();
  scroll.content = gridRect;
  scroll.viewport = viewport;
  scroll.horizontal = false;
  viewport.gameObject().AddComponent<KitScrollView>();

  shop.grid = &gridRect.gameObject();
  // The menu's cell kind goes in here; the layout is the one the run's picker uses, with
  // ShopItemMenu handling the taps.
  shop.shopItemUIPrefab = first_generation_shop_cell::Prefab<ShopItemMenu>();
  shop.shopdialog = &dialog.gameObject();
  shop.menuPanel = menu.menuPanel;

  // Opening goes through a category's show method, so the grid has a category to display from the
  // start.
  AddMenuButton(menu, "ShopButton", "shopcoin", [target] {
    if (target) target->ShowShopChar();
  });
}

/*
 * Builds the achievements dialog of the first-generation menu and its entry in the menu's button
 * row. The dialog's labels, total bar, grid and scroll view are stored in the menu controller,
 * whose HideAchie and ShowAchie the close and menu buttons call. No row is made here: BuildCell is
 * handed over as a prefab and builds one row each time it is run on an object.
 */
#include "content/screens/UiParts.h"
#include "content/screens/first_generation/FirstGenerationPanels.h"
#include "content/screens/first_generation/KitParts.h"
#include "engine/core/GameObject.h"
#include "first_generation_ui/AchievementProgress.h"
#include "first_generation_ui/kit/KitGrid.h"
#include "first_generation_ui/kit/KitScrollView.h"
#include "first_generation_ui/menu/AchievementItem.h"
#include "first_generation_ui/menu/MenuMultilang.h"
#include "first_generation_ui/menu/MenuUIController.h"
#include "foundation/widgets/AnimatedButton.h"

using namespace ui_parts;

namespace {

constexpr glm::vec2 kCell{840.0f, 210.0f};
constexpr glm::vec2 kPanel{960.0f, 1500.0f};
constexpr engine::Color kInk{0.11f, 0.11f, 0.11f, 1.0f};

// Turns a bare object into a finished row. The rectangle is added first because the children are
// laid out against it, and the item component collects the parts as they are made.
void BuildCell(engine::GameObject& root) {
  engine::Transform& cell = root.transform();
  root.AddComponent<engine::RectTransform>().SetSizeDelta(kCell);
  auto& item = root.AddComponent<AchievementItem>();
  KitPicture("Back", cell, "cell", {0.0f, 0.0f}, kCell).image().raycastTarget = false;
  item.sprIcon = KitPicture("Icon", cell, "achie0", {-340.0f, 0.0f}, {120.0f, 120.0f});
  item.lbDesc = Label("Desc", cell, {}, 36, {-40.0f, 50.0f}, {460.0f, 80.0f},
                      engine::TextAnchor::MiddleLeft, kInk);
  item.lbPrize = Label("Prize", cell, {}, 34, {-120.0f, -20.0f}, {300.0f, 50.0f},
                       engine::TextAnchor::MiddleLeft, {0.85f, 0.55f, 0.05f, 1.0f});
  // -40 - 230 = -270 is the bar's left edge. Adding half the width turns it into the centre that
  // KitPicture expects, so the edge stays put if kCellBarWidth changes: a width of 400 would give
  // a centre of -70.
  KitPicture("ProgressBack", cell, "bar_bg",
             {-40.0f - 230.0f + achievement_progress::kCellBarWidth * 0.5f, -70.0f},
             {achievement_progress::kCellBarWidth, 30.0f});
  // Starts empty, with width 0. The pivot on its left edge makes it grow to the right from -270,
  // in line with the background.
  KitSprite& bar = KitPicture("Progress", cell, "bar", {-270.0f, -70.0f}, {0.0f, 30.0f});
  bar.image().rectTransform().SetPivot({0.0f, 0.5f});
  item.prog = bar;
  const engine::Ref<AchievementItem> self(item);
  AnimatedButton& button =
      KitButton("Button", cell, "btn_xam", {300.0f, 0.0f}, {210.0f, 90.0f}, {}, [self] {
        if (self) self->TakePrize();
      });
  // KitButton puts the KitSprite on the button's own object, so this lookup finds one.
  item.achiButton = *button.gameObject().GetComponent<KitSprite>();
  item.buttonCol = item.achiButton->image();
  item.lbButton = Label("Label", button.transform(), {}, 34, {0.0f, 4.0f}, {190.0f, 70.0f});
}

}  // namespace

// Needs a frame from BuildFirstGenerationMenuFrame, since the controller, its `menuLang` and the
// button row are used without a test.
void BuildAchievementPanel(FirstGenerationMenu& menu) {
  MenuUIController& controller = *menu.controller;
  const engine::Ref<MenuUIController> target(controller);
  engine::RectTransform& panel =
      BuildKitDialog(menu, "AchievementPanel", "achievements", kPanel, [target] {
        if (target) target->HideAchie();
      });
  controller.panelAchie = &panel.gameObject();
  controller.menuLang->lbtitleachie = DialogTitle(panel);
  engine::Transform& body = DialogBody(panel);

  controller.comptetedStats = Label("Stats", body, {}, 40, {0.0f, 510.0f}, {820.0f, 60.0f},
                                    engine::TextAnchor::MiddleCenter, kInk);
  KitPicture("CompletedBack", body, "bar_bg", {0.0f, 450.0f}, {820.0f, 36.0f});
  // Half of the 820 background is 410, so with a left pivot the bar begins exactly at the
  // background's left edge.
  KitSprite& bar = KitPicture("Completed", body, "bar", {-410.0f, 450.0f}, {0.0f, 36.0f});
  bar.image().rectTransform().SetPivot({0.0f, 0.5f});
  controller.completedAmount = bar;

  // 1500 - 520 = 980 tall around -150, so the view runs from 340 down to -640, below the total bar
  // and inside the frame.
  engine::RectTransform& viewport =
      Node("Viewport", body, {0.0f, -150.0f}, {kCell.x, kPanel.y - 520.0f});
  engine::RectTransform& gridRect = ScrolledList("AchievementGrid", viewport, 0.0f);
  auto& grid = gridRect.gameObject().AddComponent<KitGrid>();
  grid.cellWidth = kCell.x;
  // The extra 12 units are the gap between rows.
  grid.cellHeight = kCell.y + 12.0f;
  grid.maxPerLine = 1;
  controller.gridAchie = grid;
  controller.scrollViewAchie = viewport.gameObject().AddComponent<KitScrollView>();
  controller.achieItemPrefab = {"FirstGenerationAchievementCell", BuildCell};

  AddMenuButton(menu, "Achievements", "achievements", [target] {
    if (target) target->ShowAchie();
  });
}

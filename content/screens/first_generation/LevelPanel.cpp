/*
 * Builds the level selection dialog and the menu button that opens it. The controller receives the
 * panel, the grid, the scroll view and a card prefab, and the cards themselves come from BuildCard
 * whenever that prefab is instantiated. A tap on a card goes to its own LevelItemUI, while opening
 * and closing go through the MenuUIController.
 */
#include "content/screens/UiParts.h"
#include "content/screens/first_generation/FirstGenerationPanels.h"
#include "content/screens/first_generation/KitParts.h"
#include "engine/core/GameObject.h"
#include "first_generation_ui/kit/KitGrid.h"
#include "first_generation_ui/kit/KitScrollView.h"
#include "first_generation_ui/menu/LevelItemUI.h"
#include "first_generation_ui/menu/MenuMultilang.h"
#include "first_generation_ui/menu/MenuUIController.h"
#include "foundation/widgets/AnimatedButton.h"
#include "menus/LevelArt.h"

using namespace ui_parts;

namespace {

constexpr glm::vec2 kCard{300.0f, 300.0f};
constexpr glm::vec2 kPanel{960.0f, 1500.0f};

// Prefab recipe for one level card. It creates the LevelItemUI and fills its fields with the parts
// it has to update; the texts stay empty here.
void BuildCard(engine::GameObject& root) {
  engine::Transform& card = root.transform();
  root.AddComponent<engine::RectTransform>().SetSizeDelta(kCard);
  auto& item = root.AddComponent<LevelItemUI>();
  // The click handlers are stored in the buttons, so they hold a Ref and check that the card still
  // exists.
  const engine::Ref<LevelItemUI> self(item);
  KitButton("Body", card, "card", {0.0f, 0.0f}, kCard, {}, [self] {
    if (self) self->clickItem();
  });
  item.labelName = Label("Name", card, {}, 34, {0.0f, 112.0f}, {270.0f, 56.0f},
                         engine::TextAnchor::MiddleCenter, {0.11f, 0.11f, 0.11f, 1.0f});
  KitSprite& picture = KitPicture("Picture", card, "startlevel", {0.0f, 10.0f}, {200.0f, 140.0f});
  // Pictures over the card ignore pointer hits, so a tap on them still lands on the Body button.
  picture.image().raycastTarget = false;
  item.sprItem = picture;

  engine::RectTransform& locker = FullNode("Locker", card);
  item.locker = &locker.gameObject();
  KitPicture("Lock", locker.transform(), "lock", {0.0f, 10.0f}, {84.0f, 98.0f})
      .image()
      .raycastTarget = false;
  // Sits above the Body button and would swallow its taps, so it calls the same clickItem.
  AnimatedButton& price = KitButton("Price", locker.transform(), "btn_xam", {-40.0f, -100.0f},
                                    {190.0f, 70.0f}, {}, [self] {
                                      if (self) self->clickItem();
                                    });
  item.priceButton = &price.gameObject();
  item.sprPrice = *price.gameObject().GetComponent<KitSprite>();
  item.labelPrice = Label("PriceText", price.transform(), {}, 36, {0.0f, 4.0f}, {170.0f, 60.0f});
  // The one part of the card with a different action: it asks for a free trial through a video.
  AnimatedButton& video =
      KitButton("Video", locker.transform(), "video", {96.0f, -100.0f}, {84.0f, 68.0f}, {}, [self] {
        if (self) self->watchVideoFreeTrial();
      });
  item.videoButton = &video.gameObject();
  // Hidden until something switches it on through videoButton, so a fresh card offers the price
  // alone.
  video.gameObject().SetActive(false);
}

}  // namespace

void BuildLevelPanel(FirstGenerationMenu& menu) {
  // The controller and its menuLang are dereferenced at once, so both must be set on the menu
  // before this panel is built.
  MenuUIController& controller = *menu.controller;
  const engine::Ref<MenuUIController> target(controller);
  engine::RectTransform& panel =
      BuildKitDialog(menu, "LevelPanel", "selectlevel", kPanel, [target] {
        if (target) target->HideLevels();
      });
  controller.levelPanel = &panel.gameObject();
  engine::Transform& body = DialogBody(panel);
  controller.menuLang->lbtitleselectmap = DialogTitle(panel);

  // Three cards of 300 make the viewport 900 wide, inside the 960 panel; its height is 1500 - 260
  // = 1240.
  engine::RectTransform& viewport =
      Node("Viewport", body, {0.0f, -60.0f}, {3.0f * kCard.x, kPanel.y - 260.0f});
  engine::RectTransform& gridRect = ScrolledList("LevelGrid", viewport, 0.0f);
  auto& grid = gridRect.gameObject().AddComponent<KitGrid>();
  grid.cellWidth = kCard.x;
  // Rows are 310 apart, a gap of 10 between cards. Columns have no gap, as the cell is exactly as
  // wide as the card.
  grid.cellHeight = kCard.y + 10.0f;
  grid.maxPerLine = 3;
  controller.levelGrid = grid;
  controller.levelScrollview = viewport.gameObject().AddComponent<KitScrollView>();
  // Stores the recipe and its name; no card is created at this point.
  controller.levelItemPrefab = {"FirstGenerationLevelCard", BuildCard};

  AddMenuButton(menu, "Play", "Play", [target] {
    if (target) target->ShowLevels();
  });
}

/*
 * Builds the first-generation menu's frame and the parts its panels share: kit pictures, kit
 * buttons, menu row buttons and dialogs. BuildFirstGenerationMenuFrame must run first, as it
 * returns the pointers that AddMenuButton and BuildKitDialog use without testing them. A dialog is
 * built hidden, with children under fixed names that DialogBody and DialogTitle later look up.
 * Buttons are all made through KitButton or Button, so they share the same press behaviour.
 */
#include <utility>

#include "content/screens/UiParts.h"
#include "content/screens/first_generation/FirstGenerationMenu.h"
#include "content/screens/first_generation/KitParts.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "first_generation_ui/animation/DialogAnimation.h"
#include "first_generation_ui/animation/MenuButtonAnimation.h"
#include "first_generation_ui/kit/KitGrid.h"
#include "first_generation_ui/kit/KitSprite.h"
#include "first_generation_ui/kit/KitTweener.h"
#include "first_generation_ui/menu/MenuMultilang.h"
#include "first_generation_ui/menu/MenuUIController.h"
#include "foundation/widgets/AnimatedButton.h"
#include "foundation/widgets/CanvasAdapter.h"

using namespace ui_parts;

namespace {

constexpr glm::vec2 kMenuButton{460.0f, 150.0f};
// Dialogs hang this far below the middle, clear of the coin pane at the top.
constexpr float kDialogDrop = 110.0f;

// Scales with the button: for 460 by 150 the font is 60, the box 391 by 120, and the text sits 6
// units above the middle. The caption is copied into the label first and only then moved into its
// key.
engine::Text& Caption(engine::Transform& parent, std::string caption, glm::vec2 size) {
  engine::Text& label = Label("Caption", parent, caption, static_cast<int>(size.y * 0.4f),
                              {0.0f, size.y * 0.04f}, size * glm::vec2(0.85f, 0.8f));
  label.localizationKey = std::move(caption);
  return label;
}

}  // namespace

// The Image goes on before the KitSprite, which callers use to reach it through image().
KitSprite& KitPicture(std::string name, engine::Transform& parent, std::string_view sprite,
                      glm::vec2 position, glm::vec2 size) {
  engine::RectTransform& rect = Node(std::move(name), parent, position, size);
  rect.gameObject().AddComponent<engine::Image>();
  auto& kit = rect.gameObject().AddComponent<KitSprite>();
  kit.SetSprite(std::string(sprite));
  return kit;
}

// The result carries Image, KitSprite and AnimatedButton on one object, and callers rely on that
// when they ask the button's object for its KitSprite. An empty caption makes no label, which
// leaves room for the caller's own.
AnimatedButton& KitButton(std::string name, engine::Transform& parent, std::string_view sprite,
                          glm::vec2 position, glm::vec2 size, std::string caption,
                          std::function<void()> onClick) {
  KitSprite& picture = KitPicture(std::move(name), parent, sprite, position, size);
  auto& button = picture.gameObject().AddComponent<AnimatedButton>();
  button.tf = &picture.transform();
  if (!caption.empty()) Caption(picture.transform(), std::move(caption), size);
  button.onClick().Subscribe(button, std::move(onClick));
  return button;
}

// The position is left at zero because the row's grid places the buttons, in the order in which
// they are added.
AnimatedButton& AddMenuButton(FirstGenerationMenu& menu, std::string name, std::string caption,
                              std::function<void()> onClick) {
  AnimatedButton& button = KitButton(std::move(name), *menu.buttonRow, "btn_xanh", {0.0f, 0.0f},
                                     kMenuButton, std::move(caption), std::move(onClick));
  // Without an entry in this list the button would be left out when the others rise in.
  menu.buttonsIn->OutMenuButtons.emplace_back(button.gameObject().AddComponent<TweenPosition>());
  return button;
}

// Children are made from back to front: the dimming, then the frame with its panel, title, body
// and close button. The names "Frame", "Title" and "Body" are part of the contract with the two
// lookups below, so renaming one here breaks them.
engine::RectTransform& BuildKitDialog(FirstGenerationMenu& menu, std::string name,
                                      std::string titleKey, glm::vec2 size,
                                      std::function<void()> onClose) {
  engine::RectTransform& root = FullNode(std::move(name), *menu.canvas);
  Dim("Dim", root.transform(), {0.0f, 0.0f, 0.0f, 0.55f});
  root.gameObject().AddComponent<DialogAnimation>();
  engine::RectTransform& frame = Node("Frame", root.transform(), {0.0f, -kDialogDrop}, size);
  frame.gameObject().AddComponent<TweenPosition>();
  KitPicture("Panel", frame.transform(), "panel", {0.0f, 0.0f}, size);
  // The title's middle is 70 units below the frame's top edge: y = 680 for a height of 1500. The
  // key is still intact when Label copies it, since the move into `localizationKey` takes place
  // after that call.
  Label("Title", frame.transform(), titleKey, 64, {0.0f, size.y * 0.5f - 70.0f},
        {size.x - 220.0f, 100.0f})
      .localizationKey = std::move(titleKey);
  // Made before the close button, so what a panel puts in the body stays beneath the button and
  // can't cover it.
  FullNode("Body", frame.transform());
  AnimatedButton& close = Button("Close", frame.transform(), "ui/close",
                                 {size.x * 0.5f - 60.0f, size.y * 0.5f - 60.0f}, {110.0f, 110.0f});
  // The default is for dialogs without a controller of their own. It captures references to the
  // two objects and not `menu`, which may be gone by the time of a press.
  if (!onClose)
    onClose = [dialog = engine::Ref<engine::GameObject>(root.gameObject()),
               menuPanel = engine::Ref<engine::GameObject>(menu.menuPanel)] {
      if (dialog) dialog->SetActive(false);
      if (menuPanel) menuPanel->SetActive(true);
    };
  close.onClick().Subscribe(close, std::move(onClose));
  // Hidden last, once all parts are attached; showing the dialog is then a matter of activating
  // this one object.
  root.gameObject().SetActive(false);
  return root;
}

// Works only on a root from BuildKitDialog, because the result of Find is dereferenced untested.
engine::Transform& DialogBody(engine::RectTransform& dialog) {
  return *dialog.transform().Find("Frame/Body");
}

// This changes the dialog as well as reading it: after the call the title no longer follows its
// key, so use it only when other code will set the text.
engine::Text& DialogTitle(engine::RectTransform& dialog) {
  auto& title = *dialog.transform().Find("Frame/Title")->gameObject().GetComponent<engine::Text>();
  title.localizationKey.clear();
  return title;
}

FirstGenerationMenu BuildFirstGenerationMenuFrame() {
  engine::RectTransform& canvasRect = engine::RectTransform::Create("FirstGenerationCanvas");
  engine::GameObject& canvasObject = canvasRect.gameObject();
  canvasObject.AddComponent<engine::Canvas>();
  canvasObject.AddComponent<engine::CanvasScaler>();
  canvasObject.AddComponent<CanvasAdapter>();
  engine::Transform& canvas = canvasRect.transform();
  // The background is the canvas's first child and therefore lies behind the menu panel and the
  // dialogs.
  Picture("Background", FullNode("BackgroundRoot", canvas).transform(), "ui/menu/menu_bg",
          {0.0f, 0.0f}, {1080.0f, 1920.0f});

  // The controller has its own object outside the canvas, so it stays active while a dialog hides
  // the menu panel.
  auto& controller =
      engine::GameObject::Create("MenuUIController")->AddComponent<MenuUIController>();
  engine::RectTransform& menuPanel = FullNode("MenuPanel", canvas);
  controller.menuPanel = &menuPanel.gameObject();
  Label("Title", menuPanel.transform(), "TUMBRA", 150, {0.0f, 620.0f}, {960.0f, 240.0f});
  auto& lang = menuPanel.gameObject().AddComponent<MenuMultilang>();
  controller.menuLang = lang;
  lang.lbtap = Label("TapToStart", menuPanel.transform(), "taptostart", 56, {0.0f, 470.0f},
                     {900.0f, 90.0f}, engine::TextAnchor::MiddleCenter, {1.0f, 0.86f, 0.3f, 1.0f});

  const engine::Ref<MenuUIController> target(controller);
  // The dereference relies on KitButton having put a KitSprite on the object. The controller keeps
  // the sprite, not the button.
  controller.sprSound = *KitButton("Sound", menuPanel.transform(), "btn_tieng_bat",
                                   {-440.0f, 820.0f}, {140.0f, 140.0f}, {},
                                   [target] {
                                     if (target) target->Sound();
                                   })
                             .gameObject()
                             .GetComponent<KitSprite>();
  controller.sprSlow =
      *KitButton("Slow", menuPanel.transform(), "ocsen", {440.0f, 820.0f}, {140.0f, 140.0f}, {},
                 [target] {
                   if (target) target->Slow();
                 })
           .gameObject()
           .GetComponent<KitSprite>();

  // Two columns of 460 + 20 make the row 960 wide. At 150 + 30 a line, the height of 900 holds
  // five lines, or ten buttons.
  engine::RectTransform& row = Node("MenuButtons", menuPanel.transform(), {0.0f, -160.0f},
                                    {2.0f * (kMenuButton.x + 20.0f), 900.0f});
  auto& grid = row.gameObject().AddComponent<KitGrid>();
  grid.cellWidth = kMenuButton.x + 20.0f;
  grid.cellHeight = kMenuButton.y + 30.0f;
  grid.maxPerLine = 2;
  controller.gridButton = grid;
  // Sits on the menu panel, so it is enabled and disabled together with it. AddMenuButton fills
  // its list later.
  auto& buttonsIn = menuPanel.gameObject().AddComponent<MenuButtonAnimation>();
  buttonsIn.gridButton = grid;
  // The pointers lead to scene objects, not to locals, so the returned frame can be copied but is
  // valid only while those objects exist.
  return {&canvas, &menuPanel.gameObject(), &controller, &row.transform(), &buttonsIn};
}

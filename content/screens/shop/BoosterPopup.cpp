/*
 * Builds the popup that offers a booster for coins or for a rewarded ad, and adds it to the
 * gameplay scene. BuildBoosterPopup creates the texts, the icon and three buttons and stores the
 * parts that change per kit in BuyBooster_DataLoad. PopupButton routes each tap to one action on
 * that component. RegisterBoosterPopup hooks the popup into every build of the scene, on a canvas
 * of its own.
 */
#include "content/screens/shop/BoosterPopup.h"

#include "content/scenes/GameplayScene.h"
#include "content/screens/UiParts.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "foundation/screens/UIScene.h"
#include "foundation/widgets/AnimatedButton.h"
#include "foundation/widgets/CanvasAdapter.h"
#include "menus/shop/BuyBooster_DataLoad.h"

using namespace ui_parts;

namespace {

constexpr engine::Color kGold{1.0f, 0.86f, 0.3f, 1.0f};
constexpr int kRunSortingOrder = 20;  // over the run's HUD, under the traveling canvas

// A popup button whose click runs `action` on the popup while it lives.
AnimatedButton& PopupButton(const char* name, engine::Transform& parent, const char* art,
                            glm::vec2 position, glm::vec2 size, BuyBooster_DataLoad& popup,
                            void (*action)(BuyBooster_DataLoad&)) {
  AnimatedButton& button = Button(name, parent, art, position, size);
  const engine::Ref<BuyBooster_DataLoad> target = popup;
  // The action is a plain function pointer, so callers can pass only lambdas without captures;
  // what they need has to come from the popup argument.
  button.onClick().Subscribe(button, [target, action] {
    if (target) action(*target);
  });
  return button;
}

}  // namespace

UIScene& BuildBoosterPopup(engine::Transform& canvas) {
  engine::BuildScope scope;
  const auto [root, scene] = StartPopup("BuyBooster", canvas);
  engine::GameObject& object = root.gameObject();
  auto& popup = object.AddComponent<BuyBooster_DataLoad>();
  // The data component sits on the same object as the scene it belongs to and holds it as its
  // popup.
  popup.popup = scene;

  engine::Image& panel =
      Picture("Panel", root.transform(), "ui/panel", {0.0f, 0.0f}, {880.0f, 1040.0f});
  engine::Transform& body = panel.transform();
  // Created without text, like the description and the price below: their content depends on the
  // kit on offer.
  popup.title = Label("Title", body, {}, 68, {0.0f, 410.0f}, {660.0f, 110.0f});
  engine::Image& icon = Picture("Icon", body, "kits/bomb", {0.0f, 170.0f}, {260.0f, 260.0f});
  icon.preserveAspect = true;
  icon.raycastTarget = false;
  // The field is a list, here with a single image. The bomb art is only what it starts with.
  popup.itemIcon = {&icon};
  popup.description = Label("Description", body, {}, 40, {0.0f, -40.0f}, {720.0f, 140.0f});

  // The amount is read from the popup at the moment of the tap, so a value set after building is
  // the one that counts.
  AnimatedButton& buy =
      PopupButton("Buy", body, "ui/button_yellow", {-190.0f, -300.0f}, {340.0f, 140.0f}, popup,
                  [](BuyBooster_DataLoad& p) { p.Buy(p.amount); });
  Picture("Coin", buy.transform(), "ui/coin", {-105.0f, 4.0f}, {76.0f, 76.0f}).raycastTarget =
      false;
  popup.price = Label("Price", buy.transform(), {}, 56, {35.0f, 4.0f}, {200.0f, 90.0f},
                      engine::TextAnchor::MiddleCenter, kGold);
  AnimatedButton& free =
      PopupButton("Free", body, "ui/button_green", {190.0f, -300.0f}, {340.0f, 140.0f}, popup,
                  [](BuyBooster_DataLoad& p) { p.Free(); });
  // The video picture covers part of the button and must not take its taps.
  Picture("Video", free.transform(), "ui/ingame/icon_video", {-90.0f, 4.0f}, {80.0f, 80.0f})
      .raycastTarget = false;
  // The amount is written once at build time from the constant, so label and constant can't drift
  // apart.
  Label("Amount", free.transform(), "x" + std::to_string(BuyBooster_DataLoad::kFreeAmount), 56,
        {40.0f, 4.0f}, {160.0f, 90.0f});
  AnimatedButton& close = PopupButton("Close", body, "ui/close", {380.0f, 460.0f}, {120.0f, 120.0f},
                                      popup, [](BuyBooster_DataLoad& p) { p.Exit(); });
  // Makes the close button the scene's back button too, so both ways out share one handler.
  scene.backButton = close;
  scene.poppedList = {&icon.transform(), &buy.transform(), &free.transform()};

  Rest(scene);
  return scene;
}

void RegisterBoosterPopup() {
  // Extensions add up, so a second registration would put a second shop canvas and popup into each
  // scene; the flag keeps it to one.
  static bool registered = false;
  if (registered) return;
  registered = true;
  ExtendGameplayScene([](GameplaySceneObjects&) {
    engine::RectTransform& canvasRect = engine::RectTransform::Create("ShopCanvas");
    engine::GameObject& canvas = canvasRect.gameObject();
    // The sorting order places this whole canvas relative to the others, whatever order the
    // scene's extensions run in.
    canvas.AddComponent<engine::Canvas>().sortingOrder = kRunSortingOrder;
    canvas.AddComponent<engine::CanvasScaler>();
    canvas.AddComponent<CanvasAdapter>();
    BuildBoosterPopup(canvasRect.transform());
  });
}

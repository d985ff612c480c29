/*
 * Builds one popup whose root holds two components: the UIScene from StartPopup, which handles
 * opening and closing, and ClaimPopUp_DataLoad, which gets the parts to fill. Fields are set and
 * clicks subscribed first, and the scene is put to rest last.
 */
#include "content/screens/RewardPopup.h"

#include "content/screens/UiParts.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Art.h"
#include "foundation/screens/ClaimPopUp_DataLoad.h"
#include "foundation/screens/PopUpEvent.h"
#include "foundation/screens/UIScene.h"
#include "foundation/widgets/AnimatedButton.h"

using namespace ui_parts;

namespace {

constexpr float kIconSize = 260.0f;

}  // namespace

UIScene& BuildRewardPopup(engine::Transform& canvas) {
  engine::BuildScope scope;
  const auto [root, scene] = StartPopup("ClaimPopUp", canvas);
  engine::GameObject& object = root.gameObject();
  auto& popup = object.AddComponent<ClaimPopUp_DataLoad>();
  scene.popStepTime = 0.12f;

  engine::Image& panel =
      Picture("Panel", root.transform(), "ui/panel", {0.0f, 40.0f}, {880.0f, 1000.0f});
  engine::Transform& body = panel.transform();
  popup.banner = Label("Banner", body, {}, 64, {-20.0f, 404.0f}, {640.0f, 120.0f});
  popup.icon = Picture("Icon", body, "ui/coin", {0.0f, 130.0f}, {kIconSize, kIconSize});
  popup.icon->preserveAspect = true;
  // Read straight after the picture is built, while the icon still holds the coin art. The energy
  // sprite is loaded at the same size and scale, so either one fits the icon.
  popup.coinSprite = popup.icon->sprite;
  popup.energySprite = engine::Art::LoadSprite("ui/energy", static_cast<int>(kIconSize),
                                               static_cast<int>(kIconSize), 100.0f);
  popup.tutorialPrize1 =
      &Picture("TutorialPrize1", body, "ui/prize_kits", {0.0f, 130.0f}, {300.0f, 260.0f})
           .gameObject();
  popup.tutorialPrize2 =
      &Picture("TutorialPrize2", body, "ui/prize_ticket", {0.0f, 130.0f}, {320.0f, 200.0f})
           .gameObject();
  // Both prizes stand where the icon is, so they start hidden.
  popup.tutorialPrize1->SetActive(false);
  popup.tutorialPrize2->SetActive(false);
  popup.coinText = Label("Amount", body, {}, 84, {0.0f, -110.0f}, {700.0f, 120.0f},
                         engine::TextAnchor::MiddleCenter, {1.0f, 0.86f, 0.3f, 1.0f});
  AnimatedButton& claim =
      Button("Claim", body, "ui/button_green", {0.0f, -330.0f}, {440.0f, 150.0f}, "Claim");
  popup.claimedButton = claim;
  // Fits the panel's top right corner: 380 + 60 is half the panel's width of 880, and 440 + 60 is
  // half its height of 1000.
  AnimatedButton& close = Button("Close", body, "ui/close", {380.0f, 440.0f}, {120.0f, 120.0f});
  scene.backButton = close;
  scene.poppedList = {&popup.icon->transform(), &claim.transform()};

  // Both close the popup; the claim's reward action comes with each fill.
  const engine::Ref<UIScene> target = scene;
  for (AnimatedButton* button : {&claim, &close})
    button->builtOnClick().Subscribe(*button, [target] {
      if (target) PopUpEvent::Instance().OnExitClick(*target);
    });
  // Woken before it rests, so the popup registers although it starts hidden.
  Rest(scene);
  return scene;
}

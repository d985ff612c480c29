/*
 * Sets up the online bonus around an existing menu button: a controller made once, a countdown
 * plate and ready dot on the button, and a popup with two ways to claim. The component that joins
 * them sits on the button. It is created before the popup, which writes its amount label into it
 * and sends the claim clicks back to it.
 */
#include "content/screens/menu/OnlineBonusScreens.h"

#include "content/screens/UiParts.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "foundation/screens/PopUpEvent.h"
#include "foundation/screens/UIScene.h"
#include "foundation/widgets/AnimatedButton.h"
#include "foundation/wiring/ServiceSlot.h"
#include "menus/daily/ButtonPulse.h"
#include "menus/daily/OnlineBonusController.h"
#include "menus/daily/OnlineRewardUI.h"

using namespace ui_parts;

namespace {

// Building the menu again must not create a second controller, so an already registered one is
// kept with the ladder it has. A new one is created without a parent, so it does not belong to the
// canvas.
void EnsureController() {
  if (ServiceSlot<OnlineBonusController>::registered()) return;
  engine::GameObject& object = *engine::GameObject::Create("OnlineBonusController");
  auto& controller = object.AddComponent<OnlineBonusController>();
  controller.rewardInfors = online_ladder::LoadLadder();
}

UIScene& BuildPopup(engine::Transform& canvas, OnlineRewardUI& online) {
  const auto [root, scene] = StartPopup("OnlineBonusPopup", canvas);
  engine::Image& panel =
      Picture("Panel", root.transform(), "ui/panel", {0.0f, 40.0f}, {820.0f, 820.0f});
  engine::Transform& body = panel.transform();
  Label("Heading", body, {}, 64, {0.0f, 320.0f}, {640.0f, 110.0f}).localizationKey = "Online Bonus";
  Picture("Icon", body, "ui/coin", {0.0f, 110.0f}, {220.0f, 220.0f}).raycastTarget = false;
  // A side effect on the caller's component: the popup's amount label is stored there, so that it
  // can be updated from outside the popup.
  online.CoinText = Label("Amount", body, {}, 84, {0.0f, -60.0f}, {600.0f, 110.0f},
                          engine::TextAnchor::MiddleCenter, {1.0f, 0.86f, 0.3f, 1.0f});
  AnimatedButton& claim =
      Button("Claim", body, "ui/button_green", {-190.0f, -260.0f}, {340.0f, 130.0f}, "Claim");
  AnimatedButton& claimX2 =
      Button("ClaimX2", body, "ui/button_yellow", {190.0f, -260.0f}, {340.0f, 130.0f}, "Claim x2");
  Picture("Video", claimX2.transform(), "ui/menu/video_button", {-130.0f, 0.0f}, {64.0f, 64.0f})
      .raycastTarget = false;
  AnimatedButton& close = Button("Close", body, "ui/close", {360.0f, 360.0f}, {110.0f, 110.0f});
  scene.backButton = close;
  // Only the two claim buttons are listed here; the panel and the close button are not.
  scene.poppedList = {&claim.transform(), &claimX2.transform()};
  const engine::Ref<OnlineRewardUI> target = online;
  claim.onClick().Subscribe(claim, [target] {
    // The argument 1 is the plain claim. Neither claim handler closes the popup here; that is left
    // to the component.
    if (target) target->Claim(1);
  });
  claimX2.onClick().Subscribe(claimX2, [target] {
    if (target) target->ClaimX2();
  });
  const engine::Ref<UIScene> popup = scene;
  // The reference is tested first, so a click without a live scene is ignored; otherwise the popup
  // leaves through PopUpEvent, not by being hidden directly.
  close.builtOnClick().Subscribe(close, [popup] {
    if (popup) PopUpEvent::Instance().OnExitClick(*popup);
  });
  Rest(scene);
  return scene;
}

}  // namespace

OnlineRewardUI& BuildOnlineBonusScreens(engine::Transform& canvas, AnimatedButton& button) {
  engine::BuildScope scope;
  EnsureController();
  auto& online = button.gameObject().AddComponent<OnlineRewardUI>();
  engine::Image& plate =
      Picture("Time", button.transform(), "ui/menu/amount_plate", {0.0f, -78.0f}, {190.0f, 54.0f});
  plate.raycastTarget = false;
  // The label is a child of the plate below the button, so hiding the plate hides the countdown as
  // well.
  online.txtTimeCount = Label("Text", plate.transform(), {}, 30, {0.0f, 0.0f}, {180.0f, 50.0f});
  auto& pulse = button.gameObject().AddComponent<ButtonPulse>();
  // Pulse and dot both start off, so the button looks idle until the component finds a reward
  // ready.
  pulse.SetEnabled(false);
  online.animBtnOnlineBonus = pulse;
  engine::Image& dot =
      Picture("Ready", button.transform(), "ui/menu/dot", {52.0f, 52.0f}, {48.0f, 48.0f});
  dot.raycastTarget = false;
  dot.gameObject().SetActive(false);
  online.canTake = &dot.gameObject();
  // The same dot serves both fields, so switching one switches the other; if they are set to
  // different states, the last call wins.
  online.EffectReward = &dot.gameObject();
  // Needs the component to exist already, because the popup's labels and handlers are tied to it.
  online.panelOnlineBonus = BuildPopup(canvas, online);
  const engine::Ref<OnlineRewardUI> target = online;
  button.onClick().Subscribe(button, [target] {
    if (target) target->OpenPanelOnlineBonus();
  });
  return online;
}

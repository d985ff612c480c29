/*
 * Builds the online bonus dialog and connects it to an OnlineBonusUI that sits on a game object of
 * its own, outside the dialog. The component is handed the panels and labels it works with, while
 * the buttons call back into it through a Ref that is tested at each click.
 */
#include "content/screens/UiParts.h"
#include "content/screens/first_generation/FirstGenerationPanels.h"
#include "content/screens/first_generation/KitParts.h"
#include "engine/core/GameObject.h"
#include "first_generation_ui/kit/KitTweener.h"
#include "first_generation_ui/rewards/OnlineBonusUI.h"
#include "foundation/widgets/AnimatedButton.h"

using namespace ui_parts;

void BuildOnlineBonusPanel(FirstGenerationMenu& menu) {
  auto& bonus = engine::GameObject::Create("OnlineBonusUI")->AddComponent<OnlineBonusUI>();
  const engine::Ref<OnlineBonusUI> target(bonus);
  engine::GameObject* menuPanel = menu.menuPanel;
  engine::RectTransform& panel =
      BuildKitDialog(menu, "OnlineBonusPanel", "Online bonus", {860.0f, 900.0f}, [target] {
        // The dialog's own callback takes the same single reward as the Claim button; only the x2
        // button calls TakeRewardx2.
        if (target) target->TakeReward();
      });
  bonus.panelOnlineBonus = &panel.gameObject();
  bonus.panelMenu = menuPanel;
  engine::Transform& body = DialogBody(panel);
  Picture("Icon", body, "ui/daily/online", {0.0f, 150.0f}, {220.0f, 220.0f});
  bonus.lbTime = Label("Time", body, "00:00", 64, {0.0f, -20.0f}, {500.0f, 90.0f});
  bonus.lbTime->gameObject().AddComponent<TweenScale>();
  bonus.lbAmount = Label("Amount", body, "+0", 56, {0.0f, -110.0f}, {500.0f, 80.0f});
  KitButton("Take", body, "btn_xanh", {-180.0f, -300.0f}, {320.0f, 110.0f}, "Claim", [target] {
    if (target) target->TakeReward();
  });
  KitButton("TakeX2", body, "btn_xanh_duong", {180.0f, -300.0f}, {320.0f, 110.0f}, "x2", [target] {
    if (target) target->TakeRewardx2();
  });
  // Inside the lambda `menu` is the captured menu panel object, not the FirstGenerationMenu
  // parameter it shadows. Each Ref is tested by itself, so the dialog still opens when the menu
  // panel is gone.
  AddMenuButton(menu, "OnlineBonus", "Online bonus",
                [panelObject = engine::Ref<engine::GameObject>(panel.gameObject()),
                 menu = engine::Ref<engine::GameObject>(menuPanel)] {
                  if (menu) menu->SetActive(false);
                  if (panelObject) panelObject->SetActive(true);
                });
}

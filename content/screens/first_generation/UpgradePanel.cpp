/*
 * Builds the upgrade dialog with three stacked slot buttons and the menu button that opens it.
 * Each slot carries a slide and a pop tween; the slides are collected in the panel's
 * PanelButtonAnimation, while each slot's ScaleAnimation sits beside its pop.
 */
#include "content/screens/UiParts.h"
#include "content/screens/first_generation/FirstGenerationPanels.h"
#include "engine/core/GameObject.h"
#include "first_generation_ui/animation/PanelButtonAnimation.h"
#include "first_generation_ui/animation/ScaleAnimation.h"
#include "first_generation_ui/animation/UpgradeUI.h"
#include "first_generation_ui/kit/KitTweener.h"
#include "foundation/widgets/AnimatedButton.h"

using namespace ui_parts;

// The upgrade panel holds no upgrades: its slots pop in and its button does nothing more.
void BuildUpgradePanel(FirstGenerationMenu& menu) {
  const engine::Ref<engine::GameObject> menuPanel(menu.menuPanel);
  auto& upgrade = engine::GameObject::Create("UpgradeUI")->AddComponent<UpgradeUI>();
  engine::RectTransform& panel = BuildKitDialog(menu, "UpgradePanel", "Upgrade", {860.0f, 1000.0f});
  const engine::Ref<engine::GameObject> panelObject(panel.gameObject());
  engine::Transform& body = DialogBody(panel);
  auto& slotsIn = panel.gameObject().AddComponent<PanelButtonAnimation>();
  for (int i = 0; i < 3; ++i) {
    // The slots are 200 apart and 150 high, which leaves gaps of 50: y is 180, -20 and -220.
    const float y = 180.0f - static_cast<float>(i) * 200.0f;
    AnimatedButton& slot = KitButton("Slot" + std::to_string(i + 1), body, "btn_xam", {0.0f, y},
                                     {600.0f, 150.0f}, "Upgrade", [] {});
    auto& slide = slot.gameObject().AddComponent<TweenPosition>();
    // The slide starts 900 to the left and ends at the x and y given to KitButton, so a change to
    // the slot's position has to be made in both places.
    slide.from = {-900.0f, y, 0.0f};
    slide.to = {0.0f, y, 0.0f};
    slotsIn.Buttons.emplace_back(slide);
    auto& pop = slot.gameObject().AddComponent<TweenScale>();
    pop.from = glm::vec3(0.6f, 0.6f, 1.0f);
    pop.to = glm::vec3(1.0f);
    slot.gameObject().AddComponent<ScaleAnimation>();
  }
  const engine::Ref<UpgradeUI> target(upgrade);
  // ShowPanel is called before the menu panel is hidden and the dialog is activated.
  AddMenuButton(menu, "Upgrade", "Upgrade", [target, menuPanel, panelObject] {
    if (target) target->ShowPanel();
    if (menuPanel) menuPanel->SetActive(false);
    if (panelObject) panelObject->SetActive(true);
  });
}

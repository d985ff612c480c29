/*
 * Grows and shrinks a popup's panel with scale tweens, and hands over to the UIScene when each
 * tween completes. Opening ends in PlayIn, which brings in the elements; closing ends in OnClosed,
 * which deactivates the panel and tells listeners. Both directions take their target from
 * AnimatedPart, so they scale the same transform as long as the panel keeps its children and mask.
 */
#include "foundation/screens/PopUpEvent.h"

#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/screens/ScreenHooks.h"
#include "foundation/screens/UIScene.h"
#include "foundation/screens/UISceneManager.h"

namespace {

constexpr float kInventoryDelay = 0.15f;  // game time

}  // namespace

engine::Transform& PopUpEvent::AnimatedPart(UIScene& scene) {
  engine::Transform& root = scene.transform();
  if (root.childCount() == 2 && scene.bgMask) {
    // UIScene::OnStart leaves a popup's root at scale 0, which would keep child 1 invisible
    // however large it grew.
    root.SetLocalScale(glm::vec3(1.0f));
    return *root.GetChild(1);
  }
  return root;
}

void PopUpEvent::OnOpenClick(UIScene& scene) {
  PopUp_On(scene);
}

void PopUpEvent::OnOpenClick(Ingame_UIScene index) {
  UISceneManager* manager = UISceneManager::Instance();
  const auto i = static_cast<std::size_t>(index);
  // A negative index turns into a huge unsigned value in the cast, so this range test catches it
  // as well.
  if (!manager || i >= manager->scenes.size() || !manager->scenes[i]) {
    engine::Log::Error("PopUpEvent: no screen {} in the scene list", static_cast<int>(index));
    return;
  }
  PopUp_On(*manager->scenes[i]);
}

void PopUpEvent::OnExitClick(UIScene& scene) {
  PopUp_Off(scene);
}

void PopUpEvent::OnExitClickInventory(UIScene& scene) {
  PopUp_Off(scene);
  // The inventory is looked at when the delay ends, not at the click, so closing it in the
  // meantime suppresses the event.
  Invoke(
      "ShowTryOn",
      [this] {
        if (Inventory && Inventory->activeInHierarchy())
          ScreenHooks::inventoryPopupClosed().Invoke();
      },
      kInventoryDelay);
}

void PopUpEvent::PopUp_On(UIScene& scene) {
  scene.gameObject().SetActive(true);
  engine::Transform& part = AnimatedPart(scene);
  part.SetLocalScale(glm::vec3(0.0f));
  if (scene.bgMask) scene.bgMask->transform().SetLocalScale(glm::vec3(1.0f));
  // The panel can be destroyed while the tween runs, so the callback holds a Ref and tests it. The
  // durations are copied, which spares it from reading this object later.
  const engine::Ref<UIScene> target = scene;
  const float wipe = wipeDuraton, pop = popDuration;
  engine::DOScale(part, 1.0f, popUpDuration)
      .SetEase(engine::Ease::OutBack)
      .SetUpdate(engine::UpdateClock::Real)
      .OnComplete([target, wipe, pop] {
        if (target) target->PlayIn(wipe, pop);
      });
}

void PopUpEvent::PopUp_Off(UIScene& scene) {
  engine::Transform& part = AnimatedPart(scene);
  // The popped elements vanish at once, before the panel starts to shrink; their tweens need no
  // jump to the end because the scale is set to 0 anyway.
  scene.HidePopped(false);
  const engine::Ref<UIScene> target = scene;
  engine::DOScale(part, 0.0f, popUpDuration)
      .SetEase(engine::Ease::InBack)
      .SetUpdate(engine::UpdateClock::Real)
      .OnComplete([target] {
        if (target) target->OnClosed();
      });
}

#pragma once

#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "engine/core/Timers.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "foundation/wiring/Singleton.h"
#include "foundation/screens/UIFlowEvent.h"

// Opens and closes full screens. While any full screen is open the menu hub's bars are
// slid away; they come back when the last one closes.
class UISceneEvent : public Singleton<UISceneEvent>, public UIFlowEvent {
 public:
  int baseStackCount = 0;  // full screens open now

  // Set on the scene object.
  engine::Ref<engine::RectTransform> rightArea, leftArea, belowArea;
  std::vector<engine::Ref<engine::Transform>> middleButtons;
  engine::AnimationCurve easeOn = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  engine::AnimationCurve easeOff = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  float menuWaitTime = 0.0f;  // real seconds before the bars come back
  float duration = 0.3f;      // each bar and button tween
  float outPos = 0.0f;        // how far the bars move out
  float wipeDuraton = 0.3f;   // a wiped element's slide
  float popDuration = 0.3f;   // a popped element's scale-up

  // The first screen sends the bars away; then the screen opens.
  void OnOpenClick(UIScene& scene) override;
  // The last screen starts bringing the bars back; then the screen closes.
  void OnExitClick(UIScene& scene) override;

  // Sends the bars and the middle buttons away (ending their running tweens and a pending
  // return).
  void MenuOff();
  // Brings them back, after menuWaitTime when `scene` has wiped elements, and only when no
  // full screen is open by then.
  void MenuOn(const UIScene& scene);
  void SceneOn(UIScene& scene);
  void SceneOff(UIScene& scene);

 private:
  void BarsBack();
  void KillBarTweens();
  engine::TimerHandle pendingMenuOn_;
};

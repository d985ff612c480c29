/*
 * Builds one node stretched over the canvas, puts the UISceneEvent on it and hangs the bar
 * pictures below it. The service gets the rects of the bars, not their images, together with the
 * curves, durations and travel distance for moving them.
 */
#include "content/screens/HubBars.h"

#include "content/screens/UiParts.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "foundation/screens/UISceneEvent.h"

using namespace ui_parts;

namespace {

// The side bars are 200 wide and the bottom one 240 tall, each flush with its edge, so 320 leaves
// at least 80 to spare.
constexpr float kOutPos = 320.0f;  // far enough to take each bar off the screen

}  // namespace

UISceneEvent& BuildHubBars(engine::Transform& canvas) {
  engine::BuildScope scope;
  engine::RectTransform& root = FullNode("HubBars", canvas);
  auto& events = root.gameObject().AddComponent<UISceneEvent>();
  events.canDestroyOnLoad = true;
  events.rightArea = &Picture("RightArea", root.transform(), "ui/bar_side", {0.0f, 80.0f},
                              {200.0f, 760.0f}, {1.0f, 0.5f})
                          .rectTransform();
  events.leftArea = &Picture("LeftArea", root.transform(), "ui/bar_side", {0.0f, 80.0f},
                             {200.0f, 760.0f}, {0.0f, 0.5f})
                         .rectTransform();
  events.belowArea = &Picture("BelowArea", root.transform(), "ui/bar_bottom", {0.0f, 0.0f},
                              {1080.0f, 240.0f}, {0.5f, 0.0f})
                          .rectTransform();
  events.easeOff = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
  // Overshoots: the value reaches 1.06 at time 0.7, then settles back to 1 at time 1.
  events.easeOn = engine::AnimationCurve(
      {{0.0f, 0.0f, 0.0f, 2.2f}, {0.7f, 1.06f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
  events.menuWaitTime = 0.15f;
  events.duration = 0.35f;
  events.outPos = kOutPos;
  events.wipeDuraton = 0.35f;
  events.popDuration = 0.3f;
  return events;
}

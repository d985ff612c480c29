/*
 * Turns a horizontal drag on a paged list into a page turn or a settle. The start of a drag
 * records the pointer and clears the counter, each drag event counts one, and the end divides the
 * distance by that count.
 */
#include "foundation/lists/WipeList_GridItemEvent.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "foundation/lists/LevelCardClicks.h"

namespace {

constexpr float kReferenceWidth = 1080.0f;

}  // namespace

void WipeList_GridItemEvent::OnDrag(engine::PointerEventData& /*eventData*/) {
  timeDelta += 1.0f;
}

void WipeList_GridItemEvent::OnPointerUp(engine::PointerEventData& eventData) {
  DragEndAction(eventData);
}

void WipeList_GridItemEvent::DragStartAction(engine::PointerEventData& eventData) {
  timeDelta = 0.0f;
  initPos = eventData.position.x;
}

void WipeList_GridItemEvent::DragEndAction(engine::PointerEventData& eventData) {
  ListPager* pager = ScrollEvent();
  if (!pager) return;
  // Without a drag event there is no speed: the pager settles.
  const float speed = timeDelta > 0.0f ? (initPos - eventData.position.x) / timeDelta : 0.0f;
  const float magnitude = std::fabs(speed);
  // From x 800 to 500 in 4 events gives speed 75, inside the default 50 to 1000, so the list turns
  // forward. Speed times count is the distance again: with durationScale 0.36, 300 pixels take 0.1
  // off 0.5 seconds.
  if (timeDelta > 0.0f && magnitude >= minValueToSwipe && magnitude <= maxValueToSwipe) {
    pager->TurnPage(speed >= 0.0f ? 1 : -1,
                    maxDuration - magnitude * timeDelta * durationScale / kReferenceWidth);
  } else {
    pager->SettleOnNearestPage();
  }
}

bool WipeList_GridItemEvent::ClickAction(engine::PointerEventData& /*eventData*/,
                                         engine::GameObject& clicked) {
  return LevelCardClicks::RouteTap(clicked);
}

void WipeList_GridItemEvent::DownAction() {
  if (holding) holding->transform().SetLocalScale(glm::vec3(popDownScale));
}

void WipeList_GridItemEvent::UpAction() {
  if (holding) holding->transform().SetLocalScale(glm::vec3(1.0f));
}

/*
 * Follows one held cell from press to release and tells the subclass through its action hooks. A
 * press sets `holding`, a click on that same object is dispatched, and leaving the container or
 * clicking outside a cell releases it.
 */
#include "foundation/lists/GridItemEvent.h"

#include "engine/core/GameObject.h"

namespace {

engine::GameObject* HitObject(const engine::PointerEventData& eventData) {
  return eventData.pointerCurrentRaycast.gameObject.get();
}

}  // namespace

void GridItemEvent::Start() {
  scroll = gameObject().GetComponent<engine::ScrollRect>();
}

void GridItemEvent::ReleaseHeld() {
  // UpAction runs before the reset because subclasses reach the cell through `holding`.
  if (holding) UpAction();
  holding.Reset();
}

void GridItemEvent::OnPointerDown(engine::PointerEventData& eventData) {
  engine::GameObject* hit = HitObject(eventData);
  if (hit && !hit->CompareTag(kEventHolderTag)) {
    holding = hit;
    DownAction();
  }
  DragStartAction(eventData);
}

void GridItemEvent::OnPointerExit(engine::PointerEventData& /*eventData*/) {
  ReleaseHeld();
}

void GridItemEvent::OnPointerClick(engine::PointerEventData& eventData,
                                   std::function<void()> afterClick) {
  callback = std::move(afterClick);
  OnPointerClick(eventData);
}

void GridItemEvent::OnPointerClick(engine::PointerEventData& eventData) {
  engine::GameObject* clicked = HitObject(eventData);
  if (!clicked || clicked->CompareTag(kEventHolderTag)) {
    ReleaseHeld();
    return;
  }
  if (clicked != holding.get()) {
    // The old cell must be released before `holding` is overwritten, or it would keep its pressed
    // look.
    if (holding) UpAction();
    holding = clicked;
    return;
  }
  ClickAction(eventData, *clicked);
  ReleaseHeld();
  // The callback is emptied before it runs, so it runs once and may itself set another for the
  // next click.
  if (callback) std::exchange(callback, nullptr)();
}

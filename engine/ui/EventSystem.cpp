/*
 * Turns polled pointer samples into handler calls, keeping one entry per pointer id in `pointers_`
 * from Began until Ended or Canceled. Process() raycasts each sample, then sends a press through
 * Begin(), and later samples through Hover(), Drag() and, at the finish, End(). A press on an
 * immediate-mode button skips those later steps and yields only a GuiClick. Handlers run inside
 * that loop while it holds references into `pointers_`, so a CancelAll() from one of them waits
 * until the samples and the wheel are done.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

bool Contains(const std::vector<Ref<GameObject>>& list, const GameObject* o) {
  return std::any_of(list.begin(), list.end(),
                     [&](const Ref<GameObject>& r) { return r.get() == o; });
}

}  // namespace

EventSystem::EventSystem(Raycaster raycaster)
    : raycaster_(std::move(raycaster)), source_(std::make_unique<InputPointerSource>()) {}

EventSystem& EventSystem::current() {
  return UiSystem::Ensure().events();
}

void EventSystem::SetPointerSource(std::unique_ptr<PointerSource> source) {
  CancelAll();
  source_ = source ? std::move(source) : std::make_unique<InputPointerSource>();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  for (const auto& [id, p] : pointers_) {
    // Any negative id skips this filter and so asks about all held pointers.
    if (pointerId >= 0 && id != pointerId) continue;
    if (p.guiPress || p.data.pointerCurrentRaycast.gameObject) return true;
  }
  return false;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
  GameObject* old = selected_.get();
  if (old == object) return;
  // Stored before the handlers run, so they already see the new selection, and selecting the same
  // object again from inside one returns at once.
  selected_ = object;
  ExecuteEvents::Execute<IDeselectHandler>(old, "OnDeselect",
                                           [](IDeselectHandler& h) { h.OnDeselect(); });
  ExecuteEvents::Execute<ISelectHandler>(object, "OnSelect",
                                         [](ISelectHandler& h) { h.OnSelect(); });
}

void EventSystem::Process() {
  guiClicks_.clear();
  processing_ = true;
  for (const PointerSample& sample : source_->Poll()) {
    const bool began = sample.phase == TouchPhase::Began;
    // A pointer without an entry, such as one that CancelAll() ended while still held, is ignored
    // until its next Began.
    if (!began && !pointers_.count(sample.id)) continue;
    Pointer& p = pointers_[sample.id];
    PointerEventData& data = p.data;
    data.pointerId = sample.id;
    // A new entry has no earlier position to measure from, so a press starts with no movement.
    data.delta = began ? glm::vec2(0.0f) : sample.position - data.position;
    data.position = sample.position;
    const UiHit hit = raycaster_(sample.position);
    data.pointerCurrentRaycast = RaycastResult{hit.object, sample.position};
    if (began) {
      Begin(p, hit);
      continue;
    }
    // The button keeps the pointer until release, wherever it moves. Ended records both positions
    // for guiClicks(); Canceled just drops the entry.
    if (p.guiPress) {
      if (sample.phase == TouchPhase::Ended)
        guiClicks_.push_back({data.pressPosition, data.position});
      if (sample.phase == TouchPhase::Ended || sample.phase == TouchPhase::Canceled)
        pointers_.erase(sample.id);
      continue;
    }
    if (data.delta != glm::vec2(0.0f)) Hover(data, hit.object);
    // Runs before End(), so movement in the release sample still counts. With a threshold of 10, a
    // press at (100, 100) released at (112, 100) in the next sample begins a drag here and ends it
    // below.
    Drag(p);
    if (sample.phase == TouchPhase::Ended || sample.phase == TouchPhase::Canceled) {
      End(p, hit, sample.phase == TouchPhase::Canceled);
      pointers_.erase(sample.id);
    }
  }
  Scroll(source_->PollScroll());
  processing_ = false;
  // `processing_` must be false by now, or CancelAll() would only set the flag again.
  if (std::exchange(cancelPending_, false)) CancelAll();
}

void EventSystem::Scroll(const ScrollSample& sample) {
  if (sample.steps == glm::vec2(0.0f)) return;
  const UiHit hit = raycaster_(sample.position);
  // Over something that blocks the pointer, the wheel neither scrolls nor pinches.
  if (hit.blocked || hit.gui) return;
  PointerEventData data;
  data.pointerId = -1;
  data.position = sample.position;
  data.scrollDelta = sample.steps;
  data.pointerCurrentRaycast = RaycastResult{hit.object, sample.position};
  const GameObject* taken = ExecuteEvents::ExecuteHierarchy<IScrollHandler>(
      hit.object, "OnScroll", [&](IScrollHandler& h) { h.OnScroll(data); });
  if (!taken && wheelPinches()) Input::PinchByWheel(sample.steps);
}

void EventSystem::Begin(Pointer& p, const UiHit& hit) {
  PointerEventData& data = p.data;
  data.pressPosition = data.position;
  data.clickTime = Time::unscaledTime();
  data.pointerPressRaycast = data.pointerCurrentRaycast;
  data.eligibleForClick = true;
  data.dragging = false;
  data.useDragThreshold = true;
  p.guiPress = hit.gui;
  // A blocked press stops before any handler is called or a press or drag target is looked up.
  if (hit.blocked) return;
  GameObject* target = hit.object;
  // A touch hovers what it presses.
  Hover(data, target);
  // The search gives null when neither the target nor an ancestor takes selection, and passing
  // that null on is what deselects the old object.
  SetSelectedGameObject(ExecuteEvents::GetEventHandler<ISelectHandler>(target));
  GameObject* press = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
      target, "OnPointerDown", [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
  // Without a press handler, the click handler still takes the press, so it can click.
  if (!press) press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(target);
  data.pointerPress = press;
  data.rawPointerPress = target;
  // May be another object than the press, such as a scroll view around a button; Drag() settles
  // which of them keeps the pointer.
  data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(target);
  ExecuteEvents::Execute<IInitializePotentialDragHandler>(
      data.pointerDrag.get(), "OnInitializePotentialDrag",
      [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::Drag(Pointer& p) {
  PointerEventData& data = p.data;
  GameObject* drag = data.pointerDrag.get();
  if (!drag) return;
  if (!data.dragging) {
    const float moved = glm::length(data.position - data.pressPosition);
    // Measured from the press and not from the last sample, so slow movement adds up: at 4 pixels
    // a frame and a threshold of 10, the drag begins on the third frame, at 12.
    if (data.useDragThreshold && moved < pixelDragThreshold) return;
    if (!data.useDragThreshold && data.delta == glm::vec2(0.0f)) return;
    ExecuteEvents::Execute<IBeginDragHandler>(drag, "OnBeginDrag",
                                              [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    data.dragging = true;
  }
  // A drag taken by another handler than the pressed one releases the press: no click.
  if (GameObject* press = data.pointerPress.get(); press != data.pointerDrag.get()) {
    ExecuteEvents::Execute<IPointerUpHandler>(press, "OnPointerUp",
                                              [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    data.eligibleForClick = false;
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();
  }
  // The sample that begins a drag can send OnDrag as well; a pointer that rests sends none.
  if (data.delta != glm::vec2(0.0f))
    ExecuteEvents::Execute<IDragHandler>(data.pointerDrag.get(), "OnDrag",
                                         [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::End(Pointer& p, const UiHit& hit, bool canceled) {
  PointerEventData& data = p.data;
  GameObject* press = data.pointerPress.get();
  // Handlers see up, click, end of drag and then the exits, in that order. Up is sent for a
  // canceled pointer too, so a press that was taken is also let go.
  ExecuteEvents::Execute<IPointerUpHandler>(press, "OnPointerUp",
                                            [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
  // The search climbs from the object under the release, so letting go on a button's child still
  // finds the button if the child handles no clicks itself.
  GameObject* click = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit.object);
  if (!canceled && press && press == click && data.eligibleForClick)
    ExecuteEvents::Execute<IPointerClickHandler>(
        press, "OnPointerClick", [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
  if (data.dragging)
    ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.get(), "OnEndDrag",
                                            [&](IEndDragHandler& h) { h.OnEndDrag(data); });
  data.eligibleForClick = false;
  data.dragging = false;
  data.pointerPress.Reset();
  data.rawPointerPress.Reset();
  data.pointerDrag.Reset();
  // A lifted touch hovers nothing.
  ExitAll(data);
}

void EventSystem::ExitAll(PointerEventData& data) {
  // Walks a copy, with the hover state already emptied, so exit handlers find nothing hovered in
  // the event data.
  const auto hovered = data.hovered;
  data.hovered.clear();
  data.pointerEnter.Reset();
  for (const Ref<GameObject>& o : hovered)
    ExecuteEvents::Execute<IPointerExitHandler>(
        o.get(), "OnPointerExit", [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
}

void EventSystem::Hover(PointerEventData& data, GameObject* target) {
  // A null target doesn't return here, so ExitAll() still clears whatever `hovered` holds.
  if (data.pointerEnter.get() == target && target) return;
  if (!target) {
    ExitAll(data);
    return;
  }
  // Leaving an object for one of its children is no exit: only the objects that are not
  // ancestors of the new target are left, deepest first.
  std::vector<Ref<GameObject>> chain;
  for (GameObject* o = target; o; o = o->parent()) chain.push_back(o);
  const auto old = data.hovered;
  data.hovered = chain;
  data.pointerEnter = target;
  for (const Ref<GameObject>& o : old)
    if (o && !Contains(chain, o.get()))
      ExecuteEvents::Execute<IPointerExitHandler>(
          o.get(), "OnPointerExit", [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
  // The chain runs from the target up, so walking it backwards enters ancestors first. Moving from
  // a label in a button in a panel to an icon in the same panel exits label and button, then
  // enters the icon; the panel gets neither event.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    if (!Contains(old, it->get()))
      ExecuteEvents::Execute<IPointerEnterHandler>(
          it->get(), "OnPointerEnter", [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
}

void EventSystem::CancelAll() {
  // Asked for by a handler: after this frame's events, which still hold their pointers.
  if (processing_) {
    cancelPending_ = true;
    return;
  }
  for (auto& [id, p] : pointers_) {
    // Button presses took no press or drag handler, so they are dropped with no event and no
    // GuiClick. The others end with an empty hit and the canceled flag, which rules out a click.
    if (p.guiPress) continue;
    End(p, UiHit{}, true);
  }
  pointers_.clear();
}

}  // namespace engine
